#include "services/comm/link_text.h"

#include "core/device/device_param.h"

#include <QStringList>

namespace vexo::comm {
namespace {

const QStringList kCharacterFormat = {"N", "8", "1"};

bool ReadSerialFields(const QStringList& fields, LinkText& link)
{
    link.port = static_cast<std::uint16_t>(ParseField(fields.value(1), 1, UINT16_MAX).value_or(0));
    link.baudRate = ParseField(fields.value(2), 1, INT32_MAX).value_or(0);
    return link.port != 0 && link.baudRate != 0 && fields.mid(3) == kCharacterFormat;
}

bool ReadNetworkFields(const QStringList& fields, LinkText& link)
{
    link.port = static_cast<std::uint16_t>(ParseField(fields.value(2), 1, UINT16_MAX).value_or(0));
    link.host = fields.value(3).trimmed();
    return link.port != 0 && !link.host.isEmpty() && fields.size() == 4;
}

}  // namespace

std::optional<LinkText> ParseLinkText(const QString& text)
{
    const QStringList sections = text.split("<>");
    if (sections.size() != 3)
        return std::nullopt;
    const QString& kind = sections[0];
    const QStringList fields = sections[1].split(',');
    const auto station = ParseField(fields.first(), INT32_MIN, INT32_MAX);
    if (!station)
        return std::nullopt;

    LinkText link;
    link.isSerial = kind == kKindRs232 || kind == kKindRs485;
    link.station = *station;
    link.protocol = sections[2];
    const bool isValid =
        link.isSerial ? ReadSerialFields(fields, link) : kind == kKindNet && ReadNetworkFields(fields, link);
    return isValid ? std::optional(link) : std::nullopt;
}

std::optional<int> ParseField(const QString& field, int least, int most)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok && value >= least && value <= most ? std::optional(value) : std::nullopt;
}

}  // namespace vexo::comm
