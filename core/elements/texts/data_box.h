#pragma once

#include "core/controls/segment_display.h"
#include "core/elements/plant_element.h"

namespace vexo {

/// A segment read-out of a variable that carries implied decimals. Its value, on which the alarm is judged,
/// is the scaled one.
class CDrawDatabox : public Element<CDrawDatabox, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1005, "CDrawDatabox", "Databox", "Databox", "Databox"};

    CDrawDatabox();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsHollow() const override { return m_transparent; }
    bool UpdateVariableValue(const QString& name, double value) override;
    bool UpdateVariableValues(std::span<const double> values) override;

    /// The number of implied decimals: with 2, a variable of 12345 reads 123.45.
    int GetDataFormat() const { return m_decimals; }
    void SetDataFormat(int decimals) { m_decimals = decimals; }
    bool GetTransparent() const { return m_transparent; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }

    double ScaleValue(double raw) const override;
    /// The reading, or outside a run a sample of the format.
    QString GetShownText() const;

private:
    enum Flag : size_t { kHasTransparent };

    int GetShownDecimals() const;

    int32_t m_decimals = 2;
    bool m_transparent = true;
    Uncopied<SegmentDisplay> m_display;
};

}  // namespace vexo
