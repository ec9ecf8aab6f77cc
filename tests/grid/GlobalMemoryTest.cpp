// The movable memory blocks that carry texts to custom functions.

#include "platform/base/GlobalMemory.h"
#include "platform/grid/CustomFunctions.h"

#include <cstring>
#include <gtest/gtest.h>

using base::GlobalMemory;

namespace {

TEST(GlobalMemory, LockUnlockResizeAndFree) {
    // The count is compared with its own start value, so blocks that are alive before this test
    // don't matter.
    std::size_t live = GlobalMemory::liveBlocks();
    auto h = GlobalMemory::allocate(4);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalMemory::size(h), 4u);
    auto* p = static_cast<char*>(GlobalMemory::lock(h));
    ASSERT_NE(p, nullptr);
    std::memcpy(p, "abcd", 4);
    EXPECT_FALSE(GlobalMemory::reallocate(h, 100)) << "a locked block cannot move";
    EXPECT_FALSE(GlobalMemory::free(h)) << "a locked block cannot be freed";
    EXPECT_TRUE(GlobalMemory::unlock(h));
    // One lock allows one unlock; the second finds none left to release.
    EXPECT_FALSE(GlobalMemory::unlock(h));
    ASSERT_TRUE(GlobalMemory::reallocate(h, 100));
    p = static_cast<char*>(GlobalMemory::lock(h));
    EXPECT_EQ(std::string(p, 4), "abcd");
    // The block grew from 4 to 100 bytes: the old content is kept and the last of the added bytes
    // reads as zero.
    EXPECT_EQ(p[99], 0);
    GlobalMemory::unlock(h);
    EXPECT_TRUE(GlobalMemory::free(h));
    // The handle is stale from here on, and each call has to report that by its result: false,
    // null or size 0.
    EXPECT_FALSE(GlobalMemory::free(h));
    EXPECT_EQ(GlobalMemory::lock(h), nullptr);
    EXPECT_EQ(GlobalMemory::size(h), 0u);
    EXPECT_EQ(GlobalMemory::liveBlocks(), live);
}

TEST(GlobalMemory, TestHookFailsExactlyTheNextOperation) {
    GlobalMemory::failNext(GlobalMemory::Failure::NextAllocation);
    EXPECT_EQ(GlobalMemory::allocate(8), nullptr);
    auto h = GlobalMemory::allocate(8);
    ASSERT_NE(h, nullptr);
    GlobalMemory::failNext(GlobalMemory::Failure::NextLock);
    EXPECT_EQ(GlobalMemory::lock(h), nullptr);
    // The failed lock must not be counted, or the block would stay locked after the single unlock
    // below.
    EXPECT_EQ(GlobalMemory::lockCount(h), 0);
    EXPECT_NE(GlobalMemory::lock(h), nullptr);
    GlobalMemory::unlock(h);
    GlobalMemory::free(h);
    GlobalMemory::failNext(GlobalMemory::Failure::NextAllocation);
    EXPECT_EQ(grid::textToBlock(L"text"), nullptr) << "a text block reports the failed allocation";
}

TEST(GlobalMemory, TextBlocksHoldTheTextAndItsTerminator) {
    auto h = grid::textToBlock(L"Ünïcode");
    ASSERT_NE(h, nullptr);
    // Seven characters and the terminator make 8; the size is in bytes, hence the factor.
    EXPECT_EQ(GlobalMemory::size(h), 8 * sizeof(wchar_t));
    std::wstring back;
    ASSERT_TRUE(grid::textFromBlock(h, back));
    EXPECT_EQ(back, L"Ünïcode");
    GlobalMemory::free(h);
    EXPECT_FALSE(grid::textFromBlock(h, back));
}

} // namespace
