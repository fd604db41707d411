#include "core/formula/real_computer.h"

#include "core/formula/tokens.h"
#include "core/platform/names.h"

namespace vexo {

CRealComputer::CRealComputer(const QString& formula)
    : CComputer(LogicOperators())
{
    SetFormula(formula);
}

bool CRealComputer::SetFormula(const QString& formula)
{
    const bool compiled = CComputer::SetFormula(formula);
    m_values.assign(static_cast<size_t>(GetVariableNames().size()), 0);
    return compiled;
}

int CRealComputer::IsFormula() const
{
    return CheckFormula(GetFormula(), kReservedCharacters.toString().remove(u'"'));
}

void CRealComputer::SetVariableValue(int index, double value)
{
    if (index >= 0 && index < GetVariableCount())
        m_values[static_cast<size_t>(index)] = value;
}

}  // namespace vexo
