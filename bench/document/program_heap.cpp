#include "platform/heap_reuse.h"

// The benchmarks run with the heap set up as the programs set it up at start.
namespace {
[[maybe_unused]] const bool kHeapKept = teskra::platform::KeepFreedMemoryForReuse();
}  // namespace
