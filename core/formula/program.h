#pragma once

#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace vexo {

struct COperand;
struct COperator;
struct FormulaTokens;

/// A compiled formula: a straight list of steps over registers, each of which holds a variable, a number or
/// the result of one step. Running it needs neither recursion nor memory.
class FormulaProgram
{
public:
    /// A program that gives 0.
    FormulaProgram() = default;
    explicit FormulaProgram(const FormulaTokens& tokens);

    /// The distinct names, in order of first appearance.
    const QStringList& Variables() const { return m_variables; }
    /// Whether operators and operands add up to one value. If not, the program gives 0.
    bool HasResult() const { return m_result.has_value(); }

    /// `values` are those of `Variables`; with too few of them the result is 0.
    double Run(std::span<const double> values);

private:
    using Register = size_t;

    struct Step {
        double (*apply)(double left, double right);
        Register left;
        Register right;
        Register result;
    };

    Register AddRegister(double value);
    std::vector<Register> PlaceOperands(const std::vector<COperand>& operands);
    std::optional<Register> Schedule(const std::vector<COperator>& operators, std::vector<Register> operands);
    bool AddStep(const COperator& next, std::vector<Register>& operands);

    QStringList m_variables;
    std::vector<Register> m_variableRegisters;
    std::vector<double> m_registers;
    std::vector<Step> m_steps;
    std::optional<Register> m_result;
};

}  // namespace vexo
