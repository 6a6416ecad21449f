#include "platform/base/FreedMemory.h"

#include <malloc.h>

namespace Platform::FreedMemory {

void ReturnPromptly()
{
    // glibc's own first values. Setting them stops both from rising, and brings them back if a large block freed
    // earlier had raised them already.
    constexpr int THRESHOLD = 128 * 1024;
    mallopt(M_TRIM_THRESHOLD, THRESHOLD);
    mallopt(M_MMAP_THRESHOLD, THRESHOLD);
}

void GiveBackNow()
{
    malloc_trim(0);
}

} // namespace Platform::FreedMemory
