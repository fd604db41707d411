#include "core/platform/streams/fiber_pool.h"

#include "core/platform/streams/stack_switch.h"

#include <sys/epoll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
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

/// What a wait watches of one descriptor: the events and the opening, so that a number that was closed and
/// given again is known for another descriptor.
struct WatchedDescriptor {
    int number = -1;
    std::uint32_t events = 0;
    std::uint64_t opening = 0;

    bool IsSameDescriptor(const WatchedDescriptor& other) const
    {
        return number == other.number && opening == other.opening;
    }
};

WatchedDescriptor WatchOf(const Descriptor& descriptor, std::uint32_t events)
{
    return {descriptor.Number(), events, descriptor.Opening()};
}

WatchedDescriptor WatchOf(const WaitSignal* signal)
{
    return signal ? WatchOf(signal->Handle(), EPOLLIN) : WatchedDescriptor{};
}

}  // namespace

/// One task: its stack, its saved registers, and what it waits for.
struct alignas(64) Fiber {
    // What the worker looks at when a wait ends comes first, in one cache line: by the time a task's turn
    // comes, the other tasks of the thread have had the cache.
    /// The descriptor, the stop signal and the wake signal; negative numbers are not watched.
    WatchedDescriptor watched[3] = {};
    StackContext context;
    /// Which of `watched` have been found ready during the wait, one bit each.
    std::uint8_t readyOnes = 0;
    bool isWaiting = false;
    /// The task is among those that the worker resumes next.
    bool isDue = false;
    bool isReady = false;
    bool isFinished = false;

    std::function<void()> task;
    void* stack = nullptr;
    SanitizerFiber sanitizer;
    /// What the worker has the task down as a waiter for, by the same three, and where among the waiters.
    /// A task mostly waits for the same three again, which then costs no bookkeeping.
    WatchedDescriptor listed[3] = {};
    std::size_t listedAt[3] = {};
    /// Where the worker keeps the task's deadline.
    std::size_t index = 0;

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
    {
        WatchNews();
        m_thread = std::thread(&Worker::Loop, this);
    }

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

    /// The task that runs on this thread now, if any. Every wait reads it: in the block of thread data that
    /// the program has from its start, it is found without a call.
    [[gnu::tls_model("initial-exec")]] static thread_local Worker* t_current;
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

    /// From the task, before it suspends: makes the system watch what the task waits for until then.
    void BeginWait(Fiber& fiber, Deadline deadline)
    {
        m_deadlines[fiber.index] = deadline;
        fiber.readyOnes = 0;
        for (unsigned slot = 0; slot < std::size(fiber.watched); ++slot) {
            const WatchedDescriptor& watched = fiber.watched[slot];
            // One that the system cannot watch, such as a plain file, counts as ready, as it would for poll.
            if (watched.number >= 0 && !Watch(fiber, slot))
                MarkReady(fiber, slot);
        }
    }

