#include "examples/simulator/simulator.h"

#include "core/net/modbus/frame_reader.h"
#include "core/platform/streams/serial_stream.h"
#include "core/platform/streams/tcp_stream.h"

namespace vexo {

using namespace modbus;
using namespace std::chrono_literals;

namespace {

constexpr auto kPauseBetweenPieces = 1ms;
constexpr auto kConnectTimeout = 3s;
constexpr auto kRedialPause = 200ms;

}  // namespace

/// One open line, as long as its thread serves it.
struct Simulator::Connection {
    ByteStream& stream;
    bool isSerial = false;
    QByteArray lateReply = {};
    WaitSignal wake = {};
    // Set by other threads, under the simulator's mutex.
    QByteArray outbox = {};
    bool lostPower = false;

    void Reset()
    {
        if (!isSerial)
            stream.Abort(QStringLiteral("Reset"));
    }
};

Simulator::Simulator(Framing framing, std::uint8_t station)
    : m_framing(framing)
    , m_station(station)
{
    m_controllers.try_emplace(station);
}

Simulator::~Simulator()
{
    std::unique_lock lock(m_mutex);
    m_stop.Raise();
    const auto threads = std::move(m_threads);
    lock.unlock();
    for (const auto& thread : threads)
        thread.wait();
}

SimulatedController& Simulator::Controller(std::uint8_t station)
{
    const std::scoped_lock lock(m_mutex);
    return m_controllers[station];
}

std::uint16_t Simulator::Listen(std::uint16_t port, const QString& address)
{
    const auto listener = std::make_shared<TcpListener>(address, port);
    if (listener->Port() == 0)
        return 0;
    Spawn([this, listener] {
        while (!m_stop.IsRaised()) {
            const auto stream = std::make_shared<ByteStream>(listener->Accept({kNever, &m_stop}));
            if (stream->IsOpen())
                Spawn([this, stream] { Serve(*stream, false); });
        }
    });
    return listener->Port();
}

QString Simulator::OpenSerialDevice()
{
    const auto terminal = std::make_shared<PseudoTerminal>(OpenPseudoTerminal());
    Spawn([this, terminal] { Serve(terminal->stream, true); });
    return terminal->path;
}

bool Simulator::ServeSerialDevice(const QString& path)
{
    constexpr int kBaudRate = 115200;
    const auto stream = std::make_shared<ByteStream>(OpenSerial(path, kBaudRate));
    if (!stream->IsOpen())
        return false;
    Spawn([this, stream] { Serve(*stream, true); });
    return true;
}

void Simulator::DialIn(const QString& host, std::uint16_t port)
{
    Spawn([this, host, port] {
        TcpConnector connector(host, port);
        do {
            if (m_powered) {
                ByteStream stream = connector.Connect({WaitClock::now() + kConnectTimeout, &m_stop});
                Serve(stream, false);
            }
        } while (!m_stop.WaitUntil(WaitClock::now() + kRedialPause));
    });
}

int Simulator::ConnectionCount() const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(m_connections.size());
}

void Simulator::Send(const Frame& frame)
{
    const std::scoped_lock lock(m_mutex);
    for (Connection* connection : m_connections) {
        connection->outbox += Encode(m_framing, frame);
        connection->wake.Raise();
    }
}

void Simulator::InjectFault(Fault fault, int replies)
{
    const std::scoped_lock lock(m_mutex);
    m_faults.insert(m_faults.end(), static_cast<std::size_t>(replies), fault);
}

bool Simulator::HasPendingFaults() const
{
    const std::scoped_lock lock(m_mutex);
    return !m_faults.empty();
}

void Simulator::SetReplyPause(std::chrono::milliseconds pause)
{
    const std::scoped_lock lock(m_mutex);
    m_replyPause = pause;
}

void Simulator::SetPowered(bool powered)
{
    const std::scoped_lock lock(m_mutex);
    m_powered = powered;
    for (Connection* connection : m_connections) {
        connection->lostPower |= !powered;
        connection->wake.Raise();
    }
}

void Simulator::SetSilent(std::uint8_t station, bool silent)
{
    const std::scoped_lock lock(m_mutex);
    if (silent)
        m_silentStations.insert(station);
    else
        m_silentStations.erase(station);
}

void Simulator::Observe(Observer observer)
{
    const std::scoped_lock lock(m_mutex);
    m_observer = std::move(observer);
}

void Simulator::Spawn(std::function<void()> work)
{
    const std::scoped_lock lock(m_mutex);
    if (m_stop.IsRaised())
        return;
    m_threads.remove_if([](const auto& thread) { return thread.wait_for(0s) == std::future_status::ready; });
    m_threads.push_back(std::async(std::launch::async, std::move(work)));
}

void Simulator::Serve(ByteStream& stream, bool isSerial)
{
    if (!stream.IsOpen())
        return;
    Connection connection{stream, isSerial};
    FrameReader reader(m_framing, Direction::Requests);
    std::unique_lock lock(m_mutex);
    connection.lostPower = !m_powered;
    m_connections.push_back(&connection);

    while (stream.IsOpen() && !m_stop.IsRaised()) {
        connection.wake.Reset();
        if (std::exchange(connection.lostPower, false))
            connection.Reset();
        const QByteArray unasked = std::exchange(connection.outbox, {});
        lock.unlock();

        stream.Write(unasked, {kNever, &m_stop});
        reader.Append(stream.Read({kNever, &m_stop, &connection.wake}));
        while (const auto request = reader.Next())
            Respond(connection, *request);
        lock.lock();
    }
    m_connections.remove(&connection);
    stream = {};
}

void Simulator::Respond(Connection& connection, const Frame& request)
{
    std::unique_lock lock(m_mutex);
    if (!m_powered)
        return;
    if (m_observer)
        m_observer(request);

    // A relay asks any station for its address; its upload frames are acknowledgements and need no answer.
    const bool asksAddress = request.function == Function::ConfirmAddress;
    const auto controller = m_controllers.find(asksAddress ? m_station : request.station);
    if (controller == m_controllers.end() || request.function == Function::Upload ||
        m_silentStations.contains(controller->first))
        return;
    const Fault fault = TakeFault();
    const auto pause = m_replyPause;
    lock.unlock();

    Frame reply;
    if (fault == Fault::Refusal)
        reply = ExceptionReply(request, ExceptionCode::DeviceFailure);
    else if (asksAddress)
        reply = ReplyTo(request, Counted(QByteArray(1, static_cast<char>(m_station))));
    else
        reply = controller->second.Answer(request);
    reply.station = controller->first;
    m_stop.WaitUntil(WaitClock::now() + pause);

    connection.stream.Write(std::exchange(connection.lateReply, {}), {kNever, &m_stop});
    if (fault == Fault::Late)
        connection.lateReply = Encode(m_framing, reply);
    if (fault == Fault::Reset)
        connection.Reset();
    for (const QByteArray& piece : SpoiledReply(fault, m_framing, reply)) {
        if (fault == Fault::Pieces)
            m_stop.WaitUntil(WaitClock::now() + kPauseBetweenPieces);
        connection.stream.Write(piece, {kNever, &m_stop});
    }
}

Fault Simulator::TakeFault()
{
    if (m_faults.empty())
        return Fault::None;
    const Fault fault = m_faults.front();
    m_faults.pop_front();
    return fault;
}

}  // namespace vexo
