/*
 * Checks mounting. An erased image gives an empty layout: control block 26, data from block 27,
 * spare 28, and the write pointer at the start of block 27. Bad parameters, a missing device and a
 * second mount are refused. When there are several control records, the last one wins. A broken
 * CRC or the erase flag makes the mount wipe the control block and start empty. Two file systems
 * keep separate state, and files survive an unmount.
 */
#include "flash_test_support.h"

#include <algorithm>

namespace {

using FlashMount = FlashTest;

TEST_F(FlashMount, ErasedImageMountsEmpty)
{
    TraceCapture trace;
    ASSERT_EQ(mount(), FS_SUCCESS);
    const FsState& s = fs();
    EXPECT_EQ(s.writePointer, 0x1B0000u);
    EXPECT_EQ(s.spareBlock, 28);
    EXPECT_EQ(s.ctrlWriteOffset, 0x10000u);
    EXPECT_EQ(s.bytesUsed, 0u);
    EXPECT_EQ(s.ctrlBlock, 26);
    EXPECT_EQ(s.firstDataBlock, 27);
    EXPECT_EQ(s.dataBlocks, 4);
    EXPECT_TRUE(std::all_of(s.ids.begin(), s.ids.end(), [](const auto& id) { return !id; }));
    // rfind with position 0 can only match at the start, so this checks that the trace begins with
    // this call chain.
    EXPECT_EQ(trace.text().rfind("FS_Init()FS_InitMemoryStructure()FS_ReadCtrlBlock()FS_ReadHeaderCtrlData()", 0), 0u);
    // With no control data the mount erases block 27, the first data block.
    EXPECT_NE(trace.text().find("FS_InitNoCtrlData()FS_EraseBlock()\r\n--- erase 27\r\n"), std::string::npos);
}

TEST_F(FlashMount, RefusesBadParametersAndStaysUnmounted)
{
    struct Case {
        FS_INIT_PARAM param;
        const char* what;
    };
    // Each set is refused on its own; the third sums 30 + 4 + 3 = 37, the total its name gives.
    const Case cases[] = {
        {{22, 0, 5, 0, 0}, "no blocks before the control block"},
        {{22, 4, 2, 0, 0}, "fewer than 3 managed blocks"},
        {{30, 4, 3, 0, 0}, "block sum reaches 37"},
        {{22, 4, 6, 0, 0}, "more managed blocks than the image holds"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FS_Init(fs(), &c.param), FS_ERR_PARAM) << c.what;
        // dataBlocks staying 0 shows that no partial mount was left behind.
        EXPECT_EQ(fs().dataBlocks, 0) << c.what;
    }
    EXPECT_EQ(FS_Init(fs(), nullptr), FS_ERR_PARAM);
    // Clearing the device leaves nothing to mount, so mount() is refused.
    FS_SetDevice(fs(), nullptr);
    EXPECT_EQ(mount(), FS_ERR_PARAM) << "no image";
}

TEST_F(FlashMount, SecondMountWithoutUnmountIsRefused)
{
    ASSERT_EQ(mount(), FS_SUCCESS);
    EXPECT_EQ(mount(), FS_ERR_PARAM);
    // The refused second mount leaves the first in place, so terminate still succeeds.
    EXPECT_EQ(FS_Terminate(fs()), FS_TERMINATED);
}

TEST_F(FlashMount, LastOfSeveralRecordsWins)
{
    useImage(imageWithRecords({emptyFilesRecord({"old.txt"}), emptyFilesRecord({"a.txt", "b.txt"})}));
    ASSERT_EQ(mount(), FS_SUCCESS);
    // The next record goes right after both records: 123 + 207 = 330.
    EXPECT_EQ(fs().ctrlWriteOffset, 123u + 207u);
    // old.txt lives only in the first record, so the last record replaces the file list rather
    // than merging with it.
    EXPECT_EQ(FS_FindID(fs(), "old.txt"), nullptr);
    EXPECT_NE(FS_FindID(fs(), "a.txt"), nullptr);
    EXPECT_NE(FS_FindID(fs(), "b.txt"), nullptr);
}

TEST_F(FlashMount, FormatTemplateGivesOneEmptyFile)
{
    auto first = emptyFilesRecord({"OrgFavList.txt"});
    auto second = first;
    second.files[0].fileCrc = 0xFFFFFFFF;
    second.files[0].crcValid = 1;
    useImage(imageWithRecords({first, second}));
    ASSERT_EQ(mount(), FS_SUCCESS);
    // Both records are 123 bytes long, so the next record starts at 246.
    EXPECT_EQ(fs().ctrlWriteOffset, 246u);
    EXPECT_EQ(FS_GetBlockWhichIsInWrite(fs()), 27u);
    const auto contents = readFile(fs(), "OrgFavList.txt");
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->empty());
}

