#pragma once

#include <QByteArray>
#include <QPainterPath>

class QImage;
class QPen;

namespace vexo::designer {

/// Writes the records of an enhanced metafile. Coordinates are pixels at 96 to the inch.
class EmfWriter
{
public:
    static constexpr int kDotsPerInch = 96;

    EmfWriter(QSize size, QString description);

    void Fill(const QPainterPath& path, const QColor& color);
    /// With the colour, width, cap and join of the pen, and without its dashes.
    void Stroke(const QPainterPath& path, const QPen& pen);
    void DrawImage(const QRectF& target, const QImage& image);
    /// Replaces the clip; null takes it away.
    void SetClip(const QPainterPath* path);

    /// The whole file.
    QByteArray GetBytes() const;

private:
    enum class Record : uint32_t;
    using Words = QList<qint64>;

    static QByteArray Encode(Record type, const Words& words, const QByteArray& tail = {});
    void Add(Record type, const Words& words = {}, const QByteArray& tail = {});
    void AddPath(const QPainterPath& path);
    void PaintWithObject(Record operation, const QPainterPath& path, uint32_t stockObject);
    QByteArray EncodeHeader(qsizetype otherBytes) const;

    QSize m_size;
    QString m_description;
    QByteArray m_records;
    int m_recordCount = 0;
    bool m_isClipped = false;
};

}  // namespace vexo::designer
