#include "core/platform/streams/descriptor.h"

#include <unistd.h>

namespace vexo {

Descriptor::~Descriptor()
{
    if (IsOpen())
        ::close(m_number);
}

}  // namespace vexo
