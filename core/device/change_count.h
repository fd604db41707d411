#pragma once

#include <atomic>
#include <cstdint>

namespace vexo {

/// A process-wide count that whatever changes its subject advances. What was worked out from the subject
/// keeps the count it was worked out at, and holds while the count stands.
template <class Subject>
class ProcessCount
{
public:
    static std::uint64_t Now() { return s_count.load(std::memory_order_relaxed); }
    /// Returns the count that it has come to.
    static std::uint64_t Advance() { return s_count.fetch_add(1, std::memory_order_relaxed) + 1; }

private:
    /// From 1, so that 0 stands for nothing worked out yet.
    static inline std::atomic<std::uint64_t> s_count{1};
};

/// Counts the changes of what a run's passes over alarms and following actions read: the values of items and
/// variables, the state of links, actions, the set of variables and alarm definitions. A pass that finds the
/// count where it left it has nothing new to see, and a large plant's scan is spared the walk.
///
/// Whatever changes one of those advances the count, so a skip can only be wrong by a missed advance.
using ChangeCount = ProcessCount<struct ValuesAndStates>;

/// Counts the changes of what decides which block takes a reply: a device's link and address, and its blocks,
/// which only the device's own calls make and replace. `ReplyRoutes` forgets the blocks that it has found
/// when the count moves, and so never reaches one that is gone. A device that goes is its owner's to tell of.
using RouteCount = ProcessCount<struct LinksAndBlocks>;

/// Counts the changes of the blocks' bytes and of whether their items show them. Each change gives the block
/// the count as its stamp, so that what has seen a block show some bytes can tell that it still does: by the
/// block's stamp, or, while the count stands, without a look at the block.
using BlockStamp = ProcessCount<struct BytesShown>;

}  // namespace vexo
