#pragma once

#include "core/formula/operators.h"
#include "core/formula/program.h"

namespace vexo {

/// Compiles an arithmetic formula once and evaluates it any number of times (docs/formulas.md).
/// A formula that does not compile evaluates to 0.
class CComputer
{
public:
    explicit CComputer(const QString& formula = {});

    /// Compiles `formula`; false when the text is rejected.
    bool SetFormula(const QString& formula);
    const QString& GetFormula() const { return m_formula; }

    /// 0 for an acceptable text, `~i` when the character at `i` is forbidden, 1 for a ")" without its "(",
    /// 2 for a "(" that is not closed.
    int IsFormula() const;
    /// Whether the formula compiled and no operand is missing or left over.
    bool HasResult() const { return m_program.HasResult(); }

    /// The distinct names in the formula, in order of first appearance.
    const QStringList& GetVariableNames() const { return m_program.Variables(); }
    /// Evaluates the formula with these values of its variables; 0 when there are too few.
    double computer(std::span<const double> values = {}) { return m_program.Run(values); }

protected:
    explicit CComputer(OperatorTable operators);

private:
    OperatorTable m_operators;
    QString m_formula;
    FormulaProgram m_program;
};

}  // namespace vexo
