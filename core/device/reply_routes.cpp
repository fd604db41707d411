#include "core/device/reply_routes.h"

#include "core/device/change_count.h"
#include "core/device/device.h"

#include <algorithm>
#include <cstring>

namespace vexo {
namespace {

/// A route for each polled block. A plant with more blocks forgets them all when they are full, and finds
/// them again at a cost little above the search's.
constexpr std::size_t kMostRoutes = 16'384;
constexpr std::size_t kFewestSlots = 64;

/// The key's 8-byte words, the last one overlapping the one before, each mixed in by a multiplication. That
/// moves what a word brings only towards the high bits, which the end spreads over all of them (SplitMix64's
/// finalizer), as a slot is chosen by the low ones.
template <std::size_t Size>
std::size_t HashOf(const char* key)
{
    static_assert(Size >= sizeof(std::uint64_t));
    std::uint64_t hash = 0;
    const auto mix = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, key + at, sizeof word);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15;
    };
    for (std::size_t at = 0; at + sizeof(std::uint64_t) <= Size; at += sizeof(std::uint64_t))
        mix(at);
    mix(Size - sizeof(std::uint64_t));
    hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::size_t>(hash ^ (hash >> 31));
}

const char* KeyOf(const SHAREMEMORYDATA& record)
{
    return reinterpret_cast<const char*>(&record);
}

}  // namespace

CVexoDeviceV2Obj* ReplyRoutes::Deliver(const SHAREMEMORYDATA& record)
{
    Route* route = Find(record);
    if (!route)
        return nullptr;
    const QByteArrayView bytes = record.Data();
    const bool isRepeat = bytes == route->Bytes() && route->IsStillShown();
    route->device->TakeReply(*route->block, bytes, isRepeat);
    if (isRepeat)
        route->seenAt = BlockStamp::Now();
    else
        NoteShown(*route, bytes);
    return route->device;
}

void ReplyRoutes::Learn(const SHAREMEMORYDATA& record, CVexoDeviceV2Obj& device)
{
    DeviceBlock* block = device.GetTakenBlock();
    if (record.kind != RecordKind::CyclicReply || !block || record.IsPasswordReply())
        return;
    if (m_learntAt != RouteCount::Now() || m_routes.size() >= kMostRoutes)
        Clear();
    Route& route = m_routes.emplace_back();
    std::memcpy(route.key.data(), KeyOf(record), kKeySize);
    route.device = &device;
    route.block = block;
    NoteShown(route, record.Data());

    if (m_routes.size() * 2 <= m_slots.size()) {
        AddSlot(static_cast<std::uint32_t>(m_routes.size() - 1));
        return;
    }
    m_slots.assign(std::max(kFewestSlots, m_slots.size() * 2), 0);
    for (std::uint32_t place = 0; place < m_routes.size(); ++place)
        AddSlot(place);
}

void ReplyRoutes::Clear()
{
    m_routes.clear();
    std::ranges::fill(m_slots, 0);
    m_learntAt = RouteCount::Now();
}

ReplyRoutes::Route* ReplyRoutes::Find(const SHAREMEMORYDATA& record)
{
    // Statuses, uploads and passwords go ways of their own.
    if (record.kind != RecordKind::CyclicReply || m_routes.empty() || record.IsPasswordReply())
        return nullptr;
    if (m_learntAt != RouteCount::Now()) {
        Clear();
        return nullptr;
    }
    const char* key = KeyOf(record);
    if (const std::size_t next = m_lastFound + 1 < m_routes.size() ? m_lastFound + 1 : 0;
        std::memcmp(m_routes[next].key.data(), key, kKeySize) == 0) {
        m_lastFound = next;
        return &m_routes[next];
    }
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = HashOf<kKeySize>(key) & mask; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const std::uint32_t place = m_slots[slot] - 1;
        if (std::memcmp(m_routes[place].key.data(), key, kKeySize) == 0) {
            m_lastFound = place;
            return &m_routes[place];
        }
    }
    return nullptr;
}

void ReplyRoutes::NoteShown(Route& route, QByteArrayView bytes)
{
    if (!route.block->IsShowing(bytes)) {
        route.shownAt = 0;
        return;
    }
    route.shownAt = route.block->GetStamp();
    route.seenAt = BlockStamp::Now();
    route.length = bytes.size();
    std::memcpy(route.bytes.data(), bytes.data(), static_cast<std::size_t>(bytes.size()));
}

bool ReplyRoutes::Route::IsStillShown() const
{
    // While no block has changed, the block need not be looked at, which would cost a large plant's tick a
    // wait for each reply.
    return shownAt != 0 && (seenAt == BlockStamp::Now() || block->GetStamp() == shownAt);
}

void ReplyRoutes::AddSlot(std::uint32_t place)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = HashOf<kKeySize>(m_routes[place].key.data()) & mask;
    while (m_slots[slot] != 0)
        slot = (slot + 1) & mask;
    m_slots[slot] = place + 1;
}

}  // namespace vexo
