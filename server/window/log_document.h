#pragma once

#include <QTextDocument>

namespace vexo {

/// The text of a log window: numbered lines that go to a file in "Log/" whenever there are enough of them.
class CSampleDoc : public QTextDocument
{
    Q_OBJECT

public:
    static constexpr int kLinesPerFile = 5000;
    /// The files that log windows write in "Log/" take no more than this together; the oldest are removed.
    static constexpr qint64 kMaxFolderBytes = qint64{100} * 1024 * 1024;

    explicit CSampleDoc(QObject* parent = nullptr);

    void AddLines(const QByteArrayList& texts);

    /// Both tell the user of a failure.
    bool Open(const QString& path);
    bool Save(const QString& path);
    /// Empty while the text belongs to no file.
    const QString& Path() const { return m_path; }

signals:
    void PathChanged();
    /// Lines were lost. It is sent for the first of a series of failures.
    void RollOverFailed(const QString& message);

private:
    void Append(const QString& text);
    void RollOver();
    bool Write(const QString& path, QString& message) const;
    void BelongTo(const QString& path);

    QString m_path;
    int m_lineCount = 0;
    bool m_hasRollOverFailed = false;
};

}  // namespace vexo
