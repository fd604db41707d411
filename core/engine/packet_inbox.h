#pragma once

#include "core/net/transport/packet.h"

#include <mutex>

namespace vexo {

class RunEngine;
enum class RecordKind : int32_t;

/// The packets between a server and its clients are a type word and fields, joined by the separator.
namespace packets {
constexpr QByteArrayView kSeparator = "&^&";
constexpr QByteArrayView kScanData = "dev_scan";      ///< unique id of the device, command, bytes
constexpr QByteArrayView kUploadData = "dev_up";      ///< the same
constexpr QByteArrayView kEvent = "event";            ///< type, value, text
constexpr QByteArrayView kLinkStatus = "commstatus";  ///< link text, station address, status text
constexpr QByteArrayView kAction = "action";          ///< unique id of the element, slot, value
}  // namespace packets

/// Collects the packets that the transport's threads receive, until a tick hands them to the project.
class PacketInbox
{
public:
    /// From any thread.
    void OnSocketClientReceive(PacketList packets, int socketId);

    /// Takes all that have come; true when any of them was understood.
    bool Scan_CS(RunEngine& engine);
    /// A packet that is malformed, oversized or of an unknown type is dropped.
    static bool Scan_CS(RunEngine& engine, QByteArrayView packet);
    void RemoveAll_SocketReceive();

private:
    PacketList Take();

    std::mutex m_mutex;
    PacketList m_received;
};

}  // namespace vexo
