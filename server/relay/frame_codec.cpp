#include "server/relay/frame_codec.h"

#include "core/net/modbus/checksums.h"
#include "core/net/modbus/messages.h"
#include "core/platform/numbers.h"

namespace vexo {
namespace {

using modbus::ByteAt;
using modbus::Framing;
using modbus::kTcpHeaderSize;
using Result = PlcReply::Result;

constexpr int kHeadSize = 2;  // station and function
constexpr int kShortestCheckedUnit = 3;
constexpr int kAddressIndex = 3;  // in a confirmation
constexpr int kAnyStation = 0xFF;

constexpr int kConfirmAddress = static_cast<int>(modbus::Function::ConfirmAddress);
constexpr int kUpload = static_cast<int>(modbus::Function::Upload);
constexpr int kAnsweredByAnyStation = 83;

int Parameter(const PlcRequest& request, size_t index)
{
    return index < request.parameters.size() ? Truncate(request.parameters[index]) : 0;
}

QByteArray ParameterBytes(const PlcRequest& request, size_t count)
{
    QByteArray bytes;
    for (size_t index = 0; index < count; ++index)
        bytes.append(static_cast<char>(Parameter(request, index)));
    return bytes;
}

QByteArray TwoWords(int first, int second)
{
    QByteArray bytes;
    modbus::AppendWord(bytes, first);
    modbus::AppendWord(bytes, second);
    return bytes;
}

std::optional<QByteArray> RequestData(int function, const PlcRequest& request)
{
    constexpr struct {
        int function;
        size_t count;
    } kByteParameters[] = {{7, 4},  {8, 2},  {10, 3}, {14, 0}, {15, 1}, {16, 0},  {64, 0},
                           {65, 0}, {66, 1}, {67, 0}, {68, 7}, {71, 1}, {112, 0}, {139, 0}};

    const int first = Parameter(request, 0);
    const int second = Parameter(request, 1);
    if (function >= 1 && function <= 3)
        return TwoWords(first, second);
    if (function == 5)
        return TwoWords(first, (second & 0xFFFF) != 0 ? modbus::kCoilOn : 0);
    if (function == 12)  // a count, and so many pairs
        return ParameterBytes(request, 1 + 2 * static_cast<size_t>(first & 0xFF));
    for (const auto& row : kByteParameters) {
        if (row.function == function)
            return ParameterBytes(request, row.count);
    }
    return std::nullopt;
}

/// Whether so many bytes from the station to the end of the data can be a reply.
bool IsUnitSize(qsizetype size)
{
    return size >= kHeadSize && size <= kHeadSize + modbus::kMaxDataSize;
}

/// The reply in the bytes from the station to the end of the data.
PlcReply ReplyOf(const QByteArray& unit)
{
    if (!IsUnitSize(unit.size()))
        return {};
    const int function = ByteAt(unit, 1);
    const auto isIn = [function](int first, int last) { return function >= first && function <= last; };

    PlcReply reply{Result::Parsed, ByteAt(unit, 0), function, unit.mid(kHeadSize)};
    if (isIn(1, 3))
        reply.payload.remove(0, 1);  // the byte count
    else if (!isIn(6, 16) && !isIn(64, 68) && function != kConfirmAddress && function != kUpload)
        reply.payload.truncate(1);
    return reply;
}

/// Pairs of digits as bytes. What is no hexadecimal digit counts as 0.
QByteArray DecodeDigits(QByteArrayView text)
{
    QByteArray digits = text.toByteArray();
    for (char& digit : digits) {
        if (!QByteArrayView("0123456789abcdefABCDEF").contains(digit))
            digit = '0';
    }
    return QByteArray::fromHex(digits);
}

PlcReply ParseAscii(QByteArrayView frame)
{
    const QByteArrayView line = frame.first(frame.indexOf('\n') + 1);
    if (!line.startsWith(':') || !line.endsWith("\r\n"))
        return {};
    const QByteArrayView digits = line.sliced(1).chopped(2);
    if (digits.size() % 2 != 0 || digits.size() / 2 <= kShortestCheckedUnit)
        return {};
    const QByteArray bytes = DecodeDigits(digits);
    return modbus::Lrc(bytes) == 0 ? ReplyOf(bytes.chopped(1)) : PlcReply{Result::ChecksumError};
}

PlcReply ParseRtu(QByteArrayView frame)
{
    constexpr int kCrcSize = 2;
    if (frame.size() < kShortestCheckedUnit + kCrcSize)
        return {};
    if (modbus::Crc16(frame) != 0)
        return {Result::ChecksumError};
    return ReplyOf(frame.chopped(kCrcSize).toByteArray());
}

PlcReply ParseTcp(QByteArrayView frame)
{
    if (frame.size() < kTcpHeaderSize)
        return {};
    const int size = ByteAt(frame, kTcpHeaderSize - 1);
    return ReplyOf(frame.sliced(kTcpHeaderSize).toByteArray().leftJustified(size, '\0', true));
}

}  // namespace

CPlcFrameCodec::CPlcFrameCodec(Framing framing)
    : m_framing(framing)
{}

QByteArray CPlcFrameCodec::BuildRequest(const PlcRequest& request)
{
    const int function = Truncate(request.function) & 0xFF;
    const std::optional<QByteArray> data = RequestData(function, request);
    if (!data || data->size() > modbus::kMaxDataSize)
        return {};

    const int station = function == 15 || function == 71 ? kAnyStation : Truncate(request.station);
    const modbus::Frame frame{static_cast<std::uint8_t>(station), static_cast<modbus::Function>(function),
                              *data, m_transaction++};
    const QByteArray bytes = modbus::Encode(m_framing, frame);
    return m_framing == Framing::Ascii ? bytes.toLower() : bytes;
}

PlcReply CPlcFrameCodec::ParseReply(QByteArrayView frame) const
{
    switch (m_framing) {
    case Framing::Rtu:
        return ParseRtu(frame);
    case Framing::Ascii:
        return ParseAscii(frame);
    case Framing::Tcp:
        return ParseTcp(frame);
    }
    return {};
}

bool CPlcFrameCodec::CheckReply(QByteArrayView frame, QByteArrayView request) const
{
    if (!IsWhole(frame))
        return false;
    const int code = Code(frame);
    if (code == kUpload)
        return true;
    if (code != UnitByte(request, 1))
        return false;
    if (code == kConfirmAddress)
        return UnitByte(frame, kAddressIndex).has_value();
    return code == kAnsweredByAnyStation || Address(frame) == Address(request);
}

bool CPlcFrameCodec::IsRefusal(QByteArrayView frame, QByteArrayView request) const
{
    constexpr int kExceptionOffset = 0x80;
    const int code = Code(frame);
    return code != kUpload && code == Code(request) + kExceptionOffset &&
           UnitByte(frame, 0) == UnitByte(request, 0) && IsWhole(frame);
}

int CPlcFrameCodec::Address(QByteArrayView frame) const
{
    return UnitByte(frame, Code(frame) == kConfirmAddress ? kAddressIndex : 0).value_or(0);
}

int CPlcFrameCodec::Code(QByteArrayView frame) const
{
    return UnitByte(frame, 1).value_or(0);
}

std::optional<int> CPlcFrameCodec::UnitByte(QByteArrayView frame, qsizetype index) const
{
    if (m_framing == Framing::Ascii) {
        const qsizetype offset = 1 + 2 * index;
        if (offset + 2 > frame.size())
            return std::nullopt;
        return ByteAt(DecodeDigits(frame.sliced(offset, 2)), 0);
    }
    const bool hasHeader = m_framing == Framing::Tcp && frame.size() > kTcpHeaderSize;
    const qsizetype offset = index + (hasHeader ? kTcpHeaderSize : 0);
    if (offset >= frame.size())
        return std::nullopt;
    return ByteAt(frame, offset);
}

bool CPlcFrameCodec::IsWhole(QByteArrayView frame) const
{
    if (m_framing != Framing::Tcp)
        return ParseReply(frame).result == Result::Parsed;
    // What ParseTcp takes, without building the reply, as every reply passes here.
    if (frame.size() < kTcpHeaderSize || frame.size() > kMaxFrameSize)
        return false;
    const int unitSize = ByteAt(frame, kTcpHeaderSize - 1);
    return IsUnitSize(unitSize) && frame.size() >= kTcpHeaderSize + unitSize;
}

}  // namespace vexo
