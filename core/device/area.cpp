#include "core/device/area.h"

#include "core/platform/numbers.h"

#include <algorithm>

namespace vexo {
namespace {

using enum Area::Width;
using enum Area::Naming;

constexpr Area kAreas[] = {
    {"I", 1, Bit, ByModule},          {"Q", 2, Bit, ByModule},   {"AI", 11, Word, ByModule},
    {"AQ", 12, Word, ByModule},       {"F", 22, Bit, FromOne},   {"AF", 23, Word, FromOne},
    {"M", 7, Bit, FromOne},           {"AM", 13, Word, FromOne}, {"REG", 0, DoubleWord, FromZero},
    {"COMMSTATUS", 0, Bit, AreaName},
};

constexpr QStringView kChannelAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Channels beyond the alphabet get a form that cannot be taken for a channel of another module.
QString ChannelText(std::int64_t channel)
{
    return channel < kChannelAlphabet.size() ? QString(kChannelAlphabet[channel])
                                             : u'_' + QString::number(channel);
}

std::uint32_t ByteAt(QByteArrayView bytes, qsizetype offset)
{
    return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

std::uint32_t WordAt(QByteArrayView bytes, qsizetype offset)
{
    return ByteAt(bytes, offset) << 8 | ByteAt(bytes, offset + 1);
}

}  // namespace

QString Area::ItemName(int module, std::int64_t position) const
{
    if (position < 0)
        return {};
    const QString prefix = QString::fromLatin1(name);
    switch (naming) {
    case ByModule:
        return prefix + QString::number(module).rightJustified(2, u'0') + ChannelText(position + 1);
    case FromOne:
        return prefix + QString::number(position + 1);
    case FromZero:
        return prefix + QString::number(position);
    case AreaName:
        break;
    }
    return prefix;
}

std::int64_t Area::ByteCount(int itemCount) const
{
    const std::int64_t count = std::max(itemCount, 0);
    if (width == Bit)
        return (count + 7) / 8;
    return count * (width == Word ? 2 : 4);
}

std::int32_t Area::ValueAt(QByteArrayView bytes, int index) const
{
    if (index < 0)
        return 0;
    const qsizetype item = index;
    if (width == Bit)
        return static_cast<std::int32_t>(ByteAt(bytes, item / 8) >> (item % 8) & 1);
    if (width == Word)
        return static_cast<std::int16_t>(WordAt(bytes, 2 * item));
    return static_cast<std::int32_t>(WordAt(bytes, 4 * item + 2) << 16 | WordAt(bytes, 4 * item));
}

const Area* FindArea(QStringView name)
{
    for (const Area& area : kAreas) {
        if (name == QLatin1StringView(area.name))
            return &area;
    }
    return nullptr;
}

const Area* FindUploadArea(std::uint8_t type)
{
    const Area* area = std::ranges::find(kAreas, type, &Area::uploadType);
    return type == 0 || area == std::end(kAreas) ? nullptr : area;
}

QString EnCodeVariableName(const DEVICEDATAITEM& definition)
{
    const Area* area = FindArea(definition.area);
    if (!area || area->naming == AreaName)
        return {};
    if (area->naming == ByModule)
        return area->ItemName(definition.module, definition.start);
    return definition.area + QString::number(definition.start);
}

void DeCodeVariableName(const QString& name, DEVICEDATAITEM& definition)
{
    if (name.isEmpty())
        return;
    const auto firstDigit = std::ranges::find_if(name, [](QChar c) { return c >= u'0' && c <= u'9'; });
    definition.area = name.first(firstDigit - name.begin());
    const Area* area = FindArea(definition.area);
    if (!area || area->naming == AreaName)
        return;

    const QString number = name.sliced(definition.area.size());
    definition.count = 1;
    definition.priority = 0;
    if (area->naming != ByModule) {
        definition.module = 0;
        definition.start = ParseInt(number);
        return;
    }
    definition.module = ParseInt(number.left(2));
    if (number.size() > 2 && kChannelAlphabet.contains(number[2]))
        definition.start = static_cast<int>(kChannelAlphabet.indexOf(number[2]));
}

}  // namespace vexo
