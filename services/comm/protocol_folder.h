#pragma once

#include "services/comm/register_map.h"

namespace vexo::comm {

/// One entry of the protocol list.
struct Protocol {
    modbus::Framing framing;
    RegisterMap map;
};

/// The settings in the folder "Protocol": the protocols with their register maps, and the serial ports.
class ProtocolFolder
{
public:
    explicit ProtocolFolder(QString path);

    /// Null when the protocol is not listed, or is not one that the library speaks.
    const Protocol* Find(const QString& name) const;
    /// The device that stands for serial port 1, 2, ...
    QString SerialDevice(int port) const;

private:
    QString m_path;
    std::map<modbus::Framing, Protocol> m_protocols;
};

}  // namespace vexo::comm
