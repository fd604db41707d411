#include "workbench/script/script_host.h"

#include "core/platform/prompts.h"
#include "script/interpreter.h"
#include "workbench/script/script_object.h"
#include "workbench/script/script_param.h"

#include <QThread>

#include <set>

namespace vexo {

namespace {

QString DescribeFailure(const script::ScriptError& error)
{
    constexpr int kLongestReason = 1024;
    return QString("脚本存在语法错误，请仔细检查\n%1, line %2: %3")
        .arg(error.script, QString::number(error.line), error.description.left(kLongestReason));
}

}  // namespace

ScriptHost::ScriptHost(ScriptVariables variables, std::chrono::milliseconds pause)
    : m_variables(std::move(variables))
    , m_pause(pause)
{}

ScriptHost::~ScriptHost()
{
    ScriptThread_Stop();
}

void ScriptHost::ScriptThread_AddScript(const CScriptObj& script)
{
    auto entry = std::make_shared<CScriptParam>(script);
    const std::scoped_lock lock(m_mutex);
    m_scripts.push_back(std::move(entry));
}

void ScriptHost::ScriptThread_RemoveAll()
{
    const std::scoped_lock lock(m_mutex);
    m_scripts.clear();
}

void ScriptHost::ScriptThread_Start()
{
    if (m_thread)
        return;
    m_stop = {};
    m_thread.reset(QThread::create([this, stop = m_stop.get_token()] { RunPasses(stop); }));
    m_thread->setObjectName("scripts");
    m_thread->setStackSize(script::Interpreter::kStackBytes);
    m_thread->start();
}

void ScriptHost::ScriptThread_Stop()
{
    if (!m_thread)
        return;
    m_stop.request_stop();
    m_thread->wait();
    m_thread.reset();
    m_mainThread.Clear();
    m_messageBox.Dismiss();
}

void ScriptHost::Scan_ScriptCondition()
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& script : m_scripts)
        script->UpdateDue(m_variables);
}

void ScriptHost::RunPasses(const std::stop_token& stop)
{
    CScriptObject object(m_variables, m_messageBox, m_mainThread, stop);
    script::Interpreter interpreter(object);
    std::set<std::shared_ptr<CScriptParam>> reported;
    std::size_t position = 0;

    while (!stop.stop_requested()) {
        object.Sleep(m_pause);
        if (const std::shared_ptr<CScriptParam> due = NextDueScript(position)) {
            const script::ParseResult& parsed = due->GetParsed();
            const auto error = parsed.error ? parsed.error : interpreter.Run(*parsed.program, stop);
            MarkRun(*due);
            if (error && reported.insert(due).second)
                m_mainThread.Post([text = DescribeFailure(*error)] { ShowError(text); });
        }
        object.Sleep(m_pause);
    }
}

/// The first due script from `position` on. Scripts take turns, so one that is always due starves no other.
std::shared_ptr<CScriptParam> ScriptHost::NextDueScript(std::size_t& position)
{
    const std::scoped_lock lock(m_mutex);
    if (position >= m_scripts.size())
        position = 0;
    while (position < m_scripts.size()) {
        const auto& script = m_scripts[position++];
        if (script->IsDue())
            return script;
    }
    return nullptr;
}

void ScriptHost::MarkRun(CScriptParam& script)
{
    const std::scoped_lock lock(m_mutex);
    script.MarkRun();
}

}  // namespace vexo
