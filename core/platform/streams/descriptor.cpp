#include "core/platform/streams/descriptor.h"

#include <unistd.h>

#include <atomic>

namespace vexo {

std::uint64_t Descriptor::NextOpening()
{
    static std::atomic<std::uint64_t> s_openings = 0;
    return s_openings.fetch_add(1, std::memory_order_relaxed) + 1;
}

Descriptor::~Descriptor()
{
    if (IsOpen())
        ::close(m_number);
}

}  // namespace vexo
