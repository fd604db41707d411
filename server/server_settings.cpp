#include "server/server_settings.h"

#include "core/platform/text.h"

namespace vexo {
namespace {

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
    CIni ini(kFileName);
    ServerSettings settings;
    RelayOptions& relay = settings.relay;
    relay.scadaPort = kScadaPort.Read(ini);
    relay.controllerPort = kControllerPort.Read(ini);
    relay.bindAddress = kAdapter.Read(ini);
    relay.tracesSockets = EqualsNoCase(kTrace.Read(ini), u"yes");
    settings.topologySize = std::clamp(kTopologySize.Read(ini), kMinTopologySize, kMaxTopologySize);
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
    CIni ini(kFileName);
    const bool stored = ini.WriteTogether([&] {
        kScadaPort.Write(ini, scadaPort);
        kControllerPort.Write(ini, controllerPort);
    });
    if (stored) {
        relay.scadaPort = scadaPort;
        relay.controllerPort = controllerPort;
    }
    return stored;
}

bool ServerSettings::StoreAdapter(const QString& address, bool isFixed)
{
    CIni ini(kFileName);
    const bool stored = ini.WriteTogether([&] {
        kAdapterIsFixed.Write(ini, isFixed ? "Yes" : "No");
        kAdapter.Write(ini, address);
    });
    if (stored)
        relay.bindAddress = address;
    return stored;
}

}  // namespace vexo
