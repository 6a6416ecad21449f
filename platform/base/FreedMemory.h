#pragma once

namespace Platform::FreedMemory {

/// Has the allocator give large freed blocks back to the system at once, and shrink a heap, the heaps of other threads
/// too, as soon as a little lies unused at its end. Left to itself, glibc raises both thresholds each time a large
/// block is freed: later large blocks then come from the heaps, where a small block kept after one pins it, and
/// `malloc_trim` never shrinks the heaps of other threads. The content check's parsers and the software renderer's
/// compilers would keep their working memory for the rest of the run. Call before such threads start; it also undoes
/// what large blocks freed before the call have raised, and calling again changes nothing.
void ReturnPromptly();

/// Gives back the pages that freed blocks leave between kept ones, which the allocator keeps otherwise: a document of
/// many small nodes, read and dropped, would stay with it. It walks every heap, so call it once after much was freed.
void GiveBackNow();

} // namespace Platform::FreedMemory
