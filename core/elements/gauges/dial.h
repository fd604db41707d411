#pragma once

#include "core/elements/instrument.h"

namespace vexo {

/// A meter whose needle sweeps a half circle, with a caption above the hub and the value below.
class CDrawWatch : public Element<CDrawWatch, Instrument>
{
public:
    static constexpr KindInfo kInfo{1025, "CDrawWatch", "WATCH", "WATCH", "Watch"};

    CDrawWatch();

    const QString& GetCaption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    const QString& GetUnits() const { return m_units; }
    void SetUnits(const QString& units) { m_units = units; }
    Color GetNeedleColor() const { return m_needleColor; }
    void SetNeedleColor(Color color) { m_needleColor = color; }
    /// Into how many intervals the numbers divide the scale: 3 to 30.
    int GetScaleNumber() const { return m_scaleNumber; }
    void SetScaleNumber(int intervals) { m_scaleNumber = intervals; }
    /// The needle shows the value divided by 10 this many times.
    int GetFormat() const { return m_format; }
    void SetFormat(int format) { m_format = format; }
    // These two are stored, and do not change the drawing.
    int GetScaleDecimals() const { return m_scaleDecimals; }
    void SetScaleDecimals(int decimals) { m_scaleDecimals = decimals; }
    int GetValueDecimals() const { return m_valueDecimals; }
    void SetValueDecimals(int decimals) { m_valueDecimals = decimals; }

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;
    bool IsHollow() const override { return true; }

private:
    static constexpr size_t kHasFace = 1;
    static constexpr size_t kHasFormat = 2;

    int Scaled(int pixels) const { return ToCoordinate(pixels * GetZoom()); }
    void DrawNeedle(Painter& painter, const Rect& rect, QPoint centre) const;
    void DrawBezel(Painter& painter, const Rect& rect) const;
    /// `scale` holds the boxes of the scale's numbers and dots, which the caption keeps off.
    void DrawCaption(Painter& painter, const Rect& rect, QPoint centre, const QList<Rect>& scale) const;

    int32_t m_scaleDecimals = 1;
    int32_t m_valueDecimals = 3;
    QString m_caption = QStringLiteral("Volts");
    QString m_units = QStringLiteral("[V]");
    Color m_needleColor = kRed;
    int32_t m_scaleNumber = 6;
    int32_t m_format = 0;
};

}  // namespace vexo
