#pragma once

#include "server/device_table.h"
#include "server/relay/socket_thread.h"

namespace vexo {

/// What "svr_system.ini" in the program folder holds.
struct ServerSettings {
    static constexpr char kFileName[] = "svr_system.ini";
    static constexpr int kMinPort = 1;
    static constexpr int kMaxPort = 65535;
    static constexpr int kMinTopologySize = 30;
    static constexpr int kMaxTopologySize = 250;

    static ServerSettings Load();
    /// Why the relay cannot use these two ports; empty when it can.
    static QString CheckPorts(int scadaPort, int controllerPort);

    /// Both write the file, and change nothing when that fails.
    [[nodiscard]] bool StorePorts(int scadaPort, int controllerPort);
    [[nodiscard]] bool StoreAdapter(const QString& address, bool isFixed);

    RelayOptions relay;
    /// The number of controller places in the topology picture.
    int topologySize = kMinTopologySize;
    std::vector<DeviceTable::Entry> devices;
};

}  // namespace vexo
