#include "core/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vexo {

void GiveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);  // every arena, not only the main one
#endif
}

}  // namespace vexo
