#include "services/comm/command.h"

#include "core/device/area.h"
#include "core/device/block_param.h"
#include "core/device/realtime_record.h"
#include "core/platform/numbers.h"
#include "services/comm/link_text.h"

#include <QStringList>

#include <cmath>

namespace vexo::comm {

using modbus::Frame;
using modbus::Function;

namespace {

using Kind = Command::Kind;

constexpr int kBlockFields = 5;
constexpr int kParameterKeyFields = 3;
constexpr int kLowestPriority = 2;
/// A little below what a frame holds: every relay passes it, and it never parts the words of a REG item.
constexpr int kBytesPerRead = 240;

/// The items that a read or write names.
struct Block {
    const Area* area = nullptr;
    int count = 0;
    int priority = 0;
    std::optional<Span> span;
};

std::optional<Block> ParseBlock(const QStringList& fields, const RegisterMap& map)
{
    const Area* area = FindArea(fields[0]);
    const auto module = ParseField(fields[1], 0, UINT16_MAX);
    const auto start = ParseField(fields[2], 0, UINT16_MAX);
    const auto count = ParseField(fields[3], 1, UINT16_MAX);
    const auto priority = ParseField(fields[4], INT32_MIN, INT32_MAX);
    if (!area || !module || !start || !count || !priority)
        return std::nullopt;
    return Block{area, *count, std::clamp(*priority, 0, kLowestPriority),
                 map.Locate(*area, *module, *start, *count)};
}

Command Impossible(Kind kind, const char* obstacle)
{
    return {.kind = kind, .obstacle = obstacle};
}

std::optional<Command> ParseRead(const QStringList& fields, std::uint8_t station, const RegisterMap& map)
{
    const auto block = fields.size() == kBlockFields ? ParseBlock(fields, map) : std::nullopt;
    if (!block)
        return std::nullopt;
    if (!block->span)
        return Impossible(Kind::Read, "The register map has no place for the block");
    const auto [table, address, count] = *block->span;
    if (modbus::DataSize(table, count) > kMaxReplyLength)
        return Impossible(Kind::Read, "The block is larger than a record");

    Command command{.kind = Kind::Read, .priority = block->priority};
    const int perRead = modbus::HoldsBits(table) ? kBytesPerRead * 8 : kBytesPerRead / 2;
    for (int done = 0; done < count; done += perRead)
        command.requests.push_back(
            modbus::ReadRequest(station, table, address + done, std::min(perRead, count - done)));
    return command;
}

template <class Integer>
bool Fits(double value)
{
    return value >= std::numeric_limits<Integer>::min() && value <= std::numeric_limits<Integer>::max();
}

/// Nothing for a value that would not read back as itself, rounded to a whole number.
std::optional<Frame> WriteRequest(std::uint8_t station, int address, Area::Width width, double value)
{
    const double whole = std::round(value);
    const auto bits = static_cast<std::uint32_t>(Truncate<std::int32_t>(whole));
    const std::uint16_t words[] = {static_cast<std::uint16_t>(bits), static_cast<std::uint16_t>(bits >> 16)};
    if (width == Area::Width::Bit && (value == 0 || value == 1))
        return modbus::WriteCoilRequest(station, address, value == 1);
    if (width == Area::Width::Word && Fits<std::int16_t>(whole))
        return modbus::WriteRegistersRequest(station, address, std::span(words).first(1));
    if (width == Area::Width::DoubleWord && Fits<std::int32_t>(whole))
        return modbus::WriteRegistersRequest(station, address, words);
    return std::nullopt;
}

std::optional<Command> ParseWrite(const QStringList& fields, std::uint8_t station, const RegisterMap& map)
{
    const auto block = fields.size() == kBlockFields + 1 ? ParseBlock(fields, map) : std::nullopt;
    const auto value = block ? ParseWholeReal(fields.last()) : std::nullopt;
    if (!value || block->count != 1)
        return std::nullopt;
    if (!block->span)
        return Impossible(Kind::Write, "The register map has no place for the item");
    if (!modbus::IsWritable(block->span->table))
        return Impossible(Kind::Write, "An input cannot be written");
    const auto request = WriteRequest(station, block->span->address, block->area->width, *value);
    if (!request)
        return Impossible(Kind::Write, "The value is outside the range of the register");
    return Command{.kind = Kind::Write, .requests = {*request}};
}

std::optional<Command> ParseParameter(Kind kind, const QStringList& fields, std::uint8_t station)
{
    const auto block = ParseField(fields.value(0), 0, UINT16_MAX);
    const auto type = ParseField(fields.value(1), 0, UINT16_MAX);
    const auto index = ParseField(fields.value(2), 0, UINT16_MAX);
    const QByteArray text = fields.join(',').toLatin1();
    if (!block || !type || !index || text.size() >= modbus::kMaxDataSize)
        return std::nullopt;

    const bool isWrite = kind == Kind::SetParameter;
    const QString value = fields.mid(kParameterKeyFields).join(',');
    const bool endsWell = isWrite ? BlockParam_IsValueText(BlockParam_GetKind(*type, *index), value)
                                  : fields.size() == kParameterKeyFields;
    if (!endsWell)
        return std::nullopt;
    const Function function = isWrite ? Function::SetParameter : Function::GetParameter;
    return Command{.kind = kind, .requests = {modbus::TextRequest(station, function, text)}};
}

std::optional<Command> ParseVerb(const QString& verb, const QStringList& fields, std::uint8_t station,
                                 const RegisterMap& map)
{
    if (verb == u"Get")
        return ParseRead(fields, station, map);
    if (verb == u"Set")
        return ParseWrite(fields, station, map);
    if (verb == u"GetBlockParam")
        return ParseParameter(Kind::GetParameter, fields, station);
    if (verb == u"SetBlockParam")
        return ParseParameter(Kind::SetParameter, fields, station);
    if (verb == u"GetPassword")
        return Command{.kind = Kind::GetPassword,
                       .requests = {modbus::TextRequest(station, Function::GetPassword, {})}};
    return std::nullopt;
}

}  // namespace

std::optional<Command> ParseCommand(const QByteArray& text, std::uint8_t station, const RegisterMap& map)
{
    const QStringList fields = QString::fromUtf8(text).split(',');
    if (!ParseField(fields.value(1), station, station))
        return std::nullopt;
    auto command = ParseVerb(fields.value(2), fields.mid(3), station, map);
    if (command)
        command->text = text;
    return command;
}

}  // namespace vexo::comm
