#pragma once

#include "services/comm/poll_schedule.h"
#include "services/comm/reporter.h"

#include <deque>
#include <mutex>

namespace vexo {
class FiberPool;
}

namespace vexo::comm {

/// The task that serves one line during a run: commands first, then the polls that are due. It runs in a
/// pool of a few threads, and its records wait in a queue of its own.
class Link
{
public:
    Link(const Endpoint& endpoint, OwedReplies& owed, Trace& trace, const WaitSignal& stop);
    /// The pool in which it runs must have ended first.
    ~Link() = default;

    /// Before `Start`. A device without polls keeps the line open for its uploads.
    void AddDevice(const DeviceSettings& settings, const std::vector<Command>& polls,
                   bool hasUnreadableBlock);
    void Start(FiberPool& pool);

    /// Queues a command to be sent once, ahead of the polls. False when too many are waiting.
    bool Submit(const DeviceSettings& device, Command command, QByteArray tag);

    RecordQueue& Records() { return m_records; }

private:
    struct Order {
        DeviceSettings device;
        Command command;
        QByteArray tag;
        SendWindow window;
    };

    void Run();
    void Step();
    /// Carries out the oldest order that waits, if any. Apart from the polls, whose waits keep this frame on
    /// the stack of the line's task while an order is rarely there.
    bool CarryOutOrder();
    std::optional<Order> TakeOrder();
    void CarryOut(const Order& order);
    void CarryOut(Device& device, Poll& poll);
    Outcome Exchange(const Command& command, const LineSettings& settings, const SendWindow& window);
    /// Its requests one after another, their payloads joined, until one is not answered.
    Outcome ExchangeEach(const Command& command, const LineSettings& settings, const SendWindow& window);
    void Idle(Deadline until);
    void TakeUpload(const modbus::Frame& frame);

    RecordQueue m_records;
    Reporter m_reporter;
    const WaitSignal& m_stop;
    WaitSignal m_wake;
    std::mutex m_ordersMutex;
    std::deque<Order> m_orders;

    // Once it runs, these belong to the thread.
    Line m_line;
    PollSchedule m_schedule;
    Deadline m_nextReopen = {};
    bool m_isStarted = false;
};

}  // namespace vexo::comm
