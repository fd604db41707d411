#include "services/comm/poll_schedule.h"

#include <algorithm>

namespace vexo::comm {

using namespace std::chrono_literals;

namespace {

constexpr int kFailureLimit = 2;
constexpr int kMaxDoublings = 3;
constexpr auto kFirstBackoff = 250ms;

bool IsPeriodic(const Device& device)
{
    return device.settings.period > 0ms;
}

bool IsSilent(const Device& device)
{
    return device.silences >= kFailureLimit;
}

bool IsFailing(const Poll& poll)
{
    return poll.failures >= kFailureLimit;
}

bool DeliversEverything(const Device& device)
{
    return !device.hasUnreadableBlock && std::ranges::all_of(device.polls, &Poll::hasValues);
}

/// The next time on the poll's own grid, so that neither delays nor missed turns add up.
Deadline NextDue(const Poll& poll, std::chrono::milliseconds period, Deadline now)
{
    return poll.due + ((now - poll.due) / period + 1) * period;
}

}  // namespace

PollSchedule::PollSchedule(StateHandler onStateChange)
    : m_onStateChange(std::move(onStateChange))
{}

Device& PollSchedule::DeviceFor(const DeviceSettings& settings)
{
    const auto found = std::ranges::find_if(m_devices, [&settings](const Device& device) {
        return device.settings.linkText == settings.linkText;
    });
    if (found != m_devices.end())
        return *found;
    if (settings.line.timeout > m_creditLimit) {
        m_creditLimit = settings.line.timeout;
        m_credit = m_creditLimit;
    }
    // Stations in the order of their addresses, as neighbours on a cable often fail together.
    const auto before = std::ranges::find_if(
        m_devices, [&settings](const Device& device) { return device.settings.station > settings.station; });
    return *m_devices.insert(before, Device{settings});
}

PollSchedule::Turn PollSchedule::Next(Deadline now)
{
    Account(now, false);
    if (std::ranges::none_of(m_devices, &Device::silences)) {
        m_troubleSince.reset();
    }
    FindWhoMayJoin();
    const bool hasAnsweringDevice =
        std::ranges::any_of(m_devices, [](const Device& d) { return !d.silences; });
    Turn readBack;
    Turn periodic;
    Turn fastest;
    Deadline nextAt = kNever;
    int periodicCount = 0;
    for (Device& device : m_devices) {
        const bool mayAsk = !hasAnsweringDevice || MayAsk(device);
        for (Poll& poll : device.polls) {
            periodicCount += IsPeriodic(device);
            Deadline readyAt = ReadyAt(device, poll);
            // Idle time earns half its length.
            if (readyAt <= now && !mayAsk)
                readyAt = now + 2 * (device.settings.line.timeout - m_credit);
            if (readyAt > now)
                nextAt = std::min(nextAt, readyAt);
            else if (poll.isReadBack && !readBack.poll)
                readBack = {&device, &poll};
            else if (IsPeriodic(device) && (!periodic.poll || poll.due < periodic.poll->due))
                periodic = {&device, &poll};
            else if (!IsPeriodic(device) && (!fastest.poll || poll.ticket < fastest.poll->ticket))
                fastest = {&device, &poll};
        }
    }
    // The operator waits for the value that a write has changed, and clicks again only once it shows.
    if (readBack.poll)
        return readBack;
    if (!periodic.poll && !fastest.poll)
        return {.nextAt = nextAt};
    return Choose(periodic, fastest, periodicCount);
}

void PollSchedule::NotePoll(Device& device, Poll& poll, const Outcome& outcome, Deadline now)
{
    const bool wasSilent = outcome.kind == Outcome::Kind::Silent;
    Account(now, wasSilent);
    poll.isReadBack = false;
    switch (outcome.kind) {
    case Outcome::Kind::Answered:
        NoteSignOfLife(device, now);
        poll.failures = 0;
        poll.hasValues = true;
        if (IsPeriodic(device) && now >= poll.due)
            poll.due = NextDue(poll, device.settings.period, now);
        if (device.state != Device::State::Working && DeliversEverything(device))
            SetState(device, Device::State::Working, {});
        break;
    case Outcome::Kind::Refused:
    case Outcome::Kind::Silent:
        NotePollFailed(device, poll, outcome, now);
        break;
    case Outcome::Kind::LineDown:
        NoteLineDown(outcome.reason, now);
        break;
    case Outcome::Kind::NotSent:
        break;
    }
}

// A toggle sends the opposite of the value on the screen, so that value must follow a write before the
// operator can click again, even at a long period.
void PollSchedule::NoteCommand(Device& device, const Command& command, const Outcome& outcome, Deadline now)
{
    Account(now, outcome.kind == Outcome::Kind::Silent);
    if (outcome.kind == Outcome::Kind::Answered && command.ChangesDevice()) {
        for (Poll& poll : device.polls)
            poll.isReadBack = true;
    }
    if (outcome.kind == Outcome::Kind::Answered || outcome.kind == Outcome::Kind::Refused)
        NoteUpload(device, now);
    else if (outcome.kind != Outcome::Kind::NotSent && device.polls.empty())
        Fail(device, outcome.reason, now);
}

// A device that is polled works only once its polls have brought values.
void PollSchedule::NoteUpload(Device& device, Deadline now)
{
    NoteSignOfLife(device, now);
    if (device.polls.empty() && !device.hasUnreadableBlock)
        SetState(device, Device::State::Working, {});
}

void PollSchedule::NoteUnreadableBlock(Device& device)
{
    device.hasUnreadableBlock = true;
    SetState(device, Device::State::Failed, QStringLiteral("A block cannot be read"));
}

void PollSchedule::NoteLineDown(const QString& reason, Deadline now)
{
    for (Device& device : m_devices) {
        if (device.polls.empty() && device.state == Device::State::Unknown)
            continue;
        device.silences = std::clamp(device.silences + 1, kFailureLimit, kFailureLimit + kMaxDoublings);
        device.retryAt = now + Backoff(device, device.silences, false);
        Fail(device, reason, now);
    }
}

Deadline PollSchedule::ReadyAt(const Device& device, const Poll& poll) const
{
    if (IsSilent(device))
        return std::max(poll.due, device.retryAt);
    return poll.isReadBack ? Deadline{} : poll.due;
}

void PollSchedule::Account(Deadline now, bool wasSilent)
{
    const WaitClock::duration spent = std::max(now - m_accountedUntil, WaitClock::duration::zero());
    m_accountedUntil = std::max(m_accountedUntil, now);
    m_credit = std::clamp(wasSilent ? m_credit - spent : m_credit + spent / 2, -m_creditLimit, m_creditLimit);
    if (wasSilent && !m_troubleSince)
        m_troubleSince = now;
}

bool PollSchedule::CanAfford(const Device& device) const
{
    return m_credit >= device.settings.line.timeout;
}

bool PollSchedule::HasAnsweredInTrouble(const Device& device) const
{
    return !m_troubleSince || device.heardAt > *m_troubleSince;
}

void PollSchedule::FindWhoMayJoin()
{
    m_mayJoin.clear();
    if (!m_troubleSince)
        return;
    const std::vector<const Device*> devices = [this] {
        std::vector<const Device*> all;
        for (const Device& device : m_devices)
            all.push_back(&device);
        return all;
    }();
    const auto isConfirmed = [&](std::size_t i) {
        return i < devices.size() && !devices[i]->silences && HasAnsweredInTrouble(*devices[i]);
    };
    const bool hasConfirmed = std::ranges::any_of(
        devices, [&](const Device* d) { return !d->silences && HasAnsweredInTrouble(*d); });
    // Without any, the one farthest from the silent stations starts.
    const Device* farthest = nullptr;
    std::size_t farthestDistance = 0;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i]->silences || isConfirmed(i))
            continue;
        if (hasConfirmed) {
            if ((i > 0 && isConfirmed(i - 1)) || isConfirmed(i + 1))
                m_mayJoin.push_back(devices[i]);
            continue;
        }
        std::size_t distance = devices.size();
        for (std::size_t j = 0; j < devices.size(); ++j) {
            if (devices[j]->silences)
                distance = std::min(distance, i > j ? i - j : j - i);
        }
        if (!farthest || distance > farthestDistance) {
            farthest = devices[i];
            farthestDistance = distance;
        }
    }
    if (farthest)
        m_mayJoin.push_back(farthest);
}

