#include "core/net/modbus/frame.h"

#include "core/net/modbus/checksums.h"

#include <cstring>
#include <utility>

namespace vexo::modbus {
namespace {

constexpr std::uint8_t kExceptionBit = 0x80;

/// Station, function and data, written at `at`; returns the byte behind them.
char* PutBody(char* at, const Frame& frame)
{
    *at++ = static_cast<char>(frame.station);
    *at++ = static_cast<char>(frame.function);
    const auto dataSize = static_cast<std::size_t>(frame.data.size());
    if (dataSize > 0)
        std::memcpy(at, frame.data.constData(), dataSize);
    return at + dataSize;
}

char* PutWord(char* at, int value)
{
    *at++ = static_cast<char>(value >> 8);
    *at++ = static_cast<char>(value);
    return at;
}

// A request goes out with each poll: its bytes are written in place into memory that serves again.
void EncodeRtu(QByteArray& bytes, const Frame& frame)
{
    const qsizetype bodySize = 2 + frame.data.size();
    bytes.resize(bodySize + 2);
    char* const start = bytes.data();
    char* const crcAt = PutBody(start, frame);
    const std::uint16_t crc = Crc16({start, bodySize});
    crcAt[0] = static_cast<char>(crc);
    crcAt[1] = static_cast<char>(crc >> 8);
}

void EncodeAscii(QByteArray& bytes, const Frame& frame)
{
    QByteArray body(2 + frame.data.size(), Qt::Uninitialized);
    PutBody(body.data(), frame);
    body.append(static_cast<char>(Lrc(body)));
    bytes.append(':').append(body.toHex().toUpper()).append("\r\n");
}

void EncodeTcp(QByteArray& bytes, const Frame& frame, std::uint16_t transaction)
{
    const int bodySize = 2 + static_cast<int>(frame.data.size());
    bytes.resize(kTcpHeaderSize + bodySize);
    char* at = PutWord(bytes.data(), transaction);
    at = PutWord(at, 0);
    PutBody(PutWord(at, bodySize), frame);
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

qsizetype EncodedSize(Framing framing, const Frame& frame)
{
    const qsizetype bodySize = 2 + frame.data.size();
    switch (framing) {
    case Framing::Rtu:
        return bodySize + 2;
    case Framing::Ascii:
        return 1 + 2 * (bodySize + 1) + 2;
    case Framing::Tcp:
        return kTcpHeaderSize + bodySize;
    }
    return 0;
}

void AppendWord(QByteArray& bytes, int value)
{
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value));
}

}  // namespace vexo::modbus
