#include "script/runtime/environment.h"

#include "script/interpreter.h"

namespace vexo::script {

namespace {

constexpr int kMaxCallDepth = 2500;

/// The rest is for what the last procedure does without calling another, which the parser's limits bound.
constexpr std::uintptr_t kStackForCalls = Interpreter::kStackBytes / 4 * 3;

std::uintptr_t StackPosition()
{
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

}  // namespace

RunGuard::RunGuard(std::stop_token stop)
    : m_stop(std::move(stop))
    , m_stackStart(StackPosition())
{}

void RunGuard::CheckStack(int depth) const
{
    if (depth >= kMaxCallDepth || StackPosition() + kStackForCalls < m_stackStart)
        Raise(Fault::OutOfStackSpace);
}

}  // namespace vexo::script
