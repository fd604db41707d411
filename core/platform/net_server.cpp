#include "core/platform/net_server.h"

#include "core/platform/desktop.h"
#include "core/platform/registry.h"

namespace vexo {
namespace {

constexpr RegistryRoot kRoot = RegistryRoot::LocalMachine;
constexpr char kKey[] = R"(Software\vexoRelayd)";
constexpr char kRunType[] = "runType";
constexpr char kAppPath[] = "appPath";

}  // namespace

NetServerRunType GetNetServerRunType()
{
    return static_cast<NetServerRunType>(CRegistry(kRoot, kKey).ReadDWORD(kRunType).value_or(0));
}

QString GetNetServerAppPath()
{
    return CRegistry(kRoot, kKey).ReadString(kAppPath).value_or(QString());
}

bool RegisterNetServer(NetServerRunType runType, const QString& appPath)
{
    CRegistry key;
    const bool recorded = CRegistry::CreateKey(kRoot, kKey) && key.Open(kRoot, kKey) &&
                          key.WriteDWORD(kRunType, static_cast<uint32_t>(runType)) &&
                          key.WriteString(kAppPath, appPath);
    if (!recorded)
        return false;
    const DesktopEntry autostart = DesktopEntry::Autostart(kNetServerProgram, appPath);
    return runType == NetServerRunType::WithSystem ? autostart.Install() : autostart.Remove();
}

}  // namespace vexo
