#include "core/net/modbus/frame.h"

#include "core/net/modbus/checksums.h"

#include <utility>

namespace vexo::modbus {
namespace {

constexpr std::uint8_t kExceptionBit = 0x80;

void AppendBody(QByteArray& bytes, const Frame& frame)
{
    bytes.append(static_cast<char>(frame.station));
    bytes.append(static_cast<char>(frame.function));
    bytes.append(frame.data);
}

void EncodeRtu(QByteArray& bytes, const Frame& frame)
{
    AppendBody(bytes, frame);
    const std::uint16_t crc = Crc16(bytes);
    bytes.append(static_cast<char>(crc)).append(static_cast<char>(crc >> 8));
}

void EncodeAscii(QByteArray& bytes, const Frame& frame)
{
    QByteArray body;
    AppendBody(body, frame);
    body.append(static_cast<char>(Lrc(body)));
    bytes.append(':').append(body.toHex().toUpper()).append("\r\n");
}

void EncodeTcp(QByteArray& bytes, const Frame& frame, std::uint16_t transaction)
{
    const int bodySize = 2 + static_cast<int>(frame.data.size());
    bytes.reserve(kTcpHeaderSize + bodySize);
    AppendWord(bytes, transaction);
    AppendWord(bytes, 0);
    AppendWord(bytes, bodySize);
    AppendBody(bytes, frame);
}

}  // namespace

std::optional<Framing> FramingOfProtocol(QStringView name)
{
    constexpr std::pair<QStringView, Framing> kProtocols[] = {
        {u"Modbus-RTU", Framing::Rtu},
        {u"Modbus-ASCII", Framing::Ascii},
        {u"Modbus-TCP", Framing::Tcp},
    };
    for (const auto& [known, framing] : kProtocols) {
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return framing;
    }
    return std::nullopt;
}

bool Frame::IsException() const
{
    return function != Function::Upload && ExceptionTo(function) == function;
}

Function Frame::AnsweredFunction() const
{
    return IsException() ? static_cast<Function>(static_cast<std::uint8_t>(function) & ~kExceptionBit)
                         : function;
}

Function ExceptionTo(Function function)
{
    return static_cast<Function>(static_cast<std::uint8_t>(function) | kExceptionBit);
}

QByteArray Encode(Framing framing, const Frame& frame)
{
    QByteArray bytes;
    EncodeInto(bytes, framing, frame, frame.transaction);
    return bytes;
}

void EncodeInto(QByteArray& bytes, Framing framing, const Frame& frame, std::uint16_t transaction)
{
    bytes.resize(0);
    switch (framing) {
    case Framing::Rtu:
        return EncodeRtu(bytes, frame);
    case Framing::Ascii:
        return EncodeAscii(bytes, frame);
    case Framing::Tcp:
        return EncodeTcp(bytes, frame, transaction);
    }
}

void AppendWord(QByteArray& bytes, int value)
{
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value));
}

}  // namespace vexo::modbus
