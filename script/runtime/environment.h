#pragma once

#include "script/library/library.h"
#include "script/runtime/place.h"

#include <stop_token>
#include <unordered_map>
#include <unordered_set>

namespace vexo::script {

class Instance;
struct ClassDefinition;
struct Program;
struct Routine;

/// Unwinds a cancelled run. It is no `ScriptError`, so On Error cannot catch it.
struct Cancelled {
};

/// What outlives the run of one script: the global names, under their keys, and the library's state.
struct Environment {
    explicit Environment(Host& host)
        : library(host)
    {}
    /// Frees every object, also those in cycles, without running their Class_Terminate.
    ~Environment();
    Q_DISABLE_COPY_MOVE(Environment)

    /// Makes the procedures and classes of the program known to all scripts.
    void Define(const Program& program);

    /// Takes an object whose last reference has gone, for the executor to terminate and free.
    void Release(Instance* instance) noexcept;
    /// Frees the released objects without running their Class_Terminate.
    void FreeReleased();
    /// When a global variable gives way to a procedure of its name.
    void ReplaceVariable(const QString& key);

    std::unordered_map<QString, Variable> variables;
    /// Globals that a procedure of their name has replaced. Frames of the run may still refer to them, so
    /// they are freed when it ends.
    std::vector<std::unordered_map<QString, Variable>::node_type> replacedVariables;
    std::unordered_map<QString, std::shared_ptr<const Routine>> procedures;
    std::unordered_map<QString, std::shared_ptr<const ClassDefinition>> classes;
    std::unordered_map<QString, Builtin> extensions;
    LibraryState library;

    std::unordered_set<Instance*> instances;  ///< all that live
    std::vector<Instance*> released;
    /// While released objects are being freed, which frees the objects that they refer to in turn.
    bool isFreeing = false;
    bool isClosing = false;
};

/// What ends one run early: a request to stop, or recursion that would overflow the thread's stack.
class RunGuard
{
public:
    explicit RunGuard(std::stop_token stop);

    void CheckCancelled() const
    {
        if (m_stop.stop_requested())
            throw Cancelled();
    }

    /// Before a call from a routine that is `depth` calls deep.
    void CheckStack(int depth) const;

private:
    std::stop_token m_stop;
    std::uintptr_t m_stackStart;
};

}  // namespace vexo::script
