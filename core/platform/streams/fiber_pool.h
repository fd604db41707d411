#pragma once

#include "core/platform/streams/wait_signal.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vexo {

/// A few threads for many tasks that spend their lives waiting, such as one for each line of a plant. Each
/// task has a stack of its own, and a wait in it (`WaitUntilReady`, and so every stream and signal) lets the
/// other tasks of its thread run until its descriptor is ready or its deadline comes. The code of a task
/// reads as if it had a thread to itself; it must not wait in any other way, and stays on one thread.
class FiberPool
{
public:
    /// Threads are started as tasks come, one for each task, up to this many.
    explicit FiberPool(int threadLimit = DefaultThreadLimit());
    /// Waits for every task to end, so the tasks must have been told to.
    ~FiberPool();

    /// Throws when there is no memory for its stack.
    void Run(std::function<void()> task);

    /// About one for each processor core.
    static int DefaultThreadLimit();

private:
    class Worker;
    friend bool WaitInTask(const Descriptor&, Readiness, const WaitLimit&, bool&);

    const std::size_t m_threadLimit;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Worker>> m_workers;
    std::size_t m_tasks = 0;
};

/// For `WaitUntilReady`: false when the caller is no task of a pool. Otherwise the task has waited, and
/// `isReady` tells whether the descriptor became ready.
bool WaitInTask(const Descriptor& descriptor, Readiness readiness, const WaitLimit& limit, bool& isReady);

}  // namespace vexo
