#pragma once

#include <QByteArray>
#include <QStringView>

#include <cstdint>
#include <cstring>
#include <optional>

namespace vexo::modbus {

/// How a frame is written on a line. Each can travel over a serial line or over TCP.
enum class Framing {
    Rtu,    ///< Station, function, data, CRC.
    Ascii,  ///< ":", then station, function, data and LRC in hexadecimal, then CR LF.
    Tcp,    ///< Transaction, 0, length (16 bits each), then station, function, data.
};

/// The framing of the protocol "Modbus-RTU", "Modbus-ASCII" or "Modbus-TCP", in any case.
std::optional<Framing> FramingOfProtocol(QStringView name);

/// A function code. A frame from a line may hold any other value as well.
enum class Function : std::uint8_t {
    ReadCoils = 1,
    ReadDiscreteInputs = 2,
    ReadHoldingRegisters = 3,
    ReadInputRegisters = 4,
    WriteCoil = 5,
    WriteRegister = 6,
    WriteCoils = 15,
    WriteRegisters = 16,
    GetParameter = 100,
    SetParameter = 101,
    GetPassword = 102,
    ConfirmAddress = 112,
    Upload = 139,
};

inline constexpr int kTcpHeaderSize = 6;
/// The most bytes that may follow the function code.
inline constexpr int kMaxDataSize = 252;

/// One request or reply, whatever its framing.
struct Frame {
    std::uint8_t station = 0;
    Function function = {};
    QByteArray data = {};
    std::uint16_t transaction = 0;  ///< Only the TCP framing carries it.

    /// True for the refusal of a request. The upload code has the same high bit but is none.
    bool IsException() const;
    /// The function of the request that this frame would answer.
    Function AnsweredFunction() const;

    bool operator==(const Frame&) const = default;
};

/// The function code with which a request is refused.
Function ExceptionTo(Function function);

/// The bytes to send. The data must not be longer than `kMaxDataSize`.
QByteArray Encode(Framing framing, const Frame& frame);
/// The same into `bytes`, whose memory serves again, numbered `transaction` in place of the frame's own.
void EncodeInto(QByteArray& bytes, Framing framing, const Frame& frame, std::uint16_t transaction);
/// How many bytes `Encode` makes, without making them.
qsizetype EncodedSize(Framing framing, const Frame& frame);

/// The byte at an offset, without sign.
inline std::uint8_t ByteAt(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<std::uint8_t>(bytes[offset]);
}

/// The 16 bits at an offset, high byte first.
inline std::uint16_t WordAt(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<std::uint16_t>(ByteAt(bytes, offset) << 8 | ByteAt(bytes, offset + 1));
}

/// Makes `to` hold the bytes, in the memory that it has when nothing shares it and they fit.
inline void CopyBytes(QByteArray& to, QByteArrayView bytes)
{
    to.resize(bytes.size());
    if (!bytes.isEmpty())
        std::memmove(to.data(), bytes.data(), static_cast<std::size_t>(bytes.size()));
}

/// Appends the low 16 bits of the value, high byte first.
void AppendWord(QByteArray& bytes, int value);

}  // namespace vexo::modbus
