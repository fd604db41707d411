#include "core/formula/program.h"

#include "core/formula/six_digits.h"
#include "core/formula/tokens.h"
#include "core/platform/numbers.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace vexo {
namespace {

template <class T>
void MoveTop(std::vector<T>& from, std::vector<T>& to)
{
    to.push_back(from.back());
    from.pop_back();
}

}  // namespace

FormulaProgram::FormulaProgram(const FormulaTokens& tokens)
{
    m_result = Schedule(tokens.operators, PlaceOperands(tokens.operands));
}

double FormulaProgram::Run(std::span<const double> values)
{
    if (!m_result || values.size() < m_variableRegisters.size())
        return 0;
    for (size_t i = 0; i < m_variableRegisters.size(); ++i)
        m_registers[m_variableRegisters[i]] = RoundToSixDigits(values[i]);
    for (const Step& step : m_steps)
        m_registers[step.result] =
            RoundToSixDigits(step.apply(m_registers[step.left], m_registers[step.right]));
    return m_registers[*m_result];
}

FormulaProgram::Register FormulaProgram::AddRegister(double value)
{
    m_registers.push_back(std::isfinite(value) ? value : 0);
    return m_registers.size() - 1;
}

std::vector<FormulaProgram::Register> FormulaProgram::PlaceOperands(const std::vector<COperand>& operands)
{
    std::vector<Register> places;
    QHash<QStringView, Register> placeOfName;
    for (const COperand& operand : operands) {
        if (operand.isNumber) {
            places.push_back(AddRegister(ParseReal(operand.text)));
            continue;
        }
        if (!placeOfName.contains(operand.text)) {
            m_variables.append(operand.text.toString());
            m_variableRegisters.push_back(AddRegister(0));
            placeOfName.insert(operand.text, m_variableRegisters.back());
        }
        places.push_back(placeOfName.value(operand.text));
    }
    return places;
}

// Operators and operands are two stacks with the leftmost on top. An operator waits, with its left operand,
// for as long as the one after it binds tighter. Only their order pairs operators with operands, not their
// places in the text, and stored formulas depend on that (docs/formulas.md).
std::optional<FormulaProgram::Register> FormulaProgram::Schedule(const std::vector<COperator>& operators,
                                                                 std::vector<Register> operands)
{
    std::ranges::reverse(operands);
    std::vector<COperator> pending(operators.rbegin(), operators.rend());
    std::vector<COperator> waiting;
    std::vector<Register> waitingOperands;

    while (!pending.empty()) {
        if (operands.empty())
            return std::nullopt;
        const COperator current = pending.back();
        pending.pop_back();

        if (!pending.empty() && pending.back().priority > current.priority) {
            waiting.push_back(current);
            if (current.IsBinary())
                MoveTop(operands, waitingOperands);
            continue;
        }
        if (!AddStep(current, operands))
            return std::nullopt;
        if (!waiting.empty()) {
            MoveTop(waiting, pending);
            if (pending.back().IsBinary())
                MoveTop(waitingOperands, operands);
        }
    }
    return operands.size() == 1 ? std::optional(operands.front()) : std::nullopt;
}

bool FormulaProgram::AddStep(const COperator& next, std::vector<Register>& operands)
{
    const Register left = operands.back();
    if (next.IsBinary())
        operands.pop_back();
    if (operands.empty())
        return false;
    m_steps.push_back({next.definition->apply, left, operands.back(), AddRegister(0)});
    operands.back() = m_steps.back().result;
    return true;
}

}  // namespace vexo
