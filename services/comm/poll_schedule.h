#pragma once

#include "services/comm/command.h"
#include "services/comm/line.h"
#include "services/comm/record_queue.h"

#include <list>
#include <optional>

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
    /// A write has changed the device since: the values are read again at once, off the poll's own grid.
    bool isReadBack = false;
    /// The bytes of the last reply that went to the records, and the round of the queue in which they did.
    QByteArray reported = {};
    std::uint64_t reportedInRound = 0;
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
    /// When it last answered anything.
    Deadline heardAt = {};
};

/// Decides which poll goes next on one line and which devices count as working. It neither waits nor sends.
///
/// A device works while every one of its blocks brings values: "OK" must never vouch for a missing one.
/// One failure is forgiven and the poll repeated. After the second the device has failed, and is asked less
/// and less often, the more so when its silence would hold up working neighbours.
///
/// The line's time is kept in an account: time that brings replies, or in which the line is idle, earns half
/// its length, and a request that gets no reply costs its whole wait. A device whose last request got no
/// reply, the forgiven one included, is asked only while the account can pay for one more of its time-outs,
/// so that silent devices take at most a third of the line's time from their first silence on. Every other
/// device is then a gamble as well, since neighbours on a cable often fall silent together (a cut branch, a
/// power supply). So while the account cannot pay, only the devices that have answered since the trouble
/// began go round, and those next to them by address join them; the first to be asked is the one farthest
/// from the silent ones.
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
    void NoteCommand(Device& device, const Command& command, const Outcome& outcome, Deadline now);
    void NoteUpload(Device& device, Deadline now);
    /// The device counts as failed for the whole run; its other blocks are polled all the same.
    void NoteUnreadableBlock(Device& device);
    void NoteLineDown(const QString& reason, Deadline now);

private:
    Deadline ReadyAt(const Device& device, const Poll& poll) const;
    /// Books the time since the last entry as well spent, or as lost to silence.
    void Account(Deadline now, bool wasSilent);
    bool CanAfford(const Device& device) const;
    bool HasAnsweredInTrouble(const Device& device) const;
    /// The devices that may join those that have answered in the trouble while silence cannot be paid: their
    /// neighbours by address, or the one farthest from the silent ones when none has answered yet.
    void FindWhoMayJoin();
    bool MayAsk(const Device& device) const;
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
    /// The account's bounds are the longest time-out on the line, either way.
    WaitClock::duration m_creditLimit = {};
    WaitClock::duration m_credit = {};
    Deadline m_accountedUntil = {};
    /// Since the first silence of a device that is still silent.
    std::optional<Deadline> m_troubleSince;
    std::vector<const Device*> m_mayJoin;
};

}  // namespace vexo::comm
