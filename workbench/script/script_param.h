#pragma once

#include "core/formula/real_computer.h"
#include "script/syntax/parser.h"

namespace vexo {

class CScriptObj;
struct ScriptVariables;

/// One scheduled script: its text as it was parsed at the start of the run, and whether it is due.
class CScriptParam
{
public:
    explicit CScriptParam(const CScriptObj& script);

    const script::ParseResult& GetParsed() const { return m_parsed; }

    /// Takes the due value from the condition, truncated, or else from the period.
    void UpdateDue(const ScriptVariables& variables);
    bool IsDue() const { return m_enabled && m_due; }
    bool IsTimeDue() const;
    /// Starts the next period. The script is not due again until a scan finds it so.
    void MarkRun();

private:
    script::ParseResult m_parsed;
    bool m_enabled;
    bool m_conditional;
    int m_periodMs;
    CRealComputer m_condition;
    int64_t m_lastRunMs;
    bool m_due = false;
};

}  // namespace vexo