TEST_F(FlashMount, OneBitCrcErrorWipesAndMountsEmpty)
{
    auto image = imageWithRecords({emptyFilesRecord({"a.txt"}), emptyFilesRecord({"b.txt"})});
    image[123 + 122] ^= 0x10; // inside the last record's CRC
    useImage(image);
    ASSERT_EQ(FS_InitMemoryStructure(fs(), &FS_EDITOR_INIT_PARAM), FS_SUCCESS);
    EXPECT_EQ(FS_ReadCtrlBlock(fs(), 26), FS_ERR_CTRL_INVALID);
    // The mount then runs on the same damaged image that ReadCtrlBlock just rejected.
    startAfresh();
    FS_SetDevice(fs(), m_nor.get());

    ASSERT_EQ(mount(), FS_SUCCESS);
    EXPECT_EQ(FS_FindID(fs(), "a.txt"), nullptr);
    EXPECT_EQ(FS_FindID(fs(), "b.txt"), nullptr);
    EXPECT_EQ(fs().bytesUsed, 0u);
    EXPECT_EQ(fs().ctrlWriteOffset, 0x10000u);
    // The control block (image block 0) is erased exactly once and left all 0xFF.
    EXPECT_EQ(m_nor->eraseCount(0), 1);
    EXPECT_TRUE(std::all_of(m_nor->image().begin(), m_nor->image().begin() + FS_BLOCK_SIZE,
                            [](uint8_t b) { return b == 0xFF; }));
}

TEST_F(FlashMount, EraseFlagWipesTheControlBlockFirst)
{
    useImage(imageWithRecords({emptyFilesRecord({"a.txt"})}));
    FS_INIT_PARAM param = FS_EDITOR_INIT_PARAM;
    param.eraseFlag = 1;
    ASSERT_EQ(FS_Init(fs(), &param), FS_SUCCESS);
    // a.txt was in a sound record, so only the erase flag explains its absence.
    EXPECT_EQ(FS_FindID(fs(), "a.txt"), nullptr);
}

// Each file system keeps its own mount, files and write buffers: a second
// image is worked on beside the first, not swapped in for it.
TEST_F(FlashMount, TwoFileSystemsWorkSideBySide)
{
    NorDevice otherNor;
    flash::FileSystem other;
    FS_SetDevice(other, &otherNor);
    ASSERT_EQ(mount(), FS_SUCCESS);
    ASSERT_EQ(FS_Init(other, &FS_EDITOR_INIT_PARAM), FS_SUCCESS);

    std::vector<FS_DESC*> writers;
    for (const char* name : {"a", "b", "c", "d", "e"})
        writers.push_back(FS_FileOpen(fs(), name, "w"));
    ASSERT_EQ(std::count(writers.begin(), writers.end(), nullptr), 0);
    EXPECT_EQ(FS_FileOpen(fs(), "f", "w"), nullptr) << "this one's write buffers are all taken";
    FS_DESC* otherA = FS_FileOpen(other, "a", "w");
    ASSERT_NE(otherA, nullptr) << "the other's are not";
    EXPECT_EQ(FS_FileClose(fs(), otherA), FS_ERR_PARAM) << "a descriptor belongs to its own file system";

    const auto mine = pattern(30000, 1), theirs = pattern(20000, 2);
    ASSERT_EQ(FS_FileWrite(fs(), mine.data(), 1, uint32_t(mine.size()), writers[0]), mine.size());
    ASSERT_EQ(FS_FileWrite(other, theirs.data(), 1, uint32_t(theirs.size()), otherA), theirs.size());
    for (FS_DESC* desc : writers)
        ASSERT_EQ(FS_FileClose(fs(), desc), FS_SUCCESS);
    ASSERT_EQ(FS_FileClose(other, otherA), FS_SUCCESS);
    EXPECT_EQ(fs().bytesUsed, mine.size());
    const FsState& otherState = other;
    EXPECT_EQ(otherState.bytesUsed, theirs.size());

    // Terminating the other system and then remounting this one shows that each image kept its own
    // files: "e" exists only in this one.
    ASSERT_EQ(FS_Terminate(other), FS_TERMINATED);
    remount();
    EXPECT_EQ(readFile(fs(), "a"), mine);
    EXPECT_NE(FS_FindID(fs(), "e"), nullptr);
    ASSERT_EQ(FS_Init(other, &FS_EDITOR_INIT_PARAM), FS_SUCCESS);
    EXPECT_EQ(readFile(other, "a"), theirs);
    EXPECT_EQ(FS_FindID(other, "e"), nullptr);
}

TEST_F(FlashMount, FilesSurviveUnmountAndMount)
{
    ASSERT_EQ(mount(), FS_SUCCESS);
    const auto sat = pattern(5000, 1), tp = pattern(70000, 2);
    ASSERT_TRUE(writeFile(fs(), "satlist.txt", sat));
    ASSERT_TRUE(writeFile(fs(), "user_tp.txt", tp));
    ASSERT_TRUE(writeFile(fs(), "empty.txt", {}));
    remount();
    EXPECT_EQ(readFile(fs(), "satlist.txt"), sat);
    EXPECT_EQ(readFile(fs(), "user_tp.txt"), tp);
    EXPECT_EQ(readFile(fs(), "empty.txt"), std::vector<uint8_t>{});
    // 5000 + 70000 + 0 = 75000; the empty file adds no bytes but still reads back as an empty file
    // rather than a missing one.
    EXPECT_EQ(fs().bytesUsed, 75000u);
}

} // namespace
