#pragma once

#include "script/library/library.h"
#include "script/runtime/place.h"

#include <stop_token>
#include <unordered_map>

namespace vexo::script {

struct Routine;

/// Unwinds a cancelled run. It is no `ScriptError`, so On Error cannot catch it.
struct Cancelled {
};

/// What outlives the run of one script: the global names, under their keys, and the library's state.
struct Environment {
    explicit Environment(Host& host)
        : library(host)
    {}

    std::unordered_map<QString, Variable> variables;
    std::unordered_map<QString, std::shared_ptr<const Routine>> procedures;
    std::unordered_map<QString, Builtin> extensions;
    LibraryState library;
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
