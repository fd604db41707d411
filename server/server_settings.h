#pragma once

#include "core/platform/ini_setting.h"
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

    // The settings of the section [Default], with the labels of the dialogs that edit them.
    static inline const IniSetting<int> kScadaPort{"Default", "app_net_port", RelayOptions().scadaPort,
                                                   "&Scada port"};
    static inline const IniSetting<int> kControllerPort{"Default", "device_net_port",
                                                        RelayOptions().controllerPort, "&Device port"};
    static constexpr IniSetting<QString> kAdapter{"Default", "net_card_ip", "", "&Netcard"};
    /// "Yes" or "No".
    static constexpr IniSetting<QString> kAdapterIsFixed{"Default", "net_card_fixed", "", "&Don't display"};
    /// "yes" in any case writes a trace of the sockets.
    static constexpr IniSetting<QString> kTrace{"Default", "data_trace"};
    /// Held between the smallest and the largest size.
    static constexpr IniSetting<int> kTopologySize{"Default", "device_count_max"};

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
