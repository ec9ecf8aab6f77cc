#pragma once
// Movable memory blocks addressed by handle, as the desktop's global memory
// service offers them: a block is allocated, locked to get its address,
// unlocked, resized while unlocked (it may move) and freed. Texts cross the
// spreadsheet control's custom-function interface in such blocks.
//
// Callers may rely on: a null handle is never valid; every operation on a
// null or freed handle fails without touching memory; the test hook makes
// exactly the next allocation (or lock) fail. One thread uses the service.

#include <cstddef>

namespace base {

struct GlobalBlock;
using GlobalHandle = GlobalBlock*;

class GlobalMemory {
public:
    enum class Failure { NextAllocation, NextLock };

    // A zero-filled block of `size` bytes, or null when the allocation fails.
    static GlobalHandle allocate(std::size_t size);
    // The block's address while it is locked; locks nest. Null on failure.
    static void* lock(GlobalHandle handle);
    // False when the block was not locked.
    static bool unlock(GlobalHandle handle);
    // Frees the block; false for a null, unknown or still locked handle.
    static bool free(GlobalHandle handle);
    // Size in bytes; 0 for an invalid handle.
    static std::size_t size(GlobalHandle handle);
    // Resizes an unlocked block keeping its content (new bytes are zero);
    // the handle stays the same. False when locked, invalid or out of memory.
    static bool reallocate(GlobalHandle handle, std::size_t size);
    // Lock count; 0 for an invalid handle.
    static int lockCount(GlobalHandle handle);
    // Number of blocks currently allocated (leak checks in tests).
    static std::size_t liveBlocks();

    // Test hook: the next operation of that kind fails once.
    static void failNext(Failure failure);
};

} // namespace base
