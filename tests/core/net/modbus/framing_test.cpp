#include "core/net/modbus/frame_reader.h"
#include "core/net/modbus/messages.h"
#include "tests/support/test_support.h"

namespace vexo::modbus {
namespace {

constexpr Framing kFramings[] = {Framing::Rtu, Framing::Ascii, Framing::Tcp};

enum class Handing { Copied, Lent };

/// Lent pieces come in one piece of memory, as a thread's reads do, which the next piece writes over.
std::vector<Frame> ReadInPieces(FrameReader reader, const QByteArray& stream, qsizetype pieceSize,
                                Handing handing = Handing::Copied)
{
    std::vector<Frame> frames;
    QByteArray lent(pieceSize, '\0');
    for (qsizetype offset = 0; offset < stream.size(); offset += pieceSize) {
        const QByteArray piece = stream.mid(offset, pieceSize);
        if (handing == Handing::Copied) {
            reader.Append(piece);
        } else {
            lent.fill('\xAA');
            lent.replace(0, piece.size(), piece);
            reader.Lend(QByteArrayView(lent).first(piece.size()));
        }
        while (const auto frame = reader.Next())
            frames.push_back(*frame);
    }
    return frames;
}

TEST(ModbusFraming, WritesTheStandardBytes)
{
    Frame request = ReadRequest(1, Table::HoldingRegisters, 0, 1);
    request.transaction = 0x1234;
    EXPECT_EQ(Encode(Framing::Rtu, request), Hex("01 03 00 00 00 01 84 0A"));
    EXPECT_EQ(Encode(Framing::Ascii, request), ":010300000001FB\r\n");
    EXPECT_EQ(Encode(Framing::Tcp, request), Hex("12 34 00 00 00 06 01 03 00 00 00 01"));
    for (const Framing framing : kFramings) {
        for (const Frame& frame : {request, Frame{7, Function::Upload, QByteArray(kMaxDataSize, 'x')}})
            EXPECT_EQ(EncodedSize(framing, frame), Encode(framing, frame).size()) << int(framing);
    }
}

TEST(ModbusFraming, FindsFramesAmidNoiseHoweverTheyAreSplit)
{
    const std::vector<Frame> replies = {
        {1, Function::ReadHoldingRegisters, Counted(QByteArray(250, ':'))},
        {2, ExceptionTo(Function::ReadCoils), Hex("02")},
        {3, Function::WriteRegisters, Hex("0B B8 00 02")},
        {4, Function::GetPassword, Hex("00")},
    };
    for (const Framing framing : kFramings) {
        QByteArray stream;
        for (const Frame& reply : replies)
            stream += Hex("09 03 F0 3A 0A 77") + Encode(framing, reply);
        for (const qsizetype pieceSize : {1, 7, 4096}) {
            for (const Handing handing : {Handing::Copied, Handing::Lent}) {
                EXPECT_EQ(ReadInPieces({framing, Direction::Replies}, stream, pieceSize, handing), replies)
                    << "framing " << int(framing) << ", pieces of " << pieceSize << ", lent "
                    << (handing == Handing::Lent);
            }
        }
    }
}

TEST(ModbusFraming, NoFlippedBitYieldsOtherData)
{
    const Frame reply{1, Function::ReadInputRegisters, Hex("04 12 34 AB CD")};
    for (const Framing framing : {Framing::Rtu, Framing::Ascii}) {
        const QByteArray intact = Encode(framing, reply);
        for (int bit = 0; bit < intact.size() * 8; ++bit) {
            QByteArray damaged = intact;
            damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ 1 << bit % 8);
            for (const Frame& frame : ReadInPieces({framing, Direction::Replies}, damaged, 1))
                EXPECT_EQ(frame, reply) << "bit " << bit;
        }
    }
}

TEST(ModbusFraming, AFrameInsideTheAwaitedReplyIsJustData)
{
    const QByteArray inner = Encode(Framing::Rtu, {1, Function::ReadHoldingRegisters, Hex("02 00 07")});
    const Frame reply{1, Function::ReadHoldingRegisters, Counted(inner + Hex("00"))};
    FrameReader reader(Framing::Rtu, Direction::Replies);
    reader.Await(ReadRequest(1, Table::HoldingRegisters, 0, 4));
    EXPECT_EQ(ReadInPieces(reader, Encode(Framing::Rtu, reply), 1), std::vector{reply});
}

TEST(ModbusMessages, AReplyMustFitItsRequest)
{
    const Frame read = ReadRequest(1, Table::Coils, 0, 9);
    const Frame write = WriteCoilRequest(1, 4, true);
    const struct {
        Frame request;
        Frame reply;
        std::optional<QByteArray> payload;
    } cases[] = {
        {read, {1, Function::ReadCoils, Hex("02 FF 01")}, Hex("FF 01")},
        {read, {2, Function::ReadCoils, Hex("02 FF 01")}, {}},
        {read, {1, Function::ReadDiscreteInputs, Hex("02 FF 01")}, {}},
        {read, {1, Function::ReadCoils, Hex("01 FF")}, {}},
        {read, {1, Function::ReadCoils, Hex("02 FF")}, {}},
        {read, {1, Function::ReadCoils, {}}, {}},
        {write, {1, Function::WriteCoil, Hex("00 04 FF 00")}, QByteArray()},
        {write, {1, Function::WriteCoil, Hex("00 05 FF 00")}, {}},
        {write, {1, Function::WriteCoil, Hex("00 04 00 00")}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PayloadOfReply(c.request, c.reply), c.payload) << "case " << &c - cases;
}

}  // namespace
}  // namespace vexo::modbus
