#include "core/model/alarm_event.h"

#include "core/platform/numbers.h"
#include "core/platform/text.h"

#include <algorithm>
#include <cmath>

namespace vexo {
namespace {

constexpr QStringView kAnd = u"AND";
constexpr QStringView kOr = u"OR";

/// These records hold the day of the week after the second, unlike all others.
void TransferTime(Archive& archive, SYSTEMTIME& t)
{
    archive.Transfer(t.year, t.month, t.day, t.hour, t.minute, t.second, t.dayOfWeek, t.milliseconds);
}

/// Unknown without a value.
std::optional<bool> Holds(const ALARMEVENTLOGIC& condition, double value)
{
    if (std::isnan(value))
        return std::nullopt;
    const QStringView compare = condition.compare;
    const double limit = condition.threshold;
    return (value > limit && compare == u">") || (value < limit && compare == u"<") ||
           (value >= limit && compare == u">=") || (value <= limit && compare == u"<=") ||
           (value == limit && compare == u"==") || (value != limit && compare == u"!=");
}

// An unknown side decides only when the other cannot.
std::optional<bool> And(std::optional<bool> a, std::optional<bool> b)
{
    if (a == false || b == false)
        return false;
    return a && b ? std::optional(true) : std::nullopt;
}

std::optional<bool> Or(std::optional<bool> a, std::optional<bool> b)
{
    if (a == true || b == true)
        return true;
    return a && b ? std::optional(false) : std::nullopt;
}

QString SignOf(const QString& word)
{
    if (word == kAnd)
        return " && ";
    if (word == kOr)
        return " || ";
    return word.isEmpty() ? "" : " ?? ";
}

}  // namespace

void CAlarmEventObj::Serialize(Archive& archive)
{
    archive.Transfer(m_flags, {kHasStatusFlag});
    archive.Transfer(m_type);
    TransferTime(archive, m_begin);
    TransferTime(archive, m_end);
    archive.Transfer(m_caption, m_secondText);
    for (int i = 0; i < kStoredConditions; ++i)
        archive.Transfer(m_conditions[i].variable, m_conditions[i].compare, m_conditions[i].value,
                         m_words[i]);
    if (m_flags.Announces(kHasStatusFlag))
        archive.Transfer(m_statusFlag);
}

void CAlarmEventObj::Copy(const CAlarmEventObj& source)
{
    m_type = source.m_type;
    m_begin = source.m_begin;
    m_end = source.m_end;
    m_caption = source.m_caption;
    m_secondText = source.m_secondText;
    m_conditions = source.m_conditions;
    m_words = source.m_words;
    m_statusFlag = source.m_statusFlag;
    m_isLinkUp = source.m_isLinkUp;
    ChangeCount::Advance();
}

std::unique_ptr<CAlarmEventObj> CAlarmEventObj::Clone() const
{
    auto clone = std::make_unique<CAlarmEventObj>();
    clone->Copy(*this);
    return clone;
}

bool CAlarmEventObj::FromCaption(const QString& caption) const
{
    return EqualsNoCase(caption, m_caption);
}

void CAlarmEventObj::ForgetRun()
{
    m_begin = m_end = {};
    m_definition = nullptr;
    m_isOccurring = false;
    m_statusFlag = 0;
    ChangeCount::Advance();
}

void CAlarmEventObj::Clear()
{
    ForgetRun();
    m_caption.clear();
    m_secondText.clear();
    m_conditions = {};
    m_words = {};
    ChangeCount::Advance();
}

void CAlarmEventObj::AddCondition(const QString& variable, const QString& compare, const QString& value)
{
    const auto isFree = [](const ALARMEVENTLOGIC& slot) { return slot.variable.isEmpty(); };
    if (const auto slot = std::find_if(m_conditions.begin(), m_conditions.end(), isFree);
        slot != m_conditions.end())
        *slot = {variable, compare, value, ParseReal(value)};
    ChangeCount::Advance();
}

void CAlarmEventObj::AddConditionLogic(const QString& word)
{
    if (const auto slot = std::find(m_words.begin(), m_words.end(), QString()); slot != m_words.end())
        *slot = word;
    ChangeCount::Advance();
}

bool CAlarmEventObj::RenameVariables(const VariableRenames& renames)
{
    bool renamed = false;
    for (ALARMEVENTLOGIC& condition : m_conditions)
        renamed = renames.Apply(condition.variable) || renamed;
    if (renamed)
        ChangeCount::Advance();
    return renamed;
}

QString CAlarmEventObj::GetVariable(int index) const
{
    return index >= 0 && index < kEvaluatedConditions ? m_conditions[index].variable : QString();
}

QString CAlarmEventObj::FormatCondition() const
{
    QString text;
    for (int i = 0; i < kStoredConditions; ++i) {
        const ALARMEVENTLOGIC& condition = m_conditions[i];
        if (!condition.variable.isEmpty())
            text += condition.variable + ' ' + condition.compare + ' ' + condition.value + SignOf(m_words[i]);
    }
    return text.trimmed();
}

bool CAlarmEventObj::FromCondition(const QString& text) const
{
    return EqualsNoCase(text, FormatCondition());
}

void CAlarmEventObj::Init()
{
    ForgetRun();
    for (ALARMEVENTLOGIC& condition : m_conditions)
        condition.threshold = ParseReal(condition.value);
}

bool CAlarmEventObj::UpdateVariableValue(const std::array<double, kEvaluatedConditions>& values) const
{
    return JudgeVariableValues(values).value_or(false);
}

std::optional<bool>
CAlarmEventObj::JudgeVariableValues(const std::array<double, kEvaluatedConditions>& values) const
{
    std::optional<bool> result = false;
    if (!m_conditions[0].variable.isEmpty())
        result = Holds(m_conditions[0], values[0]);
    for (int i = 1; i < kEvaluatedConditions; ++i) {
        if (m_conditions[i].variable.isEmpty())
            continue;
        const QString& word = m_words[i - 1];
        if (word.isEmpty())
            break;
        if (word == kAnd)
            result = And(result, Holds(m_conditions[i], values[i]));
        else if (word == kOr)
            result = Or(result, Holds(m_conditions[i], values[i]));
    }
    return result;
}

void CAlarmEventObj::SetOriginalObj(CAlarmEventObj* definition)
{
    if (!definition)
        return;
    m_definition = definition;
    m_definition->SetProcessPosition(true);
    m_caption = definition->m_caption;
}

void CAlarmEventObj::Start(CAlarmEventObj* definition)
{
    SetOriginalObj(definition);
    m_begin = GetLocalTime();
    m_end = {};
}

void CAlarmEventObj::Stop()
{
    if (m_definition)
        m_definition->SetProcessPosition(false);
    m_definition = nullptr;
    m_end = GetLocalTime();
}

QString CAlarmEventObj::FormatTime(const SYSTEMTIME& time)
{
    if (time.year < 2000 || time.year > 2999)
        return {};
    return time.ToString() + ' ' + QString::number(time.milliseconds);
}

QString CAlarmEventObj::FormatTime_Begin() const
{
    return FormatTime(m_begin);
}

QString CAlarmEventObj::FormatTime_End() const
{
    return FormatTime(m_end);
}

bool CAlarmEventObj::IsSame(const CAlarmEventObj& other) const
{
    return FromCaption(other.m_caption) && FormatTime_Begin() == other.FormatTime_Begin();
}

void CAlarmEventObj::SetCommStatus(const QString& text)
{
    m_isLinkUp = EqualsNoCase(text, u"OK");
}

bool CAlarmEventObj::FromCommStatus(const QString& text) const
{
    return EqualsNoCase(text, GetCommStatus());
}

}  // namespace vexo
