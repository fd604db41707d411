#pragma once

#include "services/comm/command.h"
#include "services/comm/line.h"

#include <list>

namespace vexo::comm {

/// How one device is reached and how often it is asked.
struct DeviceSettings {
    QByteArray linkText;
    std::uint8_t station = 0;
    LineSettings line;
    /// Zero for the fastest speed.
    std::chrono::milliseconds period{0};
};

/// One cyclic read.
struct Poll {
    Command command;
    Deadline due = {};
    /// At the fastest speed, the poll with the lowest ticket goes next.
    std::int64_t ticket = 0;
    int failures = 0;
    /// The application shows values that this poll delivered and still renews.
    bool hasValues = false;
};

/// A device during a run.
struct Device {
    enum class State { Unknown, Working, Failed };

    DeviceSettings settings;
    std::vector<Poll> polls = {};
    /// The application has asked for a block that cannot be polled.
    bool hasUnreadableBlock = false;
    State state = State::Unknown;
    int silences = 0;
    Deadline retryAt = {};
};

/// Decides which poll goes next on one line and which devices count as working. It neither waits nor sends.
///
/// A device works while every one of its blocks brings values: "OK" must never vouch for a missing one.
/// One failure is forgiven and the poll repeated. After the second the device has failed, and is asked less
/// and less often, the more so when its silence would hold up working neighbours.
class PollSchedule
{
public:
    using StateHandler = std::function<void(const Device&, const QString& reason)>;

    /// The poll to carry out now; or none, and when to ask again.
    struct Turn {
        Device* device = nullptr;
        Poll* poll = nullptr;
        Deadline nextAt = kNever;
    };

    explicit PollSchedule(StateHandler onStateChange);

    /// The device with this link text, added if it is new. It stays where it is.
    Device& DeviceFor(const DeviceSettings& settings);
    std::list<Device>& Devices() { return m_devices; }

    Turn Next(Deadline now);

    void NotePoll(Device& device, Poll& poll, const Outcome& outcome, Deadline now);
    void NoteCommand(Device& device, const Outcome& outcome, Deadline now);
    void NoteUpload(Device& device, Deadline now);
    /// The device counts as failed for the whole run; its other blocks are polled all the same.
    void NoteUnreadableBlock(Device& device);
    void NoteLineDown(const QString& reason, Deadline now);

private:
    Deadline ReadyAt(const Device& device, const Poll& poll) const;
    Turn Choose(const Turn& periodic, const Turn& fastest, int periodicCount);
    void NotePollFailed(Device& device, Poll& poll, const Outcome& outcome, Deadline now);
    void NoteSignOfLife(Device& device, Deadline now);
    WaitClock::duration Backoff(const Device& device, int failures, bool holdsUpLine) const;
    bool HasWorkingNeighbour(const Device& device) const;
    void Fail(Device& device, const QString& reason, Deadline now);
    void SetState(Device& device, Device::State state, const QString& reason);

    StateHandler m_onStateChange;
    std::list<Device> m_devices;
    std::int64_t m_currentTicket = 0;
    int m_periodicInARow = 0;
    /// No silent device is retried before this, so that several of them cannot take the line in turns.
    Deadline m_nextRetry = {};
};

}  // namespace vexo::comm
