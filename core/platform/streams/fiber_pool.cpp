#include "core/platform/streams/fiber_pool.h"

#include "core/platform/streams/stack_switch.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <list>
#include <system_error>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace vexo {
namespace {

constexpr std::size_t kStackSize = 512 * 1024;
constexpr int kMostThreads = 8;

/// The sanitizers must be told of each change of stack, or they take the other stack for a wild one.
struct SanitizerFiber {
#if defined(__SANITIZE_THREAD__)
    void* thread = nullptr;
#endif
#if defined(__SANITIZE_ADDRESS__)
    void* fakeStack = nullptr;
    const void* bottom = nullptr;
    std::size_t size = 0;
#endif
};

}  // namespace

/// One task: its stack, its saved registers, and what it waits for.
struct Fiber {
    std::function<void()> task;
    void* stack = nullptr;
    StackContext context;
    SanitizerFiber sanitizer;
    bool isFinished = false;
    bool isWaiting = false;
    // The descriptor, the stop signal and the wake signal; negative numbers are not watched.
    pollfd watched[3] = {};
    Deadline deadline = kNever;
    bool isReady = false;

    Fiber(std::function<void()> work)
        : task(std::move(work))
    {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        stack = ::mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK,
                       -1, 0);
        if (stack == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "mmap");
        // A stack that overflows hits this page and ends the program, instead of writing over another's.
        ::mprotect(stack, page, PROT_NONE);
#if defined(__SANITIZE_THREAD__)
        sanitizer.thread = __tsan_create_fiber(0);
#endif
    }

    ~Fiber()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_destroy_fiber(sanitizer.thread);
#endif
        ::munmap(stack, kStackSize);
    }

    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
};

/// One thread and its tasks.
class FiberPool::Worker
{
public:
    Worker()
        : m_thread(&Worker::Loop, this)
    {}

    ~Worker()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_isClosing = true;
        }
        m_news.Raise();
        m_thread.join();
    }

    void Add(std::unique_ptr<Fiber> fiber)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_incoming.push_back(std::move(fiber));
        }
        m_news.Raise();
    }

    /// The task that runs on this thread now, if any.
    static thread_local Worker* t_current;
    Fiber* running = nullptr;
    StackContext home;
    SanitizerFiber homeSanitizer;

    /// From the task: goes back to the worker's loop, and returns when the task is resumed.
    void Suspend(Fiber& fiber)
    {
        SwitchStack(fiber.sanitizer, homeSanitizer);
        StackContext::Switch(fiber.context, home);
        FinishSwitch(fiber.sanitizer, homeSanitizer);
    }

    [[noreturn]] void Finish(Fiber& fiber)
    {
        fiber.isFinished = true;
        m_hasFinished = true;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_start_switch_fiber(nullptr, homeSanitizer.bottom, homeSanitizer.size);
#endif
#if defined(__SANITIZE_THREAD__)
        __tsan_switch_to_fiber(homeSanitizer.thread, 0);
#endif
        StackContext::Switch(fiber.context, home);
        std::terminate();
    }

    static void FinishSwitch([[maybe_unused]] SanitizerFiber& to, [[maybe_unused]] SanitizerFiber& from)
    {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_finish_switch_fiber(to.fakeStack, &from.bottom, &from.size);
#endif
    }

