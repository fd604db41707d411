#include "core/engine/background_work.h"

#include "core/platform/memory.h"

#include <QThreadPool>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace vexo {
namespace {

/// Enough that a long export holds up neither a report nor a search.
constexpr int kThreads = 4;

/// Not the global pool: painting waits for that one.
struct Workers : QThreadPool {
    Workers() { setMaxThreadCount(kThreads); }
};

QThreadPool& Pool()
{
    static Workers workers;
    return workers;
}

/// The work waits here, and the pool is only told to take the next. The pool hands its tasks over, and tells
/// that they are done, under locks inside Qt that the thread sanitizer cannot see, so it would take all that
/// the work carries for a race; it sees these.
struct Queue {
    std::mutex lock;
    std::condition_variable allDone;
    std::deque<std::function<void()>> waiting;
    size_t unfinished = 0;
};

Queue& Waiting()
{
    static Queue queue;
    return queue;
}

void RunNext()
{
    Queue& queue = Waiting();
    {
        std::function<void()> work;
        {
            const std::lock_guard lock(queue.lock);
            work = std::move(queue.waiting.front());
            queue.waiting.pop_front();
        }
        work();
    }
    // The work is rare and large, an export or a report's history: what it read goes back to the system.
    GiveBackFreedMemory();
    const std::lock_guard lock(queue.lock);
    if (--queue.unfinished == 0)
        queue.allDone.notify_all();
}

}  // namespace

void PostToBackground(std::function<void()> work)
{
    Queue& queue = Waiting();
    {
        const std::lock_guard lock(queue.lock);
        queue.waiting.push_back(std::move(work));
        ++queue.unfinished;
    }
    Pool().start(&RunNext);
}

void FinishBackgroundWork()
{
    Queue& queue = Waiting();
    std::unique_lock lock(queue.lock);
    queue.allDone.wait(lock, [&] { return queue.unfinished == 0; });
}

}  // namespace vexo
