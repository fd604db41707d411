#pragma once

#include <atomic>
#include <cstdint>

namespace vexo {

/// Counts the changes of what a run's passes over alarms and following actions read: the values of items and
/// variables, the state of links, actions, the set of variables and alarm definitions. A pass that finds the
/// count where it left it has nothing new to see, and a large plant's scan is spared the walk.
///
/// Whatever changes one of those advances the count, so a skip can only be wrong by a missed advance.
class ChangeCount
{
public:
    static std::uint64_t Now() { return s_count.load(std::memory_order_relaxed); }
    static void Advance() { s_count.fetch_add(1, std::memory_order_relaxed); }

private:
    /// From 1, so that 0 stands for a pass that has never looked.
    static inline std::atomic<std::uint64_t> s_count{1};
};

}  // namespace vexo
