#include "core/net/modbus/frame_reader.h"
#include "examples/simulator/simulated_controller.h"

#include <cstdlib>

using namespace vexo;
using namespace vexo::modbus;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void RequireRoundTrip(Framing framing, Direction direction, const Frame& frame)
{
    FrameReader reader(framing, direction);
    reader.Append(Encode(framing, frame));
    Require(reader.Next() == frame && !reader.HasPendingBytes());
}

}  // namespace

/// The first byte chooses framing, direction and the size of the pieces; the rest is the stream. Every frame
/// found must survive a round trip, and every byte must be accounted for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto framing = static_cast<Framing>(data[0] % 3);
    const auto direction = static_cast<Direction>(data[0] / 3 % 2);
    const qsizetype pieceSize = 1 + data[0] / 6;
    const QByteArrayView stream(data + 1, static_cast<qsizetype>(size) - 1);

    FrameReader reader(framing, direction);
    SimulatedController controller;
    qsizetype framed = 0;
    for (qsizetype offset = 0; offset < stream.size(); offset += pieceSize) {
        reader.Append(stream.sliced(offset, std::min(pieceSize, stream.size() - offset)));
        while (const auto frame = reader.Next()) {
            Require(frame->data.size() <= kMaxDataSize);
            RequireRoundTrip(framing, direction, *frame);
            framed += Encode(framing, *frame).size();
            Require(controller.Answer(*frame).data.size() <= kMaxDataSize);
            PayloadOfReply(ReadRequest(frame->station, Table::HoldingRegisters, 0, 2), *frame);
        }
    }
    constexpr qsizetype kLongestFrame = 513;
    const qsizetype held = stream.size() - framed - reader.SkippedBytes();
    Require(held >= 0 && held < kLongestFrame && (held > 0) == reader.HasPendingBytes());
    return 0;
}
