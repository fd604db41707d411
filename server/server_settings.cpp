#include "server/server_settings.h"

#include "core/platform/ini.h"
#include "core/platform/text.h"

namespace vexo {
namespace {

constexpr char kSection[] = "Default";
constexpr char kScadaPortKey[] = "app_net_port";
constexpr char kControllerPortKey[] = "device_net_port";
constexpr char kAddressKey[] = "net_card_ip";

std::vector<DeviceTable::Entry> ReadDevices(CIni& ini)
{
    std::vector<DeviceTable::Entry> devices;
    const int count = std::min(ini.GetInt("count", 0, "device_count"), DeviceTable::kCapacity);
    for (int number = 1; number <= count; ++number) {
        ini.SetSection(QString("device_%1").arg(number));
        devices.push_back({ini.GetString("name"), ini.GetInt("address", DeviceTable::kNoAddress)});
    }
    return devices;
}

}  // namespace

ServerSettings ServerSettings::Load()
{
    CIni ini(kFileName, kSection);
    ServerSettings settings;
    RelayOptions& relay = settings.relay;
    relay.scadaPort = ini.GetInt(kScadaPortKey, relay.scadaPort);
    relay.controllerPort = ini.GetInt(kControllerPortKey, relay.controllerPort);
    relay.bindAddress = ini.GetString(kAddressKey);
    relay.tracesSockets = EqualsNoCase(ini.GetString("data_trace"), u"yes");
    settings.topologySize = std::clamp(ini.GetInt("device_count_max"), kMinTopologySize, kMaxTopologySize);
    settings.devices = ReadDevices(ini);
    return settings;
}

QString ServerSettings::CheckPorts(int scadaPort, int controllerPort)
{
    for (const int port : {scadaPort, controllerPort}) {
        if (port < kMinPort || port > kMaxPort)
            return QString("The port %1 is not between %2 and %3.").arg(port).arg(kMinPort).arg(kMaxPort);
    }
    return scadaPort == controllerPort ? "The Scada port and the device port must differ." : QString();
}

bool ServerSettings::StorePorts(int scadaPort, int controllerPort)
{
    CIni ini(kFileName, kSection);
    const bool stored = ini.WriteTogether([&] {
        ini.WriteInt(kScadaPortKey, scadaPort);
        ini.WriteInt(kControllerPortKey, controllerPort);
    });
    if (stored) {
        relay.scadaPort = scadaPort;
        relay.controllerPort = controllerPort;
    }
    return stored;
}

bool ServerSettings::StoreAdapter(const QString& address, bool isFixed)
{
    CIni ini(kFileName, kSection);
    const bool stored = ini.WriteTogether([&] {
        ini.WriteString("net_card_fixed", isFixed ? "Yes" : "No");
        ini.WriteString(kAddressKey, address);
    });
    if (stored)
        relay.bindAddress = address;
    return stored;
}

}  // namespace vexo