    /// From the task, once resumed.
    void EndWait(Fiber& fiber) { m_deadlines[fiber.index] = kNever; }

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
                fiber->index = m_fibers.size();
                m_deadlines.push_back(kNever);
                Start(*m_fibers.emplace_back(std::move(fiber)));
                Resume(*m_fibers.back());
            }
            RemoveFinished();
            if (isClosing && m_fibers.empty())
                return;
            WaitForAny();
        }
    }

    /// A task that waits for a descriptor, and which of its three.
    struct Waiter {
        Fiber* fiber = nullptr;
        unsigned slot = 0;
    };

    /// What the system watches of one descriptor number, and the tasks listed as its waiters: those that wait
    /// for it now, and those that did in their last wait and have not waited for anything else since. A
    /// descriptor stays watched between waits, so that a task that waits for its line again and again costs
    /// no system call for it; it is dropped when the system finds it ready while no task waits for it.
    struct Entry {
        std::uint64_t opening = 0;
        bool isWatched = false;
        std::uint32_t events = 0;
        std::vector<Waiter> waiters;
    };

    static constexpr std::uint64_t kNewsKey = std::numeric_limits<std::uint64_t>::max();
    static constexpr int kMostEvents = 128;
    static constexpr std::uint32_t kFailures = EPOLLERR | EPOLLHUP;

    /// What the system hands back with an event: the number, and as much of the opening as fits.
    static std::uint64_t KeyOf(int number, std::uint64_t opening)
    {
        return opening << 32 | static_cast<std::uint32_t>(number);
    }

    static Descriptor MakeEpoll()
    {
        Descriptor epoll(::epoll_create1(EPOLL_CLOEXEC));
        if (!epoll.IsOpen())
            throw std::system_error(errno, std::generic_category(), "epoll_create1");
        return epoll;
    }

    void WatchNews()
    {
        epoll_event news = {.events = EPOLLIN, .data = {.u64 = kNewsKey}};
        if (::epoll_ctl(m_epoll.Number(), EPOLL_CTL_ADD, m_news.Handle().Number(), &news) != 0)
            throw std::system_error(errno, std::generic_category(), "epoll_ctl");
    }

    Entry& EntryOf(const WatchedDescriptor& watched)
    {
        const auto number = static_cast<std::size_t>(watched.number);
        if (number >= m_entries.size())
            m_entries.resize(number + 1);
        Entry& entry = m_entries[number];
        if (entry.opening != watched.opening) {
            // The number was closed since: the system has forgotten it, and its waiters waited for another.
            entry.opening = watched.opening;
            entry.isWatched = false;
            entry.events = 0;
            entry.waiters.clear();
        }
        return entry;
    }

    bool IsListed(const Fiber& fiber, unsigned slot, const Entry& entry) const
    {
        const std::size_t at = fiber.listedAt[slot];
        return entry.opening == fiber.listed[slot].opening && at < entry.waiters.size() &&
               entry.waiters[at].fiber == &fiber && entry.waiters[at].slot == slot;
    }

    /// Takes the task off the waiters of what it waited for in that place.
    void Unlist(Fiber& fiber, unsigned slot)
    {
        const auto number = static_cast<std::size_t>(fiber.listed[slot].number);
        if (fiber.listed[slot].number < 0 || number >= m_entries.size())
            return;
        Entry& entry = m_entries[number];
        if (IsListed(fiber, slot, entry)) {
            const std::size_t at = fiber.listedAt[slot];
            const Waiter last = entry.waiters.back();
            entry.waiters[at] = last;
            last.fiber->listedAt[last.slot] = at;
            entry.waiters.pop_back();
        }
        fiber.listed[slot] = {};
    }

    bool Watch(Fiber& fiber, unsigned slot)
    {
        const WatchedDescriptor& watched = fiber.watched[slot];
        Entry& entry = EntryOf(watched);
        if (!fiber.listed[slot].IsSameDescriptor(watched) || !IsListed(fiber, slot, entry)) {
            Unlist(fiber, slot);
            fiber.listed[slot] = watched;
            fiber.listedAt[slot] = entry.waiters.size();
            entry.waiters.push_back({&fiber, slot});
        }
        if (entry.isWatched && (entry.events & watched.events) == watched.events)
            return true;
        return Change(watched.number, entry, entry.events | watched.events);
    }

    /// Makes the system watch the descriptor for those events, or for none.
    bool Change(int number, Entry& entry, std::uint32_t events)
    {
        if (events == 0) {
            if (entry.isWatched)
                ::epoll_ctl(m_epoll.Number(), EPOLL_CTL_DEL, number, nullptr);
            entry.isWatched = false;
            entry.events = 0;
            return true;
        }
        epoll_event change = {.events = events, .data = {.u64 = KeyOf(number, entry.opening)}};
        int operation = entry.isWatched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
        int result = ::epoll_ctl(m_epoll.Number(), operation, number, &change);
        // Another opening under the same number, or one that the system forgot: as it tells.
        if (result != 0 && (errno == EEXIST || errno == ENOENT)) {
            operation = errno == EEXIST ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
            result = ::epoll_ctl(m_epoll.Number(), operation, number, &change);
        }
        entry.isWatched = result == 0;
        entry.events = result == 0 ? events : 0;
        return entry.isWatched;
    }

    void MarkReady(Fiber& fiber, unsigned slot)
    {
        fiber.readyOnes = static_cast<std::uint8_t>(fiber.readyOnes | 1U << slot);
        if (!std::exchange(fiber.isDue, true))
            m_due.push_back(&fiber);
    }

    /// The system has found a descriptor ready: its waiters whose events came are due.
    void Deliver(const epoll_event& event)
    {
        if (event.data.u64 == kNewsKey) {
            m_hasNews = true;
            return;
        }
        const auto number = static_cast<std::uint32_t>(event.data.u64);
        if (number >= m_entries.size())
            return;
        Entry& entry = m_entries[number];
        // Left by a number that was closed while another process still shared what it named.
        if (KeyOf(static_cast<int>(number), entry.opening) != event.data.u64)
            return;
        std::uint32_t awaited = 0;
        for (const Waiter& waiter : entry.waiters) {
            const Fiber& fiber = *waiter.fiber;
            const WatchedDescriptor& watched = fiber.watched[waiter.slot];
            if (!fiber.isWaiting || watched.number != static_cast<int>(number) ||
                watched.opening != entry.opening)
                continue;
            awaited |= watched.events;
            if ((event.events & (watched.events | kFailures)) != 0)
                MarkReady(*waiter.fiber, waiter.slot);
        }
        // Ready for what no task awaits now: it would be found again at each wait.
        if ((event.events & (awaited | kFailures)) == 0 || awaited == 0)
            Change(static_cast<int>(number), entry, awaited);
    }

    int AwaitEvents(Deadline until)
    {
        if (until == kNever)
            return ::epoll_wait(m_epoll.Number(), m_events.data(), kMostEvents, -1);
        const auto now = WaitClock::now();
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(std::max(until, now) - now);
        if (s_hasNanosecondWait) {
            const timespec timeout = {static_cast<time_t>(left.count() / 1'000'000'000),
                                      static_cast<long>(left.count() % 1'000'000'000)};
            const int count =
                ::epoll_pwait2(m_epoll.Number(), m_events.data(), kMostEvents, &timeout, nullptr);
            if (count >= 0 || errno != ENOSYS)
                return count;
            s_hasNanosecondWait = false;
        }
        // Older systems count in milliseconds; rounded up, so that a deadline is never missed.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        return ::epoll_wait(
            m_epoll.Number(), m_events.data(), kMostEvents,
            static_cast<int>(std::min<long long>(milliseconds, std::numeric_limits<int>::max())));
    }

    /// Waits until a task's wait is over or a task comes, and resumes the tasks whose wait is over.
    void WaitForAny()
    {
        Deadline until = kNever;
        for (const Deadline deadline : m_deadlines)
            until = std::min(until, deadline);
        // A task that found its descriptor ready at once goes on after a look at the others.
        const int count = AwaitEvents(m_due.empty() ? until : Deadline{});
        // Should the system lack memory for the wait, the tasks look again, as after a wake.
        for (int i = 0; i < count; ++i)
            Deliver(m_events[static_cast<std::size_t>(i)]);
        const Deadline after = WaitClock::now();
        for (std::size_t i = 0; i < m_deadlines.size(); ++i) {
            if (after >= m_deadlines[i] && !m_fibers[i]->isDue) {
                m_fibers[i]->isDue = true;
                m_due.push_back(m_fibers[i].get());
            }
        }
        // Tasks that become due while these go on are resumed after the next look.
        m_resuming.swap(m_due);
        for (Fiber* fiber : m_resuming) {
            fiber->isReady = (fiber->readyOnes & 1) != 0 && (fiber->readyOnes & 2) == 0;
            fiber->isWaiting = false;
            fiber->isDue = false;
            Resume(*fiber);
        }
        m_resuming.clear();
        RemoveFinished();
    }

    void RemoveFinished()
    {
        if (!m_hasFinished)
            return;
        for (const auto& fiber : m_fibers) {
            for (unsigned slot = 0; fiber->isFinished && slot < std::size(fiber->listed); ++slot)
                Unlist(*fiber, slot);
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_fibers.size(); ++i) {
            if (m_fibers[i]->isFinished)
                continue;
            if (kept != i) {
                m_deadlines[kept] = m_deadlines[i];
                m_fibers[kept] = std::move(m_fibers[i]);
                m_fibers[kept]->index = kept;
            }
            ++kept;
        }
        m_fibers.resize(kept);
        m_deadlines.resize(kept);
        m_hasFinished = false;
    }

    static inline std::atomic<bool> s_hasNanosecondWait = true;

    WaitSignal m_news;
    Descriptor m_epoll = MakeEpoll();
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Fiber>> m_incoming;
    bool m_isClosing = false;
    /// The signal of news has been seen raised since the thread last looked for news.
    bool m_hasNews = true;
    std::vector<std::unique_ptr<Fiber>> m_fibers;
    /// Some task of `m_fibers` has finished since they were last looked through.
    bool m_hasFinished = false;
    /// Those of the tasks, in the order of `m_fibers`: when each wait ends, or never.
    std::vector<Deadline> m_deadlines;
    /// By descriptor number.
    std::vector<Entry> m_entries;
    std::array<epoll_event, kMostEvents> m_events = {};
    /// The tasks whose wait is over, and those being resumed; kept for their memory.
    std::vector<Fiber*> m_due;
    std::vector<Fiber*> m_resuming;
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
    fiber->watched[0] = WatchOf(descriptor, readiness == Readiness::ToRead ? EPOLLIN : EPOLLOUT);
    fiber->watched[1] = WatchOf(limit.stop);
    fiber->watched[2] = WatchOf(limit.wake);
    fiber->isWaiting = true;
    worker->BeginWait(*fiber, limit.deadline);
    worker->Suspend(*fiber);
    // Until the next wait, nothing of the finished one may wake the worker for this task.
    for (WatchedDescriptor& watched : fiber->watched)
        watched = {};
    worker->EndWait(*fiber);
    isReady = fiber->isReady;
    return true;
}

}  // namespace vexo
