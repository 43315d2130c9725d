#include "platform/heap_reuse.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace teskra::platform {
namespace {

#if defined(__GLIBC__)
// The fault guarded against: each analysis frees its megabytes, the C library
// hands them back to the system, and the next analysis pays for every page
// again. After the setting, memory freed at the top of the heap stays with
// the program, and a block of a megabyte comes from the heap, not from a
// mapping of its own that is unmapped again when freed.
TEST(HeapReuse, FreedMemoryStaysForTheNextAnalysis) {
  if (!KeepFreedMemoryForReuse())
    GTEST_SKIP() << "this allocator takes no heap settings (a sanitizer's)";

  constexpr std::size_t kBlock = 4096;
  constexpr std::size_t kBlocks = 2048;  // 8 MB, well above the default 128 kB
  std::vector<char*> blocks;
  blocks.reserve(kBlocks);
  for (std::size_t k = 0; k < kBlocks; ++k) {
    char* block = static_cast<char*>(std::malloc(kBlock));
    ASSERT_NE(block, nullptr);
    block[0] = static_cast<char>(k);
    blocks.push_back(block);
  }
  const std::size_t grown = mallinfo2().arena;
  ASSERT_GE(grown, kBlock * kBlocks);
  for (auto k = blocks.rbegin(); k != blocks.rend(); ++k) std::free(*k);
  EXPECT_GE(mallinfo2().arena + kBlock, grown) << "freed memory went back to the system";

  const std::size_t mapped = mallinfo2().hblks;
  char* megabyte = static_cast<char*>(std::malloc(std::size_t{1} << 20));
  ASSERT_NE(megabyte, nullptr);
  megabyte[0] = 1;
  EXPECT_EQ(mallinfo2().hblks, mapped) << "a megabyte was mapped on its own";
  std::free(megabyte);
}
#endif

}  // namespace
}  // namespace teskra::platform
