#pragma once

#include <QByteArrayView>
#include <QString>

#include <span>

namespace vexo {

class CAction;
class CVexoDeviceV2Obj;

/// What a run needs of the connection between a server and its clients. It is not used in local mode.
/// It is called in the middle of a tick, so it must neither stop the run nor open a dialog.
class PacketLink
{
public:
    virtual ~PacketLink() = default;

    /// At the start of each tick: hands what has been received to the project and the engine. True when that
    /// changed a device.
    virtual bool Scan_CS() = 0;

    // In a server

    virtual void AddEventToClient(int type, const QString& text, int value) = 0;
    /// Once a tick, with the devices that it has changed.
    virtual void UpdateRealtimeDataToClient(std::span<CVexoDeviceV2Obj* const> changed) = 0;
    virtual void SendCommStatusToClient(QByteArrayView link, int address, const QString& text) = 0;

    // In a client

    /// Sends the action and gives it the execute parameters of its reply. It then waits like any other.
    virtual void PushCommondToCSServer(CAction& action) = 0;
};

}  // namespace vexo
