#include "core/net/modbus/messages.h"

namespace vexo::modbus {
namespace {

constexpr int kTwoWordsSize = 4;

Frame TwoWordRequest(std::uint8_t station, Function function, int first, int second)
{
    Frame request{station, function};
    AppendWord(request.data, first);
    AppendWord(request.data, second);
    return request;
}

bool IsRead(Function function)
{
    return function >= Function::ReadCoils && function <= Function::ReadInputRegisters;
}

bool IsWrite(Function function)
{
    return function == Function::WriteCoil || function == Function::WriteRegister ||
           function == Function::WriteCoils || function == Function::WriteRegisters;
}

int SizeAskedFor(const Frame& read)
{
    return DataSize(static_cast<Table>(read.function), WordAt(read.data, 2));
}

}  // namespace

bool HoldsBits(Table table)
{
    return table == Table::Coils || table == Table::DiscreteInputs;
}

bool IsWritable(Table table)
{
    return table == Table::Coils || table == Table::HoldingRegisters;
}

int DataSize(Table table, int count)
{
    return HoldsBits(table) ? (count + 7) / 8 : 2 * count;
}

Frame ReadRequest(std::uint8_t station, Table table, int address, int count)
{
    return TwoWordRequest(station, static_cast<Function>(table), address, count);
}

Frame WriteCoilRequest(std::uint8_t station, int address, bool on)
{
    return TwoWordRequest(station, Function::WriteCoil, address, on ? kCoilOn : 0);
}

Frame WriteRegistersRequest(std::uint8_t station, int address, std::span<const std::uint16_t> values)
{
    if (values.size() == 1)
        return TwoWordRequest(station, Function::WriteRegister, address, values.front());
    QByteArray words;
    for (const std::uint16_t value : values)
        AppendWord(words, value);
    Frame request =
        TwoWordRequest(station, Function::WriteRegisters, address, static_cast<int>(values.size()));
    request.data += Counted(words);
    return request;
}

Frame TextRequest(std::uint8_t station, Function function, QByteArrayView text)
{
    return {station, function, Counted(text)};
}

Frame ReplyTo(const Frame& request, QByteArray data)
{
    return {request.station, request.function, std::move(data), request.transaction};
}

Frame ExceptionReply(const Frame& request, ExceptionCode code)
{
    Frame reply = ReplyTo(request, QByteArray(1, static_cast<char>(code)));
    reply.function = ExceptionTo(request.function);
    return reply;
}

QByteArray Counted(QByteArrayView bytes)
{
    return QByteArray(1, static_cast<char>(bytes.size())).append(bytes);
}

std::optional<QByteArray> Uncounted(QByteArray data)
{
    if (data.isEmpty() || ByteAt(data, 0) != data.size() - 1)
        return std::nullopt;
    // Taking bytes off the front moves no others.
    data.remove(0, 1);
    return std::optional(std::move(data));
}

std::optional<QByteArray> PayloadOfReply(const Frame& request, Frame reply)
{
    const auto payload = PayloadIn(request, reply);
    if (!payload)
        return std::nullopt;
    // Taking bytes off the front moves no others.
    reply.data.remove(0, reply.data.size() - payload->size());
    return std::optional(std::move(reply.data));
}

std::optional<QByteArrayView> PayloadIn(const Frame& request, const Frame& reply)
{
    if (reply.station != request.station || reply.function != request.function)
        return std::nullopt;
    const QByteArrayView data = reply.data;
    if (IsWrite(request.function)) {
        const QByteArrayView echoed =
            QByteArrayView(request.data).first(std::min<qsizetype>(request.data.size(), kTwoWordsSize));
        return data == echoed ? std::optional(data.first(0)) : std::nullopt;
    }
    if (data.isEmpty() || ByteAt(data, 0) != data.size() - 1)
        return std::nullopt;
    const QByteArrayView payload = data.sliced(1);
    if (IsRead(request.function) && payload.size() != SizeAskedFor(request))
        return std::nullopt;
    return payload;
}

int LongestReplyData(const Frame& request)
{
    if (IsRead(request.function))
        return 1 + SizeAskedFor(request);
    return IsWrite(request.function) ? kTwoWordsSize : kMaxDataSize;
}

}  // namespace vexo::modbus
