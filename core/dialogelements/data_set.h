#pragma once

#include "core/dialogelements/value_label.h"

namespace vexo {

/// Shows the variable that its press action sets, so that the operator clicks on a value to change it.
class CDEDiagramDataSet : public Element<CDEDiagramDataSet, ValueLabel>
{
public:
    static constexpr KindInfo kInfo{523, "CDEDiagramDataSet", "DATASET", "DataSet", "DataSet"};

    CDEDiagramDataSet();

    void Serialize(Archive& archive) override;
    void Draw(Painter& painter, const Rect& rect) override;
    Rect GetPaintBounds(double zoom) const override;
    bool IsHollow() const override { return false; }

    void SetRuning(bool running) override;
    QString GetVariable(int index = 0) const override;
    bool IsUseVariableValue() const override { return !GetVariable().isEmpty(); }
    /// The case of the name matters here.
    bool UpdateVariableValue(const QString& name, double value) override;
    bool UpdateVariableValues(std::span<const double> values) override;
    /// In a run "##" until the first value has come.
    QString GetVariableShow() const override;

private:
    std::optional<QString> m_displayText;
};

}  // namespace vexo
