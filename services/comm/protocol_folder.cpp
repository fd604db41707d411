#include "services/comm/protocol_folder.h"

#include "core/platform/ini.h"
#include "core/platform/paths.h"
#include "core/platform/streams/serial_stream.h"

namespace vexo::comm {
namespace {

constexpr int kMaxProtocols = 20;

}  // namespace

ProtocolFolder::ProtocolFolder(QString path)
    : m_path(std::move(path))
{
    CIni list(ResolvePath(m_path, "protocol.ini"));
    const int count = std::min(list.GetInt("Count", 0, "DEFAULT"), kMaxProtocols);
    for (int number = 1; number <= count; ++number) {
        list.SetSection(QStringLiteral("protocol_%1").arg(number));
        const auto framing = modbus::FramingOfProtocol(list.GetString("name"));
        const auto mapFile = ResolveInside(m_path, list.GetString("file"));
        if (framing && mapFile)
            m_protocols.try_emplace(*framing, Protocol{*framing, RegisterMap(*mapFile)});
    }
}

const Protocol* ProtocolFolder::Find(const QString& name) const
{
    const auto framing = modbus::FramingOfProtocol(name);
    const auto found = framing ? m_protocols.find(*framing) : m_protocols.end();
    return found == m_protocols.end() ? nullptr : &found->second;
}

QString ProtocolFolder::SerialDevice(int port) const
{
    const QString device =
        CIni::Read(ResolvePath(m_path, "ports.ini"), "Ports", QStringLiteral("COM%1").arg(port));
    return device.isEmpty() ? DefaultSerialDevice(port) : device;
}

}  // namespace vexo::comm
