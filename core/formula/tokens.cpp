#include "core/formula/tokens.h"

#include "core/platform/names.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr int kPriorityOfParenthesis = 6;

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool IsWellFormed(const COperand& operand)
{
    return !operand.isNumber ||
           std::ranges::all_of(operand.text, [](QChar c) { return IsDigit(c) || c == u'.'; });
}

const FormulaOperator* OperatorAt(QStringView text, qsizetype position, OperatorTable table)
{
    const bool mayBeSign = position == 0 || text[position - 1] == u'(';
    const QStringView rest = text.sliced(position);
    for (const FormulaOperator& candidate : table) {
        if (rest.startsWith(candidate.name) && (mayBeSign || candidate.kind != FormulaOperator::Kind::Sign))
            return &candidate;
    }
    return nullptr;
}

FormulaTokens Split(QStringView text, OperatorTable table)
{
    FormulaTokens tokens;
    qsizetype level = 0;
    qsizetype position = 0;
    qsizetype operandStart = 0;
    const auto endOperandAndSkip = [&](qsizetype length) {
        if (position > operandStart)
            tokens.operands.push_back(
                {text.sliced(operandStart, position - operandStart), IsDigit(text[operandStart])});
        position += length;
        operandStart = position;
    };

    while (position < text.size()) {
        if (text[position] == u'(' || text[position] == u')') {
            level += text[position] == u'(' ? kPriorityOfParenthesis : -kPriorityOfParenthesis;
            endOperandAndSkip(1);
        } else if (const FormulaOperator* found = OperatorAt(text, position, table)) {
            tokens.operators.push_back({found, level + found->priority});
            endOperandAndSkip(found->name.size());
        } else {
            ++position;
        }
    }
    endOperandAndSkip(0);
    return tokens;
}

}  // namespace

int CheckFormula(QStringView text, QStringView forbidden)
{
    const auto bad = std::ranges::find_first_of(text, forbidden);
    if (bad != text.end())
        return ~static_cast<int>(bad - text.begin());

    qsizetype open = 0;
    for (const QChar character : text) {
        if (character == u'(')
            ++open;
        else if (character == u')' && --open < 0)
            return kFormulaClosesTooOften;
    }
    return open > 0 ? kFormulaIsLeftOpen : kFormulaIsValid;
}

std::optional<FormulaTokens> Tokenize(QStringView text, OperatorTable table)
{
    if (CheckFormula(text, kReservedCharacters) != kFormulaIsValid)
        return std::nullopt;
    FormulaTokens tokens = Split(text, table);
    if (!std::ranges::all_of(tokens.operands, IsWellFormed))
        return std::nullopt;
    return tokens;
}

}  // namespace vexo
