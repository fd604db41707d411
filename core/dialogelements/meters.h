#pragma once

#include "core/dialogelements/dialog_element.h"

namespace vexo {

/// The settings and the value text that both meters have.
class MeterElement : public DialogElement
{
public:
    QString Export() const override { return ExportAsText(); }
    void SetRuning(bool running) override;
    /// Always asks to be painted again.
    bool UpdateVariableValue(const QString& name, double value) override;
    /// The value with its units; empty until a run has given one.
    const QString& GetDisplayText() const { return m_displayText; }

    int GetScaleDecimals() const { return m_scaleDecimals; }
    void SetScaleDecimals(int decimals) { m_scaleDecimals = decimals; }
    int GetValueDecimals() const { return m_valueDecimals; }
    void SetValueDecimals(int decimals) { m_valueDecimals = decimals; }
    QString GetCaption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    QString GetUnits() const { return m_units; }
    void SetUnits(const QString& units) { m_units = units; }
    Color GetNeedleColor() const { return m_needleColor; }
    void SetNeedleColor(Color color) { m_needleColor = color; }

protected:
    MeterElement();
    void SerializeSettings(Archive& archive);

    virtual double GetCurrentValue() const { return GetValue(); }
    virtual int GetShownDecimals() const { return m_valueDecimals; }

private:
    int32_t m_scaleDecimals = 1;
    int32_t m_valueDecimals = 3;
    QString m_caption = QStringLiteral("Volts");
    QString m_units = QStringLiteral("[V]");
    Color m_needleColor = kRed;
    /// Only stored; drawing takes the classic colours themselves.
    std::array<Color, 5> m_systemColors{classic::kWindow, classic::kButtonFace, classic::kButtonShadow,
                                        classic::kButtonHighlight, classic::kButtonText};
    QString m_displayText;
};

/// A bevelled dial of 60 degrees with a needle, a caption and a box for the value.
class CDiagramMeter : public Element<CDiagramMeter, MeterElement>
{
public:
    static constexpr KindInfo kInfo{511, "CDiagramMeter", "3dmeter", "3DMeter", "3dmeter"};

    CDiagramMeter();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHaveColor() const override { return false; }

    /// How many of the raw value's last digits are decimals.
    int GetFormat() const { return m_format; }
    void SetFormat(int format) { m_format = format; }
    /// Degrees: 120 at the low end of the range, 60 at the high end.
    double GetNeedleAngle() const;

private:
    struct Dial;

    double GetCurrentValue() const override;
    int GetShownDecimals() const override { return m_format; }
    void DrawFace(Painter& painter, const Dial& dial) const;
    void DrawNeedle(Painter& painter, const Dial& dial) const;
    void DrawTexts(Painter& painter, const Rect& rect, const Dial& dial) const;

    int32_t m_format = 0;
};

/// The bare face of a quarter-circle meter.
class CDiagramMeter4 : public Element<CDiagramMeter4, MeterElement>
{
public:
    static constexpr KindInfo kInfo{520, "CDiagramMeter4", "3dmeter", "3DMeter", "3dmeter"};

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

private:
    int32_t m_spare = 1;
};

}  // namespace vexo
