#include "core/formula/computer.h"

#include "core/formula/tokens.h"
#include "core/platform/names.h"

namespace vexo {

CComputer::CComputer(const QString& formula)
    : CComputer(ArithmeticOperators())
{
    SetFormula(formula);
}

CComputer::CComputer(OperatorTable operators)
    : m_operators(operators)
{}

bool CComputer::SetFormula(const QString& formula)
{
    m_formula = formula;
    const std::optional<FormulaTokens> tokens = Tokenize(m_formula, m_operators);
    m_program = tokens ? FormulaProgram(*tokens) : FormulaProgram();
    return tokens.has_value();
}

int CComputer::IsFormula() const
{
    return CheckFormula(m_formula, kReservedCharacters);
}

}  // namespace vexo