bool PollSchedule::MayAsk(const Device& device) const
{
    if (CanAfford(device))
        return true;
    return !device.silences &&
           (HasAnsweredInTrouble(device) || std::ranges::find(m_mayJoin, &device) != m_mayJoin.end());
}

// Periods come first; but when they alone fill the line, the other devices still get one turn in each round.
PollSchedule::Turn PollSchedule::Choose(const Turn& periodic, const Turn& fastest, int periodicCount)
{
    if (periodic.poll && (!fastest.poll || m_periodicInARow < periodicCount)) {
        m_periodicInARow = fastest.poll ? m_periodicInARow + 1 : 0;
        return periodic;
    }
    m_periodicInARow = 0;
    m_currentTicket = std::max(m_currentTicket, fastest.poll->ticket);
    fastest.poll->ticket = m_currentTicket + (1 << fastest.poll->command.priority);
    return fastest;
}

void PollSchedule::NotePollFailed(Device& device, Poll& poll, const Outcome& outcome, Deadline now)
{
    const bool wasSilent = outcome.kind == Outcome::Kind::Silent;
    const bool holdsUpLine = wasSilent && HasWorkingNeighbour(device);
    if (wasSilent) {
        device.silences = std::min(device.silences + 1, kFailureLimit + kMaxDoublings);
        device.retryAt = now + Backoff(device, device.silences, holdsUpLine);
    } else {
        NoteSignOfLife(device, now);
    }
    poll.failures = std::min(poll.failures + 1, kFailureLimit + kMaxDoublings);
    poll.due = now + Backoff(device, poll.failures, holdsUpLine);

    if (IsFailing(poll))
        poll.hasValues = false;
    if (IsFailing(poll) || IsSilent(device))
        Fail(device, outcome.reason, now);
}

