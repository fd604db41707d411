#pragma once

#include "core/platform/streams/wait_signal.h"
#include "examples/simulator/faults.h"
#include "examples/simulator/simulated_controller.h"

#include <deque>
#include <functional>
#include <future>
#include <list>
#include <set>

namespace vexo {

class ByteStream;

/// Simulated controllers on a line: it listens on TCP, sits on a serial line or dials in to a relay.
/// It runs on threads of its own until it is destroyed, and any thread may use it.
class Simulator
{
public:
    using Observer = std::function<void(const modbus::Frame& request)>;

    explicit Simulator(modbus::Framing framing = modbus::Framing::Tcp, std::uint8_t station = 1);
    ~Simulator();

    SimulatedController& Controller() { return Controller(m_station); }
    /// Puts a further controller on the line when there is none with this address. Others stay silent.
    SimulatedController& Controller(std::uint8_t station);

    /// Returns the port, which the system chooses for 0; or 0 when it cannot be bound.
    std::uint16_t Listen(std::uint16_t port = 0, const QString& address = QStringLiteral("127.0.0.1"));
    /// Returns the path of a new serial device that leads here; empty on failure.
    QString OpenSerialDevice();
    /// Answers on a serial device that exists already, such as one end of a pair that socat made.
    bool ServeSerialDevice(const QString& path);
    /// Connects to a relay's controller port, and again whenever the connection is lost.
    void DialIn(const QString& host, std::uint16_t port);
    int ConnectionCount() const;

    /// Sends a frame unasked on every connection; see `UploadFrame`.
    void Send(const modbus::Frame& frame);

    /// Spoils the next replies, after those that were ordered before.
    void InjectFault(Fault fault, int replies = 1);
    bool HasPendingFaults() const;
    /// Each request is carried out at once, but its reply goes out this much later, as from a busy controller
    /// behind a slow radio link. One request at a time is served on a connection.
    void SetReplyPause(std::chrono::milliseconds pause);
    /// Without power, connections are reset and nothing is answered. The port and the memory are kept.
    void SetPowered(bool powered);
    /// A silent station hears requests and answers none, as when its own supply or its branch of the line
    /// fails.
    void SetSilent(std::uint8_t station, bool silent);
    /// Tells of each request that arrives with the power on. The observer runs on the simulator's threads,
    /// one call at a time, and must not call the simulator.
    void Observe(Observer observer);

private:
    struct Connection;

    void Spawn(std::function<void()> work);
    void Serve(ByteStream& stream, bool isSerial);
    void Respond(Connection& connection, const modbus::Frame& request);
    Fault TakeFault();

    const modbus::Framing m_framing;
    const std::uint8_t m_station;
    WaitSignal m_stop;
    std::atomic<bool> m_powered = true;

    mutable std::mutex m_mutex;
    std::map<std::uint8_t, SimulatedController> m_controllers;
    std::set<std::uint8_t> m_silentStations;
    std::list<Connection*> m_connections;
    std::deque<Fault> m_faults;
    std::chrono::milliseconds m_replyPause{0};
    Observer m_observer;
    std::list<std::future<void>> m_threads;
};

}  // namespace vexo
