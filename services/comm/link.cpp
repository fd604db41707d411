#include "services/comm/link.h"

#include "core/platform/streams/fiber_pool.h"

namespace vexo::comm {

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kMaxWaitingOrders = 4096;
constexpr auto kReopenPause = 1s;
/// The application gives up on a command after 2 s. No reply to a command is awaited past this, so that there
/// is time left to hand the record over.
constexpr auto kAnswerWithin = 1900ms;
/// A command is sent only while its reply can be awaited this long, or for the device's whole time-out when
/// that is shorter. It is then never carried out after the operator has been told that it failed, unless the
/// controller did not answer in time.
constexpr std::chrono::milliseconds kLeastCommandWait = 1500ms;

}  // namespace

Link::Link(const Endpoint& endpoint, OwedReplies& owed, Trace& trace, const WaitSignal& stop)
    : m_reporter(m_records, trace)
    , m_stop(stop)
    , m_line(endpoint, owed, stop, [this](const modbus::Frame& frame) { TakeUpload(frame); })
    , m_schedule([this](const Device& device, const QString& reason) {
        m_reporter.Status(device.settings, device.state == Device::State::Working, reason);
    })
{
    m_line.TraceFramesTo(&trace);
}

void Link::AddDevice(const DeviceSettings& settings, const std::vector<Command>& polls,
                     bool hasUnreadableBlock)
{
    Device& device = m_schedule.DeviceFor(settings);
    for (const Command& command : polls)
        device.polls.push_back({command, WaitClock::now()});
    if (hasUnreadableBlock)
        m_schedule.NoteUnreadableBlock(device);
}

void Link::Start(FiberPool& pool)
{
    if (m_isStarted)
        return;
    pool.Run([this] { Run(); });
    m_isStarted = true;
}

bool Link::Submit(const DeviceSettings& device, Command command, QByteArray tag)
{
    // A command that has waited longer than a reply may take is stale, even when there would be time.
    const Deadline now = WaitClock::now();
    const SendWindow window = {now + device.line.timeout, now + kAnswerWithin, kLeastCommandWait};
    const std::scoped_lock lock(m_ordersMutex);
    if (m_orders.size() >= kMaxWaitingOrders)
        return false;
    m_orders.push_back({device, std::move(command), std::move(tag), window});
    m_wake.Raise();
    return true;
}

void Link::Run()
{
    while (!m_stop.IsRaised()) {
        try {
            Step();
        } catch (const std::exception& error) {
            // Out of memory or descriptors: the values stand still, which the operator must see.
            m_schedule.NoteLineDown(QString::fromLocal8Bit(error.what()), WaitClock::now());
            m_stop.WaitUntil(WaitClock::now() + kReopenPause);
        }
    }
}

void Link::Step()
{
    if (m_wake.IsRaised() && CarryOutOrder())
        return;
    const PollSchedule::Turn turn = m_schedule.Next(WaitClock::now());
    if (turn.poll)
        CarryOut(*turn.device, *turn.poll);
    else
        Idle(turn.nextAt);
}

[[gnu::noinline]] bool Link::CarryOutOrder()
{
    const auto order = TakeOrder();
    if (order)
        CarryOut(*order);
    return order.has_value();
}

std::optional<Link::Order> Link::TakeOrder()
{
    // Raised with each order that comes; one that comes while this looks is taken at the next step.
    if (!m_wake.IsRaised())
        return std::nullopt;
    const std::scoped_lock lock(m_ordersMutex);
    if (m_orders.empty())
        return std::nullopt;
    Order order = std::move(m_orders.front());
    m_orders.pop_front();
    if (m_orders.empty())
        m_wake.Reset();
    return order;
}

void Link::CarryOut(const Order& order)
{
    Device& device = m_schedule.DeviceFor(order.device);
    const Outcome outcome = Exchange(order.command, device.settings.line, order.window);
    if (outcome.kind == Outcome::Kind::Silent && order.command.ChangesDevice())
        m_line.DiscardUnsent();
    m_reporter.CommandEnded(device.settings, order.command, order.tag, outcome);
    m_schedule.NoteCommand(device, order.command, outcome, WaitClock::now());
}

void Link::CarryOut(Device& device, Poll& poll)
{
    const Outcome outcome = Exchange(poll.command, device.settings.line, {});
    if (m_stop.IsRaised())
        return;
    // The values go first, so that "OK" never arrives ahead of them.
    if (outcome.kind == Outcome::Kind::Answered)
        m_reporter.Values(device.settings, poll, outcome.payload);
    else if (poll.failures == 0 && outcome.kind != Outcome::Kind::LineDown)
        m_reporter.Note(device.settings.linkText, poll.command.text, outcome.reason);
    m_schedule.NotePoll(device, poll, outcome, WaitClock::now());
}

Outcome Link::Exchange(const Command& command, const LineSettings& settings, const SendWindow& window)
{
    // A poll waits for its reply with every frame of these calls on its task's stack: one request goes
    // straight on.
    if (command.requests.size() == 1)
        return m_line.Exchange(command.requests.front(), settings, window);
    return ExchangeEach(command, settings, window);
}

[[gnu::noinline]] Outcome Link::ExchangeEach(const Command& command, const LineSettings& settings,
                                             const SendWindow& window)
{
    Outcome joined;
    for (const modbus::Frame& request : command.requests) {
        Outcome outcome = m_line.Exchange(request, settings, window);
        if (outcome.kind != Outcome::Kind::Answered)
            return outcome;
        if (joined.payload.isEmpty())
            joined.payload = std::move(outcome.payload);
        else
            joined.payload += outcome.payload;
    }
    return joined;
}

// The line is kept open between polls: uploads need it, and its loss shows before a long period is over.
void Link::Idle(Deadline until)
{
    if (m_line.IsOpen() || m_schedule.Devices().empty()) {
        m_line.Listen(until, m_wake);
    } else if (WaitClock::now() < m_nextReopen) {
        m_line.Listen(std::min(until, m_nextReopen), m_wake);
    } else {
        if (!m_line.Prepare(m_schedule.Devices().front().settings.line) && !m_stop.IsRaised())
            m_schedule.NoteLineDown(m_line.CloseReason(), WaitClock::now());
        m_nextReopen = WaitClock::now() + kReopenPause;
    }
}

void Link::TakeUpload(const modbus::Frame& frame)
{
    const Device* sender = &m_schedule.Devices().front();
    for (Device& device : m_schedule.Devices()) {
        if (device.settings.station == frame.station) {
            m_schedule.NoteUpload(device, WaitClock::now());
            sender = &device;
        }
    }
    m_reporter.Upload(sender->settings, frame);
}

}  // namespace vexo::comm
