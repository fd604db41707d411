#pragma once

#include "core/device/realtime_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexo {

class CVexoDeviceV2Obj;
class DeviceBlock;

/// Remembers which block took the cyclic replies of each link, address and command, and the bytes that the
/// block shows of them. A reply then goes straight to its block, and one that brings the bytes that the block
/// shows already ends there. A large plant's tick would otherwise wait, for each of its replies in turn, on
/// the devices of the link, their blocks and the block's bytes.
///
/// Its routes hold while the `RouteCount` stands, and the bytes of a route while the block's stamp stands.
/// The owner clears them when the devices that the search looks at change.
class ReplyRoutes
{
public:
    /// Has the device of a known route take the reply, as the search would have it, and returns that device.
    /// Null when no route is known, which leaves the reply to the search.
    CVexoDeviceV2Obj* Deliver(const SHAREMEMORYDATA& record);
    /// Notes the route of a reply that the search has just given to the device.
    void Learn(const SHAREMEMORYDATA& record, CVexoDeviceV2Obj& device);
    void Clear();

private:
    /// What decides where a record goes: its kind, address, link and command, as the record holds them.
    static constexpr std::size_t kKeySize = offsetof(SHAREMEMORYDATA, data);

    struct Route {
        std::array<char, kKeySize> key;
        CVexoDeviceV2Obj* device = nullptr;
        DeviceBlock* block = nullptr;
        /// The block's stamp while it shows `bytes`; 0 when they are not known.
        std::uint64_t shownAt = 0;
        /// The `BlockStamp` when the block was last seen to show them.
        std::uint64_t seenAt = 0;
        qsizetype length = 0;
        std::array<char, kMaxReplyLength> bytes;

        QByteArrayView Bytes() const { return {bytes.data(), length}; }
        bool IsStillShown() const;
    };

    /// Null when the record is of another kind or has no route.
    Route* Find(const SHAREMEMORYDATA& record);
    void NoteShown(Route& route, QByteArrayView bytes);
    void AddSlot(std::uint32_t place);

    std::vector<Route> m_routes;
    /// By the hash of the key, with open addressing: 0 is free, and another number a route's place plus 1.
    std::vector<std::uint32_t> m_slots;
    std::uint64_t m_learntAt = 0;
    /// The place of the route found last. The replies of a tick mostly come in the order of the tick before,
    /// in which their routes were learnt, so the next place is tried before the key's hash is made.
    std::size_t m_lastFound = 0;
};

}  // namespace vexo
