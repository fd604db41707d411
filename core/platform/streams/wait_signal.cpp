#include "core/platform/streams/wait_signal.h"

#include "core/platform/streams/fiber_pool.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace vexo {
namespace {

/// Read at every wait and read: found without a call, as `FiberPool`'s own.
[[gnu::tls_model("initial-exec")]] thread_local std::uint64_t t_waitsBegun = 0;

pollfd Watch(const WaitSignal* signal)
{
    return {signal ? signal->Handle().Number() : -1, POLLIN, 0};
}

timespec TimeLeft(Deadline deadline)
{
    using namespace std::chrono;
    const auto now = WaitClock::now();
    const nanoseconds left = std::max(deadline, now) - now;
    const auto whole = duration_cast<seconds>(left);
    return {whole.count(), (left - whole).count()};
}

}  // namespace

WaitSignal::WaitSignal()
    : m_event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (!m_event.IsOpen())
        throw std::system_error(errno, std::generic_category(), "eventfd");
}

void WaitSignal::Raise()
{
    m_raised = true;
    ::eventfd_write(m_event.Number(), 1);
}

void WaitSignal::Reset()
{
    m_raised = false;
    eventfd_t count = 0;
    ::eventfd_read(m_event.Number(), &count);
}

bool WaitSignal::WaitUntil(Deadline deadline) const
{
    return WaitUntilReady(m_event, Readiness::ToRead, {deadline});
}

std::uint64_t WaitsBegun()
{
    return t_waitsBegun;
}

namespace {

/// A wait of a thread of its own. Apart, so that a task that waits keeps none of its frame on its stack.
[[gnu::noinline]] bool WaitInThread(const Descriptor& descriptor, Readiness readiness, const WaitLimit& limit)
{
    const short events = readiness == Readiness::ToRead ? POLLIN : POLLOUT;
    pollfd watched[] = {{descriptor.Number(), events, 0}, Watch(limit.stop), Watch(limit.wake)};
    for (;;) {
        const timespec left = TimeLeft(limit.deadline);
        const int ready =
            ::ppoll(watched, std::size(watched), limit.deadline == kNever ? nullptr : &left, nullptr);
        if (ready >= 0 || errno != EINTR)
            return ready > 0 && watched[0].revents != 0 && watched[1].revents == 0;
    }
}

}  // namespace

bool WaitUntilReady(const Descriptor& descriptor, Readiness readiness, const WaitLimit& limit)
{
    ++t_waitsBegun;
    if (bool isReady = false; WaitInTask(descriptor, readiness, limit, isReady))
        return isReady;
    return WaitInThread(descriptor, readiness, limit);
}

}  // namespace vexo
