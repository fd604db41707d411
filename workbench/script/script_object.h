#pragma once

#include "script/host.h"

#include <QHash>

#include <functional>
#include <stop_token>

namespace vexo {

class MainThreadQueue;
class ScriptMessageBox;
struct ScriptVariables;

/// What stands behind "MyObject" and the names of project variables during one run. It lives on the script
/// thread, and has the main thread make each access, so the project needs no lock.
class CScriptObject : public script::Host
{
public:
    CScriptObject(const ScriptVariables& variables, ScriptMessageBox& messageBox, MainThreadQueue& mainThread,
                  std::stop_token stop);

    std::optional<script::VariableKind> FindVariable(const QString& name) override;
    double ReadVariable(script::VariableKind kind, const QString& name) override;
    void WriteVariable(script::VariableKind kind, const QString& name, double value) override;
    script::MessageAnswer ShowMessage(const script::Message& message) override;
    void Sleep(std::chrono::milliseconds duration) override;
    QDateTime LocalTime() override;

private:
    /// The function's result; 0 when the run is stopped first.
    double OnMainThread(std::function<double(const ScriptVariables&)> function);

    const ScriptVariables& m_variables;
    ScriptMessageBox& m_messageBox;
    MainThreadQueue& m_mainThread;
    std::stop_token m_stop;
    /// Variables are neither added nor removed during a run.
    QHash<QString, std::optional<script::VariableKind>> m_kinds;
};

}  // namespace vexo
