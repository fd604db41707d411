#pragma once

#include "core/platform/streams/serial_stream.h"
#include "examples/simulator/simulated_controller.h"

#include <functional>
#include <set>
#include <thread>

namespace vexo {

/// Stations on one line that answer with real frames and say more than they were asked, as some devices and
/// converters do: the same reply again, a frame in another station's name, or the echo of a write to come.
class ChattyStations
{
public:
    /// What follows a reply unasked, if anything.
    using Afterword =
        std::function<std::optional<modbus::Frame>(const modbus::Frame& request, const modbus::Frame& reply)>;

    explicit ChattyStations(modbus::Framing framing);
    ~ChattyStations();

    /// Adds the station to the line when it is not there yet.
    SimulatedController& Controller(std::uint8_t station);
    /// The station neither carries out a write nor answers it.
    void IgnoreWrites(std::uint8_t station);

    /// How the line hands back what the master sends, as a two-wire adapter whose receiver stays on while it
    /// sends does: ahead of any reply, in the pieces in which it arrives, or one byte at a time with a pause.
    enum class Echo { None, AsItArrives, ByteByByte };
    void SetEcho(Echo echo) { m_echo = echo; }
    /// From now on an afterword follows each reply `pause` after it. It is left out when it could no longer
    /// go out within `latest` of the reply, by which time the master may have sent its next request.
    void SetAfterword(Afterword afterword, std::chrono::microseconds pause, std::chrono::microseconds latest);
    int AfterwordsSaid() const { return m_said; }
    int AfterwordsLeftOut() const { return m_leftOut; }
    /// Of those said, the ones that reached the line later than `latest` after their reply, when a loaded
    /// machine held this thread up: the master may have sent its next request before them.
    int AfterwordsLate() const { return m_late; }

    /// Returns the path of a new pseudo-terminal, whose other end the stations serve.
    QString OpenSerialDevice();
    /// Serves a serial device that exists already, such as one end of a pair that socat made.
    bool ServeSerialDevice(const QString& path);
    /// Serves one TCP connection at a time; returns the port.
    std::uint16_t Listen();

    /// Puts a frame on the line now, and returns once the other end has received it. Only on a line of
    /// `OpenSerialDevice` or `Listen`, once the master is connected.
    void Say(const modbus::Frame& frame);

private:
    void Serve(ByteStream& stream);
    void Respond(ByteStream& stream, const modbus::Frame& request);
    void EchoBack(ByteStream& stream, QByteArrayView heard);
    bool IsReceived() const;

    const modbus::Framing m_framing;
    WaitSignal m_stop;
    mutable std::mutex m_mutex;
    std::map<std::uint8_t, SimulatedController> m_controllers;
    std::set<std::uint8_t> m_ignoringWrites;
    std::atomic<Echo> m_echo = Echo::None;
    Afterword m_afterword;
    std::chrono::microseconds m_pause{};
    std::chrono::microseconds m_latest{};
    std::atomic<int> m_said = 0;
    std::atomic<int> m_leftOut = 0;
    std::atomic<int> m_late = 0;
    PseudoTerminal m_terminal;
    /// The line being served, for `Say`; -1 while there is none.
    std::atomic<int> m_line = -1;
    std::thread m_thread;
};

}  // namespace vexo