private:
    static void SwitchStack([[maybe_unused]] SanitizerFiber& from, [[maybe_unused]] const SanitizerFiber& to)
    {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_start_switch_fiber(&from.fakeStack, to.bottom, to.size);
#endif
#if defined(__SANITIZE_THREAD__)
        __tsan_switch_to_fiber(to.thread, 0);
#endif
    }

    static void Enter()
    {
        Worker& worker = *t_current;
        Fiber& fiber = *worker.running;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_finish_switch_fiber(nullptr, &worker.homeSanitizer.bottom, &worker.homeSanitizer.size);
#endif
        try {
            fiber.task();
        } catch (...) {
            // As on a thread of its own: nothing may unwind past the bottom of the stack.
            std::terminate();
        }
        worker.Finish(fiber);
    }

    void Resume(Fiber& fiber)
    {
        running = &fiber;
        SanitizerFiber target = fiber.sanitizer;
#if defined(__SANITIZE_ADDRESS__)
        target.bottom = fiber.stack;
        target.size = kStackSize;
#endif
        SwitchStack(homeSanitizer, target);
        StackContext::Switch(home, fiber.context);
        FinishSwitch(homeSanitizer, fiber.sanitizer);
        running = nullptr;
    }

    void Start(Fiber& fiber)
    {
        fiber.context.Prepare(fiber.stack, kStackSize, &Worker::Enter);
    }

    void Loop()
    {
        t_current = this;
#if defined(__SANITIZE_THREAD__)
        homeSanitizer.thread = __tsan_get_current_fiber();
#endif
        bool isClosing = false;
        for (;;) {
            // Tasks and the close come with a raise, so that a busy thread neither reads the signal nor takes
            // the lock at each wait.
            std::vector<std::unique_ptr<Fiber>> incoming;
            if (std::exchange(m_hasNews, false)) {
                m_news.Reset();
                const std::scoped_lock lock(m_mutex);
                incoming.swap(m_incoming);
                isClosing = m_isClosing;
            }
            for (auto& fiber : incoming) {
                Start(*m_fibers.emplace_back(std::move(fiber)));
                Resume(*m_fibers.back());
            }
            RemoveFinished();
            if (isClosing && m_fibers.empty())
                return;
            WaitForAny();
        }
    }

    /// Waits until a task's wait is over or a task comes, and resumes the tasks whose wait is over.
    void WaitForAny()
    {
        m_watched.assign(1, {m_news.Handle().Number(), POLLIN, 0});
        m_signals.clear();
        m_places.clear();
        Deadline until = kNever;
        for (const auto& fiber : m_fibers) {
            m_places.push_back(Watch(fiber->watched[0], false));
            m_places.push_back(Watch(fiber->watched[1], true));
            m_places.push_back(Watch(fiber->watched[2], true));
            until = std::min(until, fiber->deadline);
        }
        const auto now = WaitClock::now();
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(std::max(until, now) - now);
        const timespec timeout = {static_cast<time_t>(left.count() / 1'000'000'000),
                                  static_cast<long>(left.count() % 1'000'000'000)};
        // Should the system lack memory for the wait, the tasks look again, as after a wake.
        ::ppoll(m_watched.data(), m_watched.size(), until == kNever ? nullptr : &timeout, nullptr);
        m_hasNews = m_watched[0].revents != 0;

        const Deadline after = WaitClock::now();
        const auto happened = [this](std::size_t place) {
            return place != kNowhere && m_watched[place].revents != 0;
        };
        const std::size_t* places = m_places.data();
        for (const auto& task : m_fibers) {
            Fiber& fiber = *task;
            const bool isReady = happened(places[0]);
            const bool isStopped = happened(places[1]);
            const bool isOver = isReady || isStopped || happened(places[2]) || after >= fiber.deadline;
            places += std::size(fiber.watched);
            if (!isOver)
                continue;
            fiber.isReady = isReady && !isStopped;
            fiber.isWaiting = false;
            Resume(fiber);
        }
        RemoveFinished();
    }

    /// Adds what a task watches to the next wait, and returns where it is. The signals that many tasks share,
    /// such as the one that stops them all, are watched once: the system would look at each copy.
    std::size_t Watch(const pollfd& watched, bool isShared)
    {
        if (watched.fd < 0)
            return kNowhere;
        if (isShared) {
            for (const std::size_t place : m_signals) {
                if (m_watched[place].fd == watched.fd && m_watched[place].events == watched.events)
                    return place;
            }
            m_signals.push_back(m_watched.size());
        }
        m_watched.push_back(watched);
        return m_watched.size() - 1;
    }

    void RemoveFinished()
    {
        if (!m_hasFinished)
            return;
        m_fibers.remove_if([](const auto& fiber) { return fiber->isFinished; });
        m_hasFinished = false;
    }

    WaitSignal m_news;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Fiber>> m_incoming;
    bool m_isClosing = false;
    /// The signal of news has been seen raised since the thread last looked for news.
    bool m_hasNews = true;
    std::list<std::unique_ptr<Fiber>> m_fibers;
    /// Some task of `m_fibers` has finished since they were last looked through.
    bool m_hasFinished = false;
    /// What the last wait watched, kept for its memory; where in it each task's three are, and which of it
    /// are signals.
    static constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
    std::vector<pollfd> m_watched;
    std::vector<std::size_t> m_places;
    std::vector<std::size_t> m_signals;
    std::thread m_thread;
};

thread_local FiberPool::Worker* FiberPool::Worker::t_current = nullptr;

FiberPool::FiberPool(int threadLimit)
    : m_threadLimit(static_cast<std::size_t>(std::max(1, threadLimit)))
{}

FiberPool::~FiberPool() = default;

void FiberPool::Run(std::function<void()> task)
{
    // Made here, so that a lack of memory reaches the caller instead of ending the worker.
    auto fiber = std::make_unique<Fiber>(std::move(task));
    const std::scoped_lock lock(m_mutex);
    if (m_workers.size() < m_threadLimit)
        m_workers.push_back(std::make_unique<Worker>());
    m_workers[m_tasks++ % m_workers.size()]->Add(std::move(fiber));
}

int FiberPool::DefaultThreadLimit()
{
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
}

bool WaitInTask(const Descriptor& descriptor, Readiness readiness, const WaitLimit& limit, bool& isReady)
{
    FiberPool::Worker* worker = FiberPool::Worker::t_current;
    Fiber* fiber = worker ? worker->running : nullptr;
    if (!fiber)
        return false;
    const short events = readiness == Readiness::ToRead ? POLLIN : POLLOUT;
    fiber->watched[0] = {descriptor.Number(), events, 0};
    fiber->watched[1] = {limit.stop ? limit.stop->Handle().Number() : -1, POLLIN, 0};
    fiber->watched[2] = {limit.wake ? limit.wake->Handle().Number() : -1, POLLIN, 0};
    fiber->deadline = limit.deadline;
    fiber->isWaiting = true;
    worker->Suspend(*fiber);
    // Until the next wait, nothing of the finished one may wake the worker for this task.
    for (pollfd& watched : fiber->watched)
        watched.fd = -1;
    fiber->deadline = kNever;
    isReady = fiber->isReady;
    return true;
}

}  // namespace vexo
