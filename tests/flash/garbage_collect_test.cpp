/*
 * Tests the ring of data blocks 27 to 30, one of which is held as the spare. It covers which block
 * is in write and which is next to erase for each spare, and the collection that starts once the
 * block in write is full. It also covers a flush split across a block boundary, live extents moved
 * out of a collected block, the flash-full case and a failed copy. Block n starts at address n ×
 * 0x10000 and lies at image block n − 26.
 */
#include "flash_test_support.h"

namespace {

class FlashGarbageCollect : public FlashTest {
protected:
    void SetUp() override
    {
        FlashTest::SetUp();
        ASSERT_EQ(mount(), FS_SUCCESS);
    }

    const FS_ID& id(const char* name)
    {
        const FS_ID* found = FS_FindID(fs(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
};

TEST_F(FlashGarbageCollect, RingAroundTheSpareBlock)
{
    struct Case {
        uint8_t spare;
        uint32_t inWrite;
        uint32_t nextToErase;
    };
    // The block in write is the one before the spare and the next to erase is the one after it,
    // both wrapping between 30 and 27.
    for (const Case& c : {Case{27, 30, 28}, Case{28, 27, 29}, Case{29, 28, 30}, Case{30, 29, 27}}) {
        fs().spareBlock = c.spare;
        EXPECT_EQ(FS_GetBlockWhichIsInWrite(fs()), c.inWrite) << int(c.spare);
        EXPECT_EQ(FS_GetNextBlockToBeErase(fs()), c.nextToErase) << int(c.spare);
    }
}

TEST_F(FlashGarbageCollect, FullBlockInWriteMovesOnToTheSpare)
{
    // 65536 bytes fill block 27 exactly.
    ASSERT_TRUE(writeFile(fs(), "a", pattern(0x10000, 1)));
    EXPECT_EQ(fs().writePointer, 0x1C0000u) << "block 27 exactly full";
    EXPECT_EQ(fs().spareBlock, 28);
    TraceCapture trace;
    // The next write finds the block in write full, so collection erases spare block 28, image
    // block 2, and writes there.
    ASSERT_TRUE(writeFile(fs(), "b", pattern(100, 2)));
    EXPECT_NE(trace.text().find("FS_GarbageCollect()"), std::string::npos);
    EXPECT_NE(trace.text().find("\r\n--- erase 28\r\n"), std::string::npos);
    EXPECT_EQ(m_nor->eraseCount(2), 1);
    EXPECT_EQ(fs().spareBlock, 29) << "nothing live in block 29";
    EXPECT_EQ(id("b").extents.front().address, 0x1C0000u);
    EXPECT_EQ(id("a").extents.front().address, 0x1B0000u) << "block 27 is not collected yet";
}

TEST_F(FlashGarbageCollect, FlushSplitsAtTheBlockBoundary)
{
    ASSERT_TRUE(writeFile(fs(), "a", pattern(0x10000 - 100, 1)));
    ASSERT_TRUE(writeFile(fs(), "b", pattern(300, 2)));
    const FS_EXTENT_CHAIN& b = id("b").extents;
    ASSERT_EQ(b.size(), 2u);
    // 0x1BFF9C is 100 bytes before the end of block 27. So b's first 100 bytes finish block 27 and
    // the other 200 start block 28.
    EXPECT_EQ(b.front().address, 0x1BFF9Cu);
    EXPECT_EQ(b.front().length, 100u);
    EXPECT_EQ(b.back().address, 0x1C0000u);
    EXPECT_EQ(b.back().length, 200u);
    remount();
    EXPECT_EQ(readFile(fs(), "b"), pattern(300, 2));
}

TEST_F(FlashGarbageCollect, CollectionMovesLiveExtentsAndKeepsContents)
{
    ASSERT_TRUE(writeFile(fs(), "keep", pattern(1000, 1)));
    ASSERT_EQ(id("keep").extents.front().address, 0x1B0000u);
    uint32_t rounds = 0;
    // Each round replaces churn with 40000 new bytes, leaving the old copy as dead space until
    // collection reaches block 27. 20 rounds bound the loop.
    while (FS_BlockOf(id("keep").extents.front().address) == 27 && rounds < 20)
        ASSERT_TRUE(writeFile(fs(), "churn", pattern(40000, ++rounds)));
    EXPECT_NE(FS_BlockOf(id("keep").extents.front().address), 27u) << "block 27 was collected";
    // Only the live 1000 + 40000 bytes count.
    EXPECT_EQ(fs().bytesUsed, 41000u);
    remount();
    EXPECT_EQ(readFile(fs(), "keep"), pattern(1000, 1));
    EXPECT_EQ(readFile(fs(), "churn"), pattern(40000, rounds));
}

TEST_F(FlashGarbageCollect, AllBlocksLiveIsFlashFullAndLosesNothing)
{
    // Three full blocks reach the capacity, leaving no dead space to reclaim.
    for (uint32_t seed : {1u, 2u, 3u})
        ASSERT_TRUE(writeFile(fs(), ("f" + std::to_string(seed)).c_str(), pattern(0x10000, seed)));
    FsState& s = fs();
    ASSERT_EQ(s.bytesUsed, 3u * 0x10000);
    ASSERT_EQ(s.writePointer, FS_BlockAddress(FS_GetBlockWhichIsInWrite(fs())) + 0x10000) << "block in write full";
    EXPECT_EQ(FS_GarbageCollect(fs()), FS_ERR_FLASH_FULL);
    for (uint32_t seed : {1u, 2u, 3u})
        EXPECT_EQ(readFile(fs(), ("f" + std::to_string(seed)).c_str()), pattern(0x10000, seed));
}

TEST_F(FlashGarbageCollect, FailedCopyKeepsTheOldestBlock)
{
    ASSERT_TRUE(writeFile(fs(), "a", pattern(0x10000, 1)));
    ASSERT_TRUE(writeFile(fs(), "b", pattern(0x10000, 2)));
    ASSERT_TRUE(writeFile(fs(), "c", pattern(100, 3)));
    FsState& s = fs();
    ASSERT_EQ(s.spareBlock, 30);
    // 0x1E0000 is the start of block 30, so the pointer sits at the very end of block 29.
    s.writePointer = 0x1E0000; // block 29 in write, as if full
    // From here every flash program fails, so a's live data cannot be copied out of block 27.
    m_nor->failProgramsAfter(0);
    EXPECT_EQ(FS_GarbageCollect(fs()), FS_ERR_GC_COPY);
    EXPECT_EQ(s.spareBlock, 30) << "block 27 still holds file a";
    EXPECT_EQ(id("a").extents.front().address, 0x1B0000u);
    // a still reads correctly from its original place.
    EXPECT_EQ(readFile(fs(), "a"), pattern(0x10000, 1));
}

} // namespace
