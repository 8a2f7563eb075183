/*
 * Checks how the control record that lists every file is sized, built and saved. It covers which
 * extents of a file the record lists, the size limit that makes a save refuse, the 250-entry file
 * table, wrapping of the control block, the save done by unmount, and how failed flash programs
 * are reported. Each test mounts the erased image first. Record sizes follow one rule: 39 bytes of
 * header and CRC, plus 84 bytes per file, plus 16 bytes per listed extent.
 */
#include "flash_test_support.h"

#include <cstring>

namespace {

class FlashControlData : public FlashTest {
protected:
    void SetUp() override
    {
        FlashTest::SetUp();
        ASSERT_EQ(mount(), FS_SUCCESS);
    }

    void write(FS_DESC* desc, const std::vector<uint8_t>& data)
    {
        // Writes one-byte items, so the returned item count must equal the number of bytes.
        ASSERT_EQ(FS_FileWrite(fs(), data.data(), 1, static_cast<uint32_t>(data.size()), desc), data.size());
    }
};

TEST_F(FlashControlData, RecordDescribesTheLeadingRunInFlash)
{
    ASSERT_TRUE(writeFile(fs(), "f", pattern(30, 1)));
    FS_DESC* desc = FS_FileOpen(fs(), "f", "rw");
    ASSERT_EQ(FS_FileSeek(fs(), desc, 10, FS_SEEK_SET), FS_SUCCESS);
    write(desc, pattern(5, 2));
    ASSERT_EQ(FS_iFileFlush(fs(), desc), FS_SUCCESS);
    ASSERT_EQ(FS_FileSeek(fs(), desc, 0, FS_SEEK_END), FS_SUCCESS);
    write(desc, pattern(1, 3));
    // The chain is now four extents. The first 10 original bytes, then the 5 flushed bytes placed
    // at 0x1B001E right after the 30 original ones, then the last 15 original bytes, then the
    // single buffered byte.
    ASSERT_EQ(FS_FindID(fs(), "f")->extents.size(), 4u);

    uint32_t size = 0;
    ASSERT_EQ(FS_CalculateSaveAreaSize(fs(), &size), FS_SUCCESS);
    // Only the three extents in flash are listed, giving 39 + 84 + 3 × 16 = 171. The buffered
    // final byte is left out.
    EXPECT_EQ(size, 39u + 84 + 48);
    std::vector<uint8_t> record(size);
    ASSERT_EQ(FS_OrganizeSaveAreaBuffer(fs(), record.data(), size), FS_SUCCESS);
    const auto decoded = flash::decodeControlRecord(record);
    ASSERT_TRUE(decoded);
    const std::vector<flash::ExtentEntry> expected{{10, 0x1B0000}, {5, 0x1B001E}, {15, 0x1B000F}};
    EXPECT_EQ(decoded->files.at(0).extents, expected);

    // A file whose first extent is still buffered is recorded without extents.
    FS_DESC* other = FS_FileOpen(fs(), "g", "w");
    write(other, pattern(7, 4));
    ASSERT_EQ(FS_CalculateSaveAreaSize(fs(), &size), FS_SUCCESS);
    EXPECT_EQ(size, 39u + 84 + 48 + 84);
}

TEST_F(FlashControlData, RecordThatWouldNotFitIsRefused)
{
    FS_ID* id = FS_AddNewID(fs(), "many");
    // Length-1 extents two bytes apart cannot merge, so each one costs its own 16-byte entry.
    for (uint32_t i = 0; i < 4088; ++i)
        id->extents.push_back({1, 0x1B0000u + 2 * i, FS_EXTENT_IN_FLASH});
    uint32_t size = 0;
    EXPECT_EQ(FS_CalculateSaveAreaSize(fs(), &size), FS_SUCCESS);
    // 39 + 84 + 4088 × 16 = 65531.
    EXPECT_EQ(size, 65531u);
    id->extents.push_back({1, 0x1B0000u + 2 * 4088, FS_EXTENT_IN_FLASH});
    // One more extent makes 65531 + 16 = 65547 bytes, and the size calculation refuses it.
    EXPECT_EQ(FS_CalculateSaveAreaSize(fs(), &size), FS_ERR_CTRL_TOO_LARGE);
    const uint32_t offset = fs().ctrlWriteOffset;
    // The save runs the same size check before writing anything to flash.
    EXPECT_EQ(FS_SaveCtrlData(fs()), FS_ERR_CTRL_TOO_LARGE);
    EXPECT_EQ(fs().ctrlWriteOffset, offset) << "nothing written";
    id->extents.clear();
}

TEST_F(FlashControlData, IdTableHoldsAtMost250Files)
{
    for (int i = 0; i < FS_MAX_IDS; ++i)
        ASSERT_NE(FS_AddNewID(fs(), ("f" + std::to_string(i)).c_str()), nullptr);
    EXPECT_EQ(FS_AddNewID(fs(), "one more"), nullptr);
    EXPECT_EQ(FS_FileOpen(fs(), "one more", "w"), nullptr);
    uint32_t size = 0;
    EXPECT_EQ(FS_CalculateSaveAreaSize(fs(), &size), FS_SUCCESS);
    // 39 + 250 × 84 = 21039, so the refused extra name added no entry.
    EXPECT_EQ(size, 21039u);
}

TEST_F(FlashControlData, ControlBlockWrapsWhenTheNextRecordWouldNotFit)
{
    FS_DESC* desc = FS_FileOpen(fs(), "x", "w");
    ASSERT_NE(desc, nullptr);
    ASSERT_EQ(m_nor->eraseCount(0), 1);
    // A 123-byte record starting at 65500 would end past 65536, which is the end of the control
    // block.
    fs().ctrlWriteOffset = 65500;
    TraceCapture trace;
    ASSERT_EQ(FS_SaveCtrlData(fs()), FS_SUCCESS);
    // Block 26 is the control block and sits at the start of the NOR image, hence eraseCount(0).
    EXPECT_NE(trace.text().find("\r\n--- erase 26\r\n"), std::string::npos);
    EXPECT_EQ(m_nor->eraseCount(0), 2);
    // After the erase the record is written from offset 0, so the next one starts at 123.
    EXPECT_EQ(fs().ctrlWriteOffset, 123u);
    const std::vector<uint8_t> head(m_nor->image().begin(), m_nor->image().begin() + 123);
    ASSERT_TRUE(flash::decodeControlRecord(head));
    EXPECT_EQ(flash::decodeControlRecord(head)->files.at(0).name, "x");
}

TEST_F(FlashControlData, UnmountSavesOnceAndReturnsSeven)
{
    ASSERT_TRUE(writeFile(fs(), "f", pattern(10, 1)));
    const uint32_t offset = fs().ctrlWriteOffset;
    EXPECT_EQ(FS_Terminate(fs()), FS_TERMINATED);
    const FsState& s = fs();
    EXPECT_EQ(s.dataBlocks, 0);
    EXPECT_EQ(s.ctrlBlock, 0);
    EXPECT_EQ(s.writePointer, 0u);
    EXPECT_EQ(s.bytesUsed, 0u);
    EXPECT_EQ(FS_FindID(fs(), "f"), nullptr);
    EXPECT_EQ(FS_Terminate(fs()), FS_ERR_PARAM) << "not mounted";
    ASSERT_EQ(mount(), FS_SUCCESS);
    // One file with one extent costs 39 + 84 + 16 = 139 bytes.
    EXPECT_EQ(fs().ctrlWriteOffset, offset + 123 + 16) << "one more record";
}

TEST_F(FlashControlData, UnmountClosesOpenFiles)
{
    FS_DESC* a = FS_FileOpen(fs(), "a", "w");
    FS_DESC* b = FS_FileOpen(fs(), "b", "rw");
    // 20000 bytes exceed one 16384-byte write buffer, so part of a is still buffered when unmount
    // runs.
    write(a, pattern(20000, 1));
    write(b, pattern(3, 2));
    EXPECT_EQ(FS_Terminate(fs()), FS_TERMINATED);
    ASSERT_EQ(mount(), FS_SUCCESS);
    EXPECT_EQ(readFile(fs(), "a"), pattern(20000, 1));
    EXPECT_EQ(readFile(fs(), "b"), pattern(3, 2));
}

TEST_F(FlashControlData, ShortFlashWritesAreReported)
{
    FS_DESC* desc = FS_FileOpen(fs(), "f", "w");
    write(desc, pattern(100, 1));
    // From here on every flash program fails.
    m_nor->failProgramsAfter(0);
    EXPECT_EQ(FS_SaveCtrlData(fs()), FS_ERR_SHORT_TRANSFER);
    // A write whose flush fails reports it and leaves nothing that points
    // into the write buffer.
    const auto data = pattern(20000, 2);
    EXPECT_EQ(FS_FileWrite(fs(), data.data(), 1, 20000, desc), 0u);
    for (const FS_EXTENT& e : FS_FindID(fs(), "f")->extents)
        EXPECT_EQ(e.state, FS_EXTENT_IN_FLASH);
    // bytesUsed matches what the file really holds after the refused write.
    EXPECT_EQ(fs().bytesUsed, FS_IdSize(FS_FindID(fs(), "f")));
    FS_DESC* other = FS_FileOpen(fs(), "g", "w");
    write(other, pattern(10, 3));
    // Unmount reports the failed program as well.
    EXPECT_EQ(FS_Terminate(fs()), FS_ERR_SHORT_TRANSFER);
}

} // namespace
