#include "platform/base/FreedMemory.h"

#include <malloc.h>

namespace Platform::FreedMemory {

void ReturnPromptly()
{
    // glibc's own first value. Setting it keeps both it and the size from which blocks are mapped on their own where
    // they start.
    constexpr int TRIM_THRESHOLD = 128 * 1024;
    mallopt(M_TRIM_THRESHOLD, TRIM_THRESHOLD);
}

} // namespace Platform::FreedMemory
