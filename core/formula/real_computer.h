#pragma once

#include "core/formula/computer.h"

namespace vexo {

/// The evaluator of elements, screens and scripts: formulas with named variables, comparisons and logic.
/// Keep it while the formula stays the same; evaluating neither parses nor allocates.
class CRealComputer : private CComputer
{
public:
    explicit CRealComputer(const QString& formula = {});

    using CComputer::GetFormula;
    using CComputer::GetVariableNames;
    using CComputer::HasResult;

    /// Compiles `formula` and sets all values to 0; false when the text is rejected.
    bool SetFormula(const QString& formula);
    /// As `CComputer::IsFormula`, but lets the double quote pass, although compiling does not.
    int IsFormula() const;

    int GetVariableCount() const { return static_cast<int>(m_values.size()); }
    /// An index out of range gives an empty name, and sets nothing.
    QString GetVariableName(int index) const { return GetVariableNames().value(index); }
    void SetVariableValue(int index, double value);

    double GetResult() { return computer(m_values); }

    /// Sets each variable to `valueOf(name)` and returns the result.
    template <class Lookup>
    double Evaluate(Lookup&& valueOf)
    {
        for (int i = 0; i < GetVariableCount(); ++i)
            SetVariableValue(i, valueOf(GetVariableNames()[i]));
        return GetResult();
    }

private:
    std::vector<double> m_values;
};

}  // namespace vexo
