#pragma once

#include "core/net/modbus/frame.h"

#include <span>

namespace vexo::modbus {

/// The four kinds of memory of a station. The value is the function that reads the table.
enum class Table : std::uint8_t { Coils = 1, DiscreteInputs = 2, HoldingRegisters = 3, InputRegisters = 4 };

inline constexpr int kTableSize = 0x10000;
inline constexpr int kCoilOn = 0xFF00;

bool HoldsBits(Table table);
bool IsWritable(Table table);
/// How many bytes so many entries of a table take in a frame.
int DataSize(Table table, int count);

/// Why a station refuses a request.
enum class ExceptionCode : std::uint8_t {
    IllegalFunction = 1,
    IllegalAddress = 2,
    IllegalValue = 3,
    DeviceFailure = 4,
    GatewayPathUnavailable = 10,
    GatewayTargetSilent = 11,
};

Frame ReadRequest(std::uint8_t station, Table table, int address, int count);
Frame WriteCoilRequest(std::uint8_t station, int address, bool on);
/// One value goes by function 6, several by function 16.
Frame WriteRegistersRequest(std::uint8_t station, int address, std::span<const std::uint16_t> values);
/// A request of the parameter and password functions.
Frame TextRequest(std::uint8_t station, Function function, QByteArrayView text);

Frame ReplyTo(const Frame& request, QByteArray data);
Frame ExceptionReply(const Frame& request, ExceptionCode code);

/// The bytes behind one byte that counts them.
QByteArray Counted(QByteArrayView bytes);
/// The reverse; nothing when the count is not the number of bytes that follow.
std::optional<QByteArray> Uncounted(QByteArray data);

/// What a reply delivers: the entries read, the text asked for, or no bytes for a write.
/// Nothing when it is a refusal, or does not fit the request in every respect but the transaction.
/// A reply handed over whole gives its own memory to the payload.
std::optional<QByteArray> PayloadOfReply(const Frame& request, Frame reply);
/// The same within the reply's data, for a caller that keeps the reply.
std::optional<QByteArrayView> PayloadIn(const Frame& request, const Frame& reply);
/// The most data bytes that a fitting reply can have.
int LongestReplyData(const Frame& request);

}  // namespace vexo::modbus
