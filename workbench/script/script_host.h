#pragma once

#include "workbench/script/main_thread_queue.h"
#include "workbench/script/script_message_box.h"
#include "workbench/script/script_variables.h"

#include <chrono>
#include <memory>
#include <vector>

class QThread;

namespace vexo {

class CScriptObj;
class CScriptParam;

/// Runs a project's scripts on a thread of their own, one due script in each pass. The frame owns it and
/// calls it on the main thread: load and start with the run, scan on each tick, and stop with the run.
class ScriptHost
{
public:
    /// The thread pauses for this long before a pass, and again after it.
    static constexpr std::chrono::milliseconds kPause{200};

    explicit ScriptHost(ScriptVariables variables, std::chrono::milliseconds pause = kPause);
    ~ScriptHost();
    Q_DISABLE_COPY_MOVE(ScriptHost)

    /// Replaces the scheduled scripts by copies of these, a range of pointers to `CScriptObj`.
    template <class Scripts>
    void ScriptThread_LoadScripts(const Scripts& scripts)
    {
        ScriptThread_RemoveAll();
        for (const auto& script : scripts) {
            if (script)
                ScriptThread_AddScript(*script);
        }
    }
    void ScriptThread_AddScript(const CScriptObj& script);
    void ScriptThread_RemoveAll();

    /// Each run begins with fresh global variables.
    void ScriptThread_Start();
    /// Cancels the running script and returns when the thread has ended. No script writes after that.
    void ScriptThread_Stop();

    /// Works out which scripts are due.
    void Scan_ScriptCondition();

private:
    void RunPasses(const std::stop_token& stop);
    std::shared_ptr<CScriptParam> NextDueScript(std::size_t& position);
    void MarkRun(CScriptParam& script);

    const ScriptVariables m_variables;
    const std::chrono::milliseconds m_pause;
    MainThreadQueue m_mainThread;
    ScriptMessageBox m_messageBox;

    /// Guards the list and its entries' due state. It is never held while a script runs.
    std::mutex m_mutex;
    std::vector<std::shared_ptr<CScriptParam>> m_scripts;

    std::stop_source m_stop;
    std::unique_ptr<QThread> m_thread;
};

}  // namespace vexo
