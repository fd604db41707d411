#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace vexo::script {

constexpr std::int64_t kMaxStringLength = 16 << 20;
constexpr std::int64_t kMaxArrayElements = 4 << 20;
constexpr std::size_t kMaxArrayDimensions = 60;
/// For the strings and arrays of all scripts together.
constexpr std::int64_t kMaxScriptBytes = 512 << 20;

/// What the heap takes for a block of that many bytes, with its header and rounding, so that the shares
/// below count what the process grows by rather than what it was asked for.
constexpr std::int64_t HeapBytes(std::int64_t bytes)
{
    return bytes <= 0 ? 0 : std::max<std::int64_t>(32, (bytes + 8 + 15) / 16 * 16);
}

/// What a block that std::make_shared allocates holds besides the object: the two counts.
constexpr std::int64_t kSharedCountBytes = 16;
/// The same, for a shared_ptr that is given a deleter.
constexpr std::int64_t kSharedDeleterBytes = 48;
/// Measured on a script that builds millions of arrays or objects, each holds one more block of the smallest
/// size than the shares list.
constexpr std::int64_t kUnlistedBytes = 32;

/// Raises "Out of string space" for a string that would be too long. Call it before building the string.
void CheckStringLength(std::int64_t length);

/// A share of `kMaxScriptBytes`, held for as long as a string or an array lives. Taking more than is left
/// raises "Out of memory", so that no script can exhaust the memory of the program that runs the plant.
class MemoryShare
{
public:
    MemoryShare() = default;
    explicit MemoryShare(std::int64_t bytes);
    MemoryShare(const MemoryShare& other);
    MemoryShare(MemoryShare&& other) noexcept;
    MemoryShare& operator=(const MemoryShare&) = delete;
    ~MemoryShare();

    void Resize(std::int64_t bytes);

private:
    std::int64_t m_bytes = 0;
};

}  // namespace vexo::script