void PollSchedule::NoteSignOfLife(Device& device, Deadline now)
{
    if (IsSilent(device)) {
        for (Poll& poll : device.polls)
            poll.due = now;
    }
    device.silences = 0;
    device.heardAt = now;
}

WaitClock::duration PollSchedule::Backoff(const Device& device, int failures, bool holdsUpLine) const
{
    if (failures < kFailureLimit)
        return {};
    const std::chrono::milliseconds first = holdsUpLine ? device.settings.line.timeout : kFirstBackoff;
    return first * (1 << (failures - kFailureLimit));
}

bool PollSchedule::HasWorkingNeighbour(const Device& device) const
{
    return std::ranges::any_of(m_devices, [&device](const Device& other) {
        return &other != &device &&
               (other.state == Device::State::Working || std::ranges::any_of(other.polls, &Poll::hasValues));
    });
}

void PollSchedule::Fail(Device& device, const QString& reason, Deadline now)
{
    // The news makes the application clear all values, so none may wait for the end of a long period.
    const bool isNews = device.state != Device::State::Failed;
    for (Poll& poll : device.polls) {
        if (isNews || IsSilent(device))
            poll.hasValues = false;
        if (isNews && poll.failures == 0)
            poll.due = now;
    }
    SetState(device, Device::State::Failed, reason);
}

void PollSchedule::SetState(Device& device, Device::State state, const QString& reason)
{
    if (std::exchange(device.state, state) != state)
        m_onStateChange(device, reason);
}

}  // namespace vexo::comm
