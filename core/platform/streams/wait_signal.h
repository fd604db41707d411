#pragma once

#include "core/platform/streams/descriptor.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace vexo {

/// Waits take real time, so they are not measured by the settable clock.
using WaitClock = std::chrono::steady_clock;
using Deadline = WaitClock::time_point;
inline constexpr Deadline kNever = Deadline::max();

/// Ends the waits of other threads. It stays raised until it is reset.
class WaitSignal
{
public:
    WaitSignal();

    void Raise();
    /// Reset first, then look for the work that the signal announces; otherwise a raise can be missed.
    void Reset();
    bool IsRaised() const { return m_raised; }
    /// False when the deadline came first.
    bool WaitUntil(Deadline deadline) const;

    const Descriptor& Handle() const { return m_event; }

private:
    Descriptor m_event;
    std::atomic<bool> m_raised = false;
};

/// What ends a wait early: its deadline, or one of two signals.
struct WaitLimit {
    Deadline deadline = kNever;
    const WaitSignal* stop = nullptr;
    const WaitSignal* wake = nullptr;
};

enum class Readiness { ToRead, ToWrite };

/// True when the descriptor is ready or has failed. With a closed descriptor it only waits out the limit.
bool WaitUntilReady(const Descriptor& descriptor, Readiness readiness, const WaitLimit& limit);

/// How many waits the calling thread has begun. While it stays the same, no other task of the thread has run
/// and the caller has not slept: only the caller's own work has taken time.
std::uint64_t WaitsBegun();

}  // namespace vexo
