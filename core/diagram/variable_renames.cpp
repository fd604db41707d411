#include "core/diagram/variable_renames.h"

#include "core/formula/tokens.h"

namespace vexo {

void VariableRenames::Add(const QString& from, const QString& to)
{
    m_changes.emplace_back(from, to);
    m_newNames.insert(from.toCaseFolded(), to);
}

std::optional<QString> VariableRenames::NewName(QStringView name) const
{
    const auto found = m_newNames.constFind(name.toString().toCaseFolded());
    return found == m_newNames.cend() ? std::nullopt : std::optional(*found);
}

bool VariableRenames::Apply(QString& name) const
{
    const std::optional<QString> renamed = NewName(name);
    if (!renamed || *renamed == name)
        return false;
    name = *renamed;
    return true;
}

bool VariableRenames::ApplyToFormula(QString& formula) const
{
    // The operands are the names as the run reads them, so "Inflow" in "InflowRate*2" is no operand of its
    // own.
    const std::optional<FormulaTokens> tokens = Tokenize(formula, LogicOperators());
    if (!tokens)
        return false;
    QString renamed;
    qsizetype copied = 0;
    for (const COperand& operand : tokens->operands) {
        const std::optional<QString> name = operand.isNumber ? std::nullopt : NewName(operand.text);
        if (!name)
            continue;
        const qsizetype start = operand.text.data() - formula.constData();
        renamed += QStringView(formula).sliced(copied, start - copied);
        renamed += *name;
        copied = start + operand.text.size();
    }
    if (copied == 0)
        return false;
    renamed += QStringView(formula).sliced(copied);
    return std::exchange(formula, renamed) != renamed;
}

}  // namespace vexo
