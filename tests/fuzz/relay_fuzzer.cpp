#include "core/platform/clock.h"
#include "server/relay/trace_log.h"
#include "tests/server/recorded_link.h"

#include <cstdlib>

using namespace vexo;
using modbus::ByteAt;
using modbus::Framing;

namespace {

constexpr int kPeerCount = 4;  // two clients and two controllers

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void TryCodec(QByteArrayView bytes)
{
    const PlcRequest request{1, static_cast<double>(ByteAt(bytes, 0)), {bytes.begin() + 1, bytes.end()}};
    for (const Framing framing : {Framing::Rtu, Framing::Ascii, Framing::Tcp}) {
        CPlcFrameCodec codec(framing);
        const QByteArray built = codec.BuildRequest(request);
        Require(built.isEmpty() || codec.Code(built) == ByteAt(bytes, 0));
        Require(codec.ParseReply(bytes).payload.size() <= modbus::kMaxDataSize);
        Require(!(codec.CheckReply(bytes, built) && codec.IsRefusal(bytes, built)));
    }
}

void RequireDistinctAddresses(const RelayStatus& status)
{
    for (const int address : status.confirmedAddresses)
        Require(address != 0 && status.confirmedAddresses.count(address) == 1);
}

void RequireWholeFrames(const QByteArrayList& frames)
{
    for (const QByteArray& frame : frames) {
        Require(frame.size() >= modbus::kTcpHeaderSize + 2 && frame.size() <= CPlcFrameCodec::kMaxFrameSize);
        Require(frame.size() == modbus::kTcpHeaderSize + modbus::WordAt(frame, 4));
    }
}

}  // namespace

/// The input is a series of steps: a byte that chooses a peer and what it does, a count, and so many bytes.
/// Whatever the peers do, only whole frames go out, no two controllers have one address, and none has the
/// broadcast address.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArrayView input(data, static_cast<qsizetype>(size));
    if (!input.isEmpty())
        TryCodec(input);

    ManualClock clock;
    TraceLog log;
    Relay relay(log, true, RequireDistinctAddresses);
    std::array<std::shared_ptr<FarEnd>, kPeerCount> peers;
    while (input.size() >= 2) {
        const int index = ByteAt(input, 0) % kPeerCount;
        const int action = ByteAt(input, 0) / kPeerCount % 8;
        const QByteArray bytes =
            input.sliced(2, std::min<qsizetype>(ByteAt(input, 1), input.size() - 2)).toByteArray();
        input = input.sliced(2 + bytes.size());

        std::shared_ptr<FarEnd>& peer = peers[index];
        if (!peer || !peer->isOpen)
            peer = RecordedLink::Connect(relay, index < 2 ? RelaySide::Scada : RelaySide::Controller);
        if (action == 0)
            relay.OnClose(peer->id);
        else if (action == 1)
            peer->isStalled = true;
        else if (action == 2)
            clock.Advance(5000);
        else if (action == 3)
            relay.OnReceive(peer->id, bytes);
        else
            relay.OnReceive(peer->id, QByteArray(5, '\0') + static_cast<char>(bytes.size()) + bytes);
        relay.Scan();
        RequireWholeFrames(peer->Take());
    }
    return 0;
}
