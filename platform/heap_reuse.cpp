#include "platform/heap_reuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace teskra::platform {

namespace {

// Above this size glibc itself would stop adapting its thresholds (its
// largest dynamic mmap threshold on 64-bit systems).
constexpr int kKeptBytes = 32 * 1024 * 1024;

}  // namespace

bool KeepFreedMemoryForReuse() {
#if defined(M_TRIM_THRESHOLD) && defined(M_MMAP_THRESHOLD)
  const bool trim = mallopt(M_TRIM_THRESHOLD, kKeptBytes) == 1;
  const bool map = mallopt(M_MMAP_THRESHOLD, kKeptBytes) == 1;
  return trim && map;
#else
  return false;
#endif
}

}  // namespace teskra::platform
