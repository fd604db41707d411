#pragma once

#include "core/device/realtime_record.h"

#include <atomic>
#include <deque>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace vexo::comm {

/// The records of one line that wait for the next fetch: its thread pushes, and the application's thread
/// takes, so that no two lines share a lock.
///
/// A cyclic reply that repeats the waiting one for its block is left out. When the queue is full, cyclic
/// replies that a newer one has overtaken give way first, then the oldest other data. Command replies and
/// status records never do: what does not fit into one fetch waits for the next.
///
/// At the fastest speed most replies repeat the waiting one. A pusher that remembers the round of its last
/// push of a block can tell so without the lock: the reply pushed in a round waits, as the newest of its
/// block, until the round ends, which a fetch, a failure of its device or a full queue does.
class RecordQueue
{
public:
    explicit RecordQueue(int capacity = kMaxRealtimeRecords);

    /// Returns the round in which the record was pushed.
    std::uint64_t Push(const SHAREMEMORYDATA& record);
    /// Whether the round still lasts. Any thread may ask.
    bool IsRound(std::uint64_t round) const { return round == m_round.load(std::memory_order_acquire); }
    /// Writes the header and at most `capacity` records, and returns their number.
    int Fetch(char* buffer);
    /// Moves the oldest records, `most` at the most, to the end of `into`.
    void Take(std::size_t most, std::vector<SHAREMEMORYDATA>& into);
    void Clear();

private:
    using Position = std::list<SHAREMEMORYDATA>::iterator;
    /// Link text, station, command text.
    using BlockKey = std::tuple<std::string, int, std::string>;
    /// The same without a copy, to look a block up by.
    using BlockView = std::tuple<std::string_view, int, std::string_view>;
    struct BlockHash {
        using is_transparent = void;
        std::size_t operator()(const BlockView& key) const;
        std::size_t operator()(const BlockKey& key) const;
    };

    /// The newest reply of a block. Blocks stay known from round to round, so that a key is made only once.
    struct Newest {
        Position position = {};
        bool isWaiting = false;
    };

    static BlockView KeyOf(const SHAREMEMORYDATA& record);
    /// Appends a copy of the record, in a node that a fetch gave back when there is one.
    Position Append(const SHAREMEMORYDATA& record);
    void PushCyclic(const SHAREMEMORYDATA& record);
    void OvertakeRepliesOf(const SHAREMEMORYDATA& status);
    void DropOne();
    /// Takes the record out of the queue, keeping its node for the next when there is room.
    void Recycle(Position record);
    void EndRound() { m_round.store(m_round.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

    const std::size_t m_capacity;
    std::mutex m_mutex;
    /// Changed only under the lock.
    std::atomic<std::uint64_t> m_round = 1;
    std::list<SHAREMEMORYDATA> m_records;
    // Every cyclic reply in `m_records` is in one of these two, as a waiting newest one or as overtaken.
    std::unordered_map<BlockKey, Newest, BlockHash, std::equal_to<>> m_newest;
    std::deque<Position> m_overtaken;
    /// Nodes of fetched records, which serve again: a queue mostly holds a round's few replies.
    std::list<SHAREMEMORYDATA> m_spare;
};

/// Writes the header and the records into the application's buffer, and returns their number.
int WriteRecords(char* buffer, const std::vector<SHAREMEMORYDATA>& records);

}  // namespace vexo::comm
