#include "core/model/script.h"

#include "core/formula/real_computer.h"
#include "core/platform/text.h"

#include <QRegularExpression>

namespace vexo {

void CScriptObj::Serialize(Archive& archive)
{
    archive.Transfer(m_flags, m_condition.enabled, m_condition.periodic, m_condition.onCondition);
    archive.Transfer(m_condition.period, m_condition.condition, m_name, m_lines);
}

bool CScriptObj::FromName(const QString& name) const
{
    return !name.isEmpty() && EqualsNoCase(name, m_name);
}

namespace {

/// Whatever in the lines may be the name of a variable.
QStringList NamesInText(const QStringList& lines)
{
    // A name too many only has a block polled; one too few would leave the script with a stale value.
    static const QRegularExpression kForms[] = {
        QRegularExpression(R"((\w+))", QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(R"re("([^"]*)")re"),
        QRegularExpression(R"(\[([^\]]*)\])"),
    };
    QStringList names;
    for (const QString& line : lines) {
        for (const QRegularExpression& form : kForms) {
            for (const QRegularExpressionMatch& match : form.globalMatch(line))
                names << match.captured(1);
        }
    }
    return names;
}

}  // namespace

void CScriptObj::CollectVariables(QStringList& names) const
{
    names << NamesInText(m_lines) << CRealComputer(m_condition.condition).GetVariableNames();
}

bool CScriptObj::TextNamesAny(const VariableRenames& renames) const
{
    return std::ranges::any_of(NamesInText(m_lines),
                               [&](const QString& name) { return renames.Renames(name); });
}

}  // namespace vexo
