#pragma once

namespace teskra::platform {

// Every analysis builds its engine, fills some megabytes of small blocks
// (face meshes, stress samples, field points) and frees them all again. By
// default the C library hands freed memory at the top of a heap back to the
// system at once, so the next analysis faults every page in afresh, and each
// hand-back makes the kernel flush the address translations of every core
// the program runs on: with field stress that costs more than the analysis.
// Called once at start-up, this keeps up to 32 MB of freed memory per heap
// for reuse and serves blocks up to that size from the heaps. False where
// the allocator takes no such setting (another C library, a sanitizer's).
bool KeepFreedMemoryForReuse();

}  // namespace teskra::platform
