#pragma once

#include "core/net/modbus/frame_reader.h"
#include "core/platform/streams/byte_stream.h"

namespace vexo {

/// A client or a controller on a real loopback connection. Its calls wait, and need no event loop.
class Peer
{
public:
    explicit Peer(int port);
    explicit Peer(ByteStream stream);
    /// A controller that has made its address known by an upload.
    static Peer DialIn(int port, std::uint8_t address);
    /// A connection from another loopback address than the one that the system would choose.
    static Peer From(const char* localAddress, int port);

    bool IsOpen() const { return m_stream.IsOpen(); }
    void Send(const modbus::Frame& frame) { Write(modbus::Encode(modbus::Framing::Tcp, frame)); }
    void Write(QByteArrayView bytes);
    /// Nothing when the connection ends, nothing comes for a long time, or `stop` is raised.
    std::optional<modbus::Frame> Receive(const WaitSignal* stop = nullptr);
    /// The same, when it comes within `patience`.
    std::optional<modbus::Frame> ReceiveWithin(std::chrono::milliseconds patience);
    /// Answers each request with the request itself, until `Receive` gives nothing.
    void Echo(const WaitSignal& stop);
    void Reset() { m_stream.Abort("reset"); }
    /// Has the system keep about this much for it, so that a peer which does not read soon has its fill.
    void LimitReceiveBuffer(int bytes);

private:
    std::optional<modbus::Frame> Receive(const WaitLimit& limit);

    ByteStream m_stream;
    modbus::FrameReader m_reader{modbus::Framing::Tcp, modbus::Direction::Replies};
};

/// A loopback port that was free a moment ago, and that no connecting socket is given meanwhile.
int FreePort();

}  // namespace vexo
