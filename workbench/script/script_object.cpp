#include "workbench/script/script_object.h"

#include "core/platform/clock.h"
#include "core/platform/numbers.h"
#include "workbench/script/main_thread_queue.h"
#include "workbench/script/script_message_box.h"
#include "workbench/script/script_variables.h"

#include <condition_variable>

namespace vexo {

using script::MessageAnswer;
using script::VariableKind;

CScriptObject::CScriptObject(const ScriptVariables& variables, ScriptMessageBox& messageBox,
                             MainThreadQueue& mainThread, std::stop_token stop)
    : m_variables(variables)
    , m_messageBox(messageBox)
    , m_mainThread(mainThread)
    , m_stop(std::move(stop))
{}

std::optional<VariableKind> CScriptObject::FindVariable(const QString& name)
{
    if (const auto known = m_kinds.constFind(name); known != m_kinds.cend())
        return *known;
    std::optional<VariableKind> kind;
    if (OnMainThread([name](const ScriptVariables& variables) { return variables.isAnalog(name); }) != 0)
        kind = VariableKind::Analog;
    else if (OnMainThread([name](const ScriptVariables& variables) { return variables.isDigital(name); }) !=
             0)
        kind = VariableKind::Digital;
    m_kinds.insert(name, kind);
    return kind;
}

double CScriptObject::ReadVariable(VariableKind kind, const QString& name)
{
    return OnMainThread([kind, name](const ScriptVariables& variables) {
        return kind == VariableKind::Analog ? variables.getAnalog(name) : variables.getDigital(name);
    });
}

void CScriptObject::WriteVariable(VariableKind kind, const QString& name, double value)
{
    // Waiting for the write keeps a loop of writes from flooding the main thread.
    OnMainThread([kind, name, value](const ScriptVariables& variables) {
        if (kind == VariableKind::Analog)
            variables.setAnalog(name, value);
        else
            variables.setDigital(name, Truncate(value));
        return 0;
    });
}

MessageAnswer CScriptObject::ShowMessage(const script::Message& message)
{
    const auto show = [&box = m_messageBox, message](const MainThreadQueue::Reply& reply) {
        box.Show(message, [reply](MessageAnswer answer) { reply(static_cast<int>(answer)); });
    };
    const std::optional<double> answer = m_mainThread.Ask(show, m_stop);
    return answer ? static_cast<MessageAnswer>(Truncate(*answer)) : MessageAnswer::Cancel;
}

void CScriptObject::Sleep(std::chrono::milliseconds duration)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, m_stop, duration, [] { return false; });
}

QDateTime CScriptObject::LocalTime()
{
    return GetLocalDateTime();
}

double CScriptObject::OnMainThread(std::function<double(const ScriptVariables&)> function)
{
    const auto request = [&variables = m_variables, function = std::move(function)](
                             const MainThreadQueue::Reply& reply) { reply(function(variables)); };
    return m_mainThread.Ask(request, m_stop).value_or(0);
}

}  // namespace vexo
