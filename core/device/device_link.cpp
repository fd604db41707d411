#include "core/device/device_link.h"

#include "core/platform/text.h"

namespace vexo {
namespace {

DeviceClash FindLinkClash(const DEVICEPARAM& present, const DEVICEPARAM& added)
{
    if (present.port != added.port)
        return DeviceClash::None;
    const bool sameAddress = present.address == added.address;
    if (present.IsSerial() && added.IsSerial()) {
        if (present.kind != added.kind)
            return DeviceClash::MixedSerialKinds;
        if (added.kind == kKindRs232)
            return DeviceClash::Rs232PortInUse;
        return sameAddress ? DeviceClash::Rs485AddressInUse : DeviceClash::None;
    }
    const bool sameHost =
        present.IsNetwork() && added.IsNetwork() && EqualsNoCase(present.Host(), added.Host());
    return sameHost && sameAddress ? DeviceClash::NetworkAddressInUse : DeviceClash::None;
}

}  // namespace

QString StationAddressFault(int address)
{
    if (address == 0)
        return QStringLiteral("Address 0 is the broadcast address, which every station would obey");
    if (address < kFirstStationAddress || address > kLastStationAddress)
        return QStringLiteral("Address %1 does not fit a frame, which carries %2 to %3")
            .arg(address)
            .arg(kFirstStationAddress)
            .arg(kLastStationAddress);
    return {};
}

QString FormatLinkText(const DEVICEPARAM& params)
{
    QString line;
    if (params.IsSerial())
        line = QStringLiteral("%1,%2,%3,N,8,1").arg(params.address).arg(params.port).arg(params.baudRate);
    else if (params.IsNetwork())
        line = QStringLiteral("%1,%2,%3,").arg(params.address).arg(int{params.useDomain}).arg(params.port) +
               params.Host();
    else
        return {};
    return QStringLiteral("%1<>%2<>%3").arg(params.kind, line, params.protocol);
}

QString FormatDeviceName(const DEVICEPARAM& params)
{
    QString line = QStringLiteral("Unknow");
    if (params.IsSerial())
        line = QStringLiteral("COM");
    else if (params.IsNetwork())
        line = QStringLiteral("PORT[%1]").arg(params.ipAddress);
    return QStringLiteral("%1:%2[%3]:Addr[%4]")
        .arg(params.kind, line, QString::number(params.port), QString::number(params.address));
}

bool IsDeviceNameConsistentWithParams(const DEVICEPARAM& params)
{
    if (params.name.isEmpty())
        return false;
    return ParseCommParams(params.name, QStringLiteral(":")).size() != 3 ||
           params.name == FormatDeviceName(params);
}

QStringList ParseCommParams(const QString& text, const QString& separator)
{
    return text.split(separator, Qt::SkipEmptyParts);
}

DeviceClash FindClash(const DEVICEPARAM& present, const DEVICEPARAM& added)
{
    const DeviceClash clash = FindLinkClash(present, added);
    return clash == DeviceClash::None && present.name == added.name ? DeviceClash::NameInUse : clash;
}

}  // namespace vexo
