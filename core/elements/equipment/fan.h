#pragma once

#include "core/elements/plant_element.h"

namespace vexo {

/// A wheel of four sectors, which turns by an eighth at each refresh that finds its formula at 1 or more.
class CDrawFan : public Element<CDrawFan, PlantElement>
{
public:
    static constexpr KindInfo kInfo{1029, "CDrawFan", "FAN", "FAN", "Fan"};

    CDrawFan();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;

    int GetLogicVariableCount() const override { return 1; }
    QString GetLogicVariable(int /*index*/ = 0) const override { return m_logic; }
    void SetLogicVariable(const QString& formula) override { m_logic = formula; }
    bool UpdateLogicVariableValue(std::span<const double> results) override;

private:
    QString m_logic;
    Uncopied<size_t> m_eighths;
};

}  // namespace vexo
