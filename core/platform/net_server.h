#pragma once

#include <QString>

#include <cstdint>

// What the designer, the station and the network data server know of each other.
namespace vexo {

/// Who starts the server.
enum class NetServerRunType : uint32_t { Manual = 0, WithScada = 1, WithSystem = 2 };

constexpr char kNetServerProgram[] = "vexoRelayd";
constexpr char kNetServerExitPipe[] = R"(\\.\pipe\vexoRelayd_ScadaExit)";
/// Sent through that pipe, it ends a server that runs `WithScada`.
constexpr char kNetServerExitWord[] = "_vexoPlantExit_";

/// `Manual` and an empty path while no server is registered.
NetServerRunType GetNetServerRunType();
QString GetNetServerAppPath();

/// Records both, and has the desktop start the server exactly when it runs `WithSystem`.
[[nodiscard]] bool RegisterNetServer(NetServerRunType runType, const QString& appPath);

}  // namespace vexo
