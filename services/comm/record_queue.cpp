#include "services/comm/record_queue.h"

#include <algorithm>
#include <cstring>

namespace vexo::comm {
namespace {

/// Enough for the replies of a round on a line with many blocks; more would only hold memory.
constexpr std::size_t kMostSpareNodes = 64;

}  // namespace

RecordQueue::RecordQueue(int capacity)
    : m_capacity(static_cast<std::size_t>(capacity))
{}

std::uint64_t RecordQueue::Push(const SHAREMEMORYDATA& record)
{
    const std::scoped_lock lock(m_mutex);
    if (record.kind == RecordKind::Status && record.status != kLinkWorking)
        OvertakeRepliesOf(record);
    const std::uint64_t round = m_round.load(std::memory_order_relaxed);
    if (record.kind == RecordKind::CyclicReply)
        PushCyclic(record);
    else
        Append(record);
    if (m_records.size() > m_capacity)
        DropOne();
    return round;
}

int RecordQueue::Fetch(char* buffer)
{
    std::vector<SHAREMEMORYDATA> taken;
    Take(m_capacity, taken);
    return WriteRecords(buffer, taken);
}

void RecordQueue::Take(std::size_t most, std::vector<SHAREMEMORYDATA>& into)
{
    std::list<SHAREMEMORYDATA> taken;
    {
        const std::scoped_lock lock(m_mutex);
        taken.swap(m_records);
        if (taken.size() > most)
            m_records.splice(m_records.end(), taken, std::next(taken.begin(), static_cast<long>(most)),
                             taken.end());
        // The records left behind are no longer the newest of their blocks that wait; a new reply joins them.
        for (auto& [key, newest] : m_newest)
            newest.isWaiting = false;
        m_overtaken.clear();
        EndRound();
    }
    into.insert(into.end(), taken.begin(), taken.end());
    // What does not fit among the spare nodes is freed once the lock is given up.
    const std::scoped_lock lock(m_mutex);
    const std::size_t room = kMostSpareNodes - std::min(kMostSpareNodes, m_spare.size());
    m_spare.splice(m_spare.end(), taken, taken.begin(),
                   std::next(taken.begin(), static_cast<long>(std::min(room, taken.size()))));
}

int WriteRecords(char* buffer, const std::vector<SHAREMEMORYDATA>& records)
{
    const SHAREMEMORYHEAD head{.count = static_cast<std::int32_t>(records.size())};
    std::memcpy(buffer, &head, sizeof head);
    buffer += sizeof head;
    if (!records.empty())
        std::memcpy(buffer, records.data(), records.size() * sizeof(SHAREMEMORYDATA));
    return head.count;
}

void RecordQueue::Clear()
{
    const std::scoped_lock lock(m_mutex);
    m_newest.clear();
    m_overtaken.clear();
    m_records.clear();
    EndRound();
}

namespace {

std::string_view ViewOf(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

std::size_t RecordQueue::BlockHash::operator()(const BlockView& key) const
{
    const auto& [link, station, command] = key;
    const std::hash<std::string_view> hash;
    return hash(link) ^ (hash(command) * 31 + static_cast<std::size_t>(station));
}

std::size_t RecordQueue::BlockHash::operator()(const BlockKey& key) const
{
    const auto& [link, station, command] = key;
    return (*this)(BlockView{link, station, command});
}

RecordQueue::BlockView RecordQueue::KeyOf(const SHAREMEMORYDATA& record)
{
    return {ViewOf(record.Link()), record.address, ViewOf(record.Command())};
}

RecordQueue::Position RecordQueue::Append(const SHAREMEMORYDATA& record)
{
    if (m_spare.empty())
        return m_records.insert(m_records.end(), record);
    m_records.splice(m_records.end(), m_spare, m_spare.begin());
    const Position appended = std::prev(m_records.end());
    *appended = record;
    return appended;
}

// Most replies at the fastest speed repeat the waiting one, so that case neither copies nor allocates.
void RecordQueue::PushCyclic(const SHAREMEMORYDATA& record)
{
    const BlockView key = KeyOf(record);
    auto newest = m_newest.find(key);
    if (newest == m_newest.end()) {
        const auto& [link, station, command] = key;
        newest = m_newest.emplace(BlockKey{link, station, command}, Newest{}).first;
    } else if (newest->second.isWaiting) {
        if (newest->second.position->Data() == record.Data())
            return;
        m_overtaken.push_back(newest->second.position);
    }
    newest->second = {Append(record), true};
}

// A device clears its values on "ERROR", so the reply that follows counts even if it repeats the last one.
void RecordQueue::OvertakeRepliesOf(const SHAREMEMORYDATA& status)
{
    std::vector<std::pair<std::string_view, Position>> replies;
    for (const auto& [key, newest] : m_newest) {
        const Position position = newest.position;
        if (newest.isWaiting && position->Link() == status.Link() && position->address == status.address)
            replies.emplace_back(std::get<2>(key), position);
    }
    // In the order of their commands, which decides which of them give way first when the queue is full.
    std::ranges::sort(replies, {}, &std::pair<std::string_view, Position>::first);
    for (const auto& [command, position] : replies) {
        m_overtaken.push_back(position);
        m_newest.find(KeyOf(*position))->second.isWaiting = false;
    }
    if (!replies.empty())
        EndRound();
}

void RecordQueue::DropOne()
{
    if (!m_overtaken.empty()) {
        Recycle(m_overtaken.front());
        m_overtaken.pop_front();
        return;
    }
    const auto oldest = std::ranges::find_if(m_records, [](const SHAREMEMORYDATA& record) {
        return record.kind == RecordKind::CyclicReply || record.kind == RecordKind::Upload;
    });
    if (oldest == m_records.end())
        return;
    if (oldest->kind == RecordKind::CyclicReply) {
        if (const auto entry = m_newest.find(KeyOf(*oldest));
            entry != m_newest.end() && entry->second.isWaiting) {
            entry->second.isWaiting = false;
            EndRound();
        }
    }
    Recycle(oldest);
}

void RecordQueue::Recycle(Position record)
{
    if (m_spare.size() < kMostSpareNodes)
        m_spare.splice(m_spare.end(), m_records, record);
    else
        m_records.erase(record);
}

}  // namespace vexo::comm
