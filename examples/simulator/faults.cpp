#include "examples/simulator/faults.h"

#include "core/net/modbus/messages.h"

namespace vexo {

using namespace modbus;

namespace {

constexpr int kPieceSize = 3;
constexpr char kWrongByte = 0x55;

QByteArray StrayBytes()
{
    return QByteArray::fromHex("ff 03 f0 3a 7e 0a 9d c4 11 e7 5b");
}

Frame WithOtherData(Frame reply)
{
    reply.data.back() = static_cast<char>(reply.data.back() ^ kWrongByte);
    return reply;
}

QByteArray WithBadChecksum(Framing framing, const Frame& reply)
{
    QByteArray bytes = Encode(framing, WithOtherData(reply));
    if (framing == Framing::Tcp) {
        bytes[2] = kWrongByte;
        return bytes;
    }
    const int trailerSize = framing == Framing::Rtu ? 2 : 4;
    return bytes.chopped(trailerSize) + Encode(framing, reply).last(trailerSize);
}

QByteArrayList InPieces(const QByteArray& bytes)
{
    QByteArrayList pieces;
    for (qsizetype offset = 0; offset < bytes.size(); offset += kPieceSize)
        pieces += bytes.mid(offset, kPieceSize);
    return pieces;
}

}  // namespace

QByteArrayList SpoiledReply(Fault fault, Framing framing, const Frame& reply)
{
    const QByteArray bytes = Encode(framing, reply);
    Frame other = WithOtherData(reply);
    switch (fault) {
    case Fault::None:
    case Fault::Refusal:
        return {bytes};
    case Fault::Silence:
    case Fault::Late:
    case Fault::Reset:
        return {};
    case Fault::Pieces:
        return InPieces(bytes);
    case Fault::Doubled:
        return {bytes + bytes};
    case Fault::Noise:
        return {StrayBytes() + bytes};
    case Fault::Garbage:
        return {StrayBytes()};
    case Fault::Truncated:
        return {bytes.chopped(1)};
    case Fault::BadChecksum:
        return {WithBadChecksum(framing, reply)};
    case Fault::WrongStation:
        ++other.station;
        return {Encode(framing, other)};
    case Fault::WrongLength:
        other.data = Counted(QByteArray(2, kWrongByte) + reply.data.mid(1));
        return {Encode(framing, other)};
    }
    return {};
}

}  // namespace vexo
