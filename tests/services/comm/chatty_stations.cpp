#include "tests/services/comm/chatty_stations.h"

#include "core/net/modbus/frame_reader.h"
#include "core/platform/streams/tcp_stream.h"
#include "tests/support/test_support.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vexo {

using namespace modbus;

ChattyStations::ChattyStations(Framing framing)
    : m_framing(framing)
{}

ChattyStations::~ChattyStations()
{
    m_stop.Raise();
    if (m_thread.joinable())
        m_thread.join();
}

SimulatedController& ChattyStations::Controller(std::uint8_t station)
{
    const std::scoped_lock lock(m_mutex);
    return m_controllers[station];
}

void ChattyStations::IgnoreWrites(std::uint8_t station)
{
    const std::scoped_lock lock(m_mutex);
    m_ignoringWrites.insert(station);
}

void ChattyStations::SetAfterword(Afterword afterword, std::chrono::microseconds pause,
                                  std::chrono::microseconds latest)
{
    const std::scoped_lock lock(m_mutex);
    m_afterword = std::move(afterword);
    m_pause = pause;
    m_latest = latest;
}

QString ChattyStations::OpenSerialDevice()
{
    m_terminal = OpenPseudoTerminal();
    m_thread = std::thread([this] { Serve(m_terminal.stream); });
    return m_terminal.path;
}

bool ChattyStations::ServeSerialDevice(const QString& path)
{
    constexpr int kBaudRate = 19200;
    auto stream = std::make_shared<ByteStream>(OpenSerial(path, kBaudRate));
    if (!stream->IsOpen())
        return false;
    m_thread = std::thread([this, stream] { Serve(*stream); });
    return true;
}

std::uint16_t ChattyStations::Listen()
{
    auto listener = std::make_shared<TcpListener>("127.0.0.1", 0);
    m_thread = std::thread([this, listener] {
        while (!m_stop.IsRaised()) {
            ByteStream connection = listener->Accept({kNever, &m_stop});
            Serve(connection);
        }
    });
    return listener->Port();
}

void ChattyStations::Say(const Frame& frame)
{
    ASSERT_TRUE(WaitFor([this] { return m_line >= 0; }));
    const QByteArray bytes = Encode(m_framing, frame);
    ASSERT_EQ(::write(m_line, bytes.data(), static_cast<std::size_t>(bytes.size())), bytes.size());
    ASSERT_TRUE(WaitFor([this] { return IsReceived(); }));
}

// A pseudo-terminal's other end holds what it has received until it is read; a TCP connection counts what
// the other end has not acknowledged yet.
bool ChattyStations::IsReceived() const
{
    int count = 0;
    if (m_terminal.device.IsOpen())
        return ::ioctl(m_terminal.device.Number(), FIONREAD, &count) == 0 && count > 0;
    return ::ioctl(m_line, SIOCOUTQ, &count) == 0 && count == 0;
}

void ChattyStations::Serve(ByteStream& stream)
{
    FrameReader reader(m_framing, Direction::Requests);
    m_line = stream.Handle().Number();
    while (stream.IsOpen() && !m_stop.IsRaised()) {
        const QByteArray heard = stream.Read({kNever, &m_stop});
        EchoBack(stream, heard);
        reader.Append(heard);
        while (const auto request = reader.Next())
            Respond(stream, *request);
    }
    m_line = -1;
}

void ChattyStations::EchoBack(ByteStream& stream, QByteArrayView heard)
{
    switch (m_echo.load()) {
    case Echo::None:
        return;
    case Echo::AsItArrives:
        stream.Write(heard, {kNever, &m_stop});
        return;
    case Echo::ByteByByte:
        for (const char byte : heard) {
            stream.Write(QByteArrayView(&byte, 1), {kNever, &m_stop});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return;
    }
}

void ChattyStations::Respond(ByteStream& stream, const Frame& request)
{
    std::unique_lock lock(m_mutex);
    const auto controller = m_controllers.find(request.station);
    constexpr Function kWrites[] = {Function::WriteCoil, Function::WriteRegister, Function::WriteCoils,
                                    Function::WriteRegisters};
    const bool isWrite = std::ranges::find(kWrites, request.function) != std::end(kWrites);
    if (controller == m_controllers.end() || (isWrite && m_ignoringWrites.contains(request.station)))
        return;
    Frame reply = controller->second.Answer(request);
    reply.station = request.station;
    const auto afterword = m_afterword ? m_afterword(request, reply) : std::nullopt;
    const auto pause = m_pause;
    const auto latest = m_latest;
    lock.unlock();

    const Deadline repliedAt = WaitClock::now();
    stream.Write(Encode(m_framing, reply), {kNever, &m_stop});
    if (!afterword)
        return;
    std::this_thread::sleep_until(repliedAt + pause);
    if (WaitClock::now() > repliedAt + latest) {
        ++m_leftOut;
        return;
    }
    stream.Write(Encode(m_framing, *afterword), {kNever, &m_stop});
    ++m_said;
    // A thread held up between the look at the clock and the write may have said it too late after all.
    if (WaitClock::now() > repliedAt + latest)
        ++m_late;
}

}  // namespace vexo
