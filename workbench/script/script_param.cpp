#include "workbench/script/script_param.h"

#include "core/model/script.h"
#include "core/platform/clock.h"
#include "core/platform/numbers.h"
#include "workbench/script/script_variables.h"

namespace vexo {

CScriptParam::CScriptParam(const CScriptObj& script)
    : m_parsed(script::Parse(script.GetScript().join('\n'), script.GetName()))
    , m_enabled(script.GetCondition().enabled)
    , m_conditional(script.GetCondition().onCondition)
    , m_periodMs(script.GetCondition().period)
    , m_condition(script.GetCondition().condition)
    , m_lastRunMs(GetMonotonicMs())
{}

void CScriptParam::UpdateDue(const ScriptVariables& variables)
{
    m_due = m_conditional ? Truncate(m_condition.Evaluate(variables.getAny)) != 0 : IsTimeDue();
}

bool CScriptParam::IsTimeDue() const
{
    return GetMonotonicMs() - m_lastRunMs > m_periodMs;
}

void CScriptParam::MarkRun()
{
    m_lastRunMs = GetMonotonicMs();
    m_due = false;
}

}  // namespace vexo
