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

void CScriptObj::CollectVariables(QStringList& names) const
{
    // A name too many only has a block polled; one too few would leave the script with a stale value.
    static const QRegularExpression kForms[] = {
        QRegularExpression(R"((\w+))", QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(R"re("([^"]*)")re"),
        QRegularExpression(R"(\[([^\]]*)\])"),
    };
    for (const QString& line : m_lines) {
        for (const QRegularExpression& form : kForms) {
            for (const QRegularExpressionMatch& match : form.globalMatch(line))
                names << match.captured(1);
        }
    }
    names << CRealComputer(m_condition.condition).GetVariableNames();
}

}  // namespace vexo
