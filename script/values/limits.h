#pragma once

#include <cstddef>
#include <cstdint>

namespace vexo::script {

constexpr std::int64_t kMaxStringLength = 16 << 20;
constexpr std::int64_t kMaxArrayElements = 4 << 20;
constexpr std::size_t kMaxArrayDimensions = 60;
/// For the strings and arrays of all scripts together.
constexpr std::int64_t kMaxScriptBytes = 512 << 20;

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
