// Holds the compiled form of any formula against a plain evaluation that carries its values as "%g" texts.

#include "core/formula/program.h"
#include "core/formula/tokens.h"
#include "core/platform/numbers.h"

#include <cmath>
#include <cstdlib>

namespace vexo {
namespace {

QString Carry(double value)
{
    return std::isfinite(value) ? FormatG(value) : "0";
}

double ValueOf(const QString& text)
{
    const double value = ParseReal(text);
    return std::isfinite(value) ? value : 0;
}

/// Again and again applies the leftmost operator that binds at least as tightly as the next.
double EvaluateByTexts(std::vector<COperator> operators, QStringList operands)
{
    while (!operators.empty()) {
        size_t current = 0;
        qsizetype left = 0;
        for (;
             current + 1 < operators.size() && operators[current + 1].priority > operators[current].priority;
             ++current)
            left += operators[current].IsBinary() ? 1 : 0;

        const qsizetype right = operators[current].IsBinary() ? left + 1 : left;
        if (right >= operands.size())
            return 0;
        const auto apply = operators[current].definition->apply;
        operands[right] = Carry(apply(ValueOf(operands[left]), ValueOf(operands[right])));
        operands.remove(left, right - left);
        operators.erase(operators.begin() + static_cast<ptrdiff_t>(current));
    }
    return operands.size() == 1 ? ValueOf(operands.first()) : 0;
}

void Check(const QString& formula, OperatorTable table)
{
    const std::optional<FormulaTokens> tokens = Tokenize(formula, table);
    if (!tokens)
        return;
    const auto valueOf = [](QStringView name) { return (name.front().unicode() - 'm') / 7.0; };

    FormulaProgram program(*tokens);
    std::vector<double> values;
    for (const QString& name : program.Variables())
        values.push_back(valueOf(name));

    QStringList operands;
    for (const COperand& operand : tokens->operands)
        operands.append(operand.isNumber ? operand.text.toString() : Carry(valueOf(operand.text)));

    if (program.Run(values) != EvaluateByTexts(tokens->operators, operands))
        std::abort();
}

}  // namespace
}  // namespace vexo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString formula =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vexo::Check(formula, vexo::ArithmeticOperators());
    vexo::Check(formula, vexo::LogicOperators());
    return 0;
}
