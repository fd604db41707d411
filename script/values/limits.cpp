#include "script/values/limits.h"

#include "script/error.h"

#include <atomic>
#include <utility>

namespace vexo::script {

namespace {

std::atomic<std::int64_t> bytesInUse = 0;

}  // namespace

void CheckStringLength(std::int64_t length)
{
    if (length > kMaxStringLength)
        Raise(Fault::OutOfStringSpace);
}

MemoryShare::MemoryShare(std::int64_t bytes)
{
    Resize(bytes);
}

MemoryShare::MemoryShare(const MemoryShare& other)
    : MemoryShare(other.m_bytes)
{}

MemoryShare::MemoryShare(MemoryShare&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, 0))
{}

MemoryShare::~MemoryShare()
{
    bytesInUse -= m_bytes;
}

void MemoryShare::Resize(std::int64_t bytes)
{
    const std::int64_t growth = bytes - m_bytes;
    if (growth > 0 && bytesInUse + growth > kMaxScriptBytes)
        Raise(Fault::OutOfMemory);
    bytesInUse += growth;
    m_bytes = bytes;
}

}  // namespace vexo::script
