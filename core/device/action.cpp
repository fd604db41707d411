#include "core/device/action.h"

#include "core/platform/numbers.h"
#include "core/platform/text.h"

namespace vexo {
namespace {

/// Enough for every register value, and few enough to hide the noise of binary fractions.
constexpr int kValueDigits = 15;

bool Matches(QByteArrayView text, QByteArrayView expected)
{
    return !text.isEmpty() && text.compare(expected, Qt::CaseInsensitive) == 0;
}

}  // namespace

void CAction::Serialize(Archive& archive)
{
    QString version = QStringLiteral("111");
    GetActionValue();  // a value taken from a variable is stored as its text
    archive.Transfer(m_type, m_olderVariable, m_value.text, m_aoDoubleControl, m_deviceId, m_reportsResult);
    archive.Transfer(version, m_errorHint, m_invert);
    if (!version.isEmpty()) {
        archive.Transfer(m_successHint, m_variable);
        archive.Transfer(m_flags, {kHasCaption, kHasValueCanUpdate});
        if (m_flags.Announces(kHasCaption))
            archive.Transfer(m_caption);
    }
    if (m_flags.Announces(kHasValueCanUpdate))
        archive.Transfer(m_valueCanUpdate);
    else
        m_valueCanUpdate = true;

    if (archive.IsLoading())
        SetActionValue(m_value.text.isEmpty() ? QStringLiteral("0") : m_value.text);
}

void CAction::Copy(const CAction& source)
{
    CAction copy = source;
    copy.m_slot = m_slot;
    copy.m_backup = m_backup;
    copy.m_shown = m_shown;
    copy.m_reply = m_reply;
    *this = std::move(copy);
    ChangeCount::Advance();
}

std::unique_ptr<CAction> CAction::Clone() const
{
    auto clone = std::make_unique<CAction>();
    clone->Copy(*this);
    return clone;
}

void CAction::SetActionValue(const QString& text)
{
    m_value = {text, ParseReal(text), false};
    ChangeCount::Advance();
}

const QString& CAction::GetActionValue() const
{
    if (m_value.isTextDue) {
        m_value.text = FormatG(m_value.number, kValueDigits);
        m_value.isTextDue = false;
    }
    return m_value.text;
}

void CAction::SetVariantValue(double value)
{
    // Every scan offers every action its variable's value, which has seldom changed.
    if (!m_value.isFormatted || value != m_value.number) {
        m_value = {{}, value, true, true};
        ChangeCount::Advance();
    }
}

void CAction::SetExecuteTime(const SYSTEMTIME& time)
{
    m_executeTime = time;
    m_sentAtMs = GetMonotonicMs();
}

int64_t CAction::GetWaitedMs() const
{
    return GetMonotonicMs() - m_sentAtMs;
}

void CAction::SetExecuteParams(const QString& link, const QString& command)
{
    m_link = link;
    m_command = command;
}

bool CAction::FromExecuteParams(QByteArrayView link, QByteArrayView command) const
{
    return Matches(RecordLinkText(link), RecordLinkText(EncodeText(m_link))) &&
           Matches(RecordCommandText(command), RecordCommandText(EncodeText(m_command)));
}

void CAction::SetAdditionalParams(const QString& tag)
{
    if (!tag.isEmpty())
        m_tag = tag;
}

bool CAction::FromAdditionalParams(QByteArrayView tag) const
{
    return Matches(tag, EncodeText(m_tag));
}

bool CAction::UpdateBlockParamData(const SHAREMEMORYDATA& record)
{
    if (!record.Tag().contains("BlockParam") && !record.IsPasswordReply())
        return false;
    m_reply = std::make_shared<SHAREMEMORYDATA>(record);
    return true;
}

const SHAREMEMORYDATA& CAction::GetBlockParamData() const
{
    static constexpr SHAREMEMORYDATA kNoReply;
    return m_reply ? *m_reply : kNoReply;
}

}  // namespace vexo
