#include "flash_test_support.h"

#include <algorithm>

namespace {

using FlashMount = FlashTest;

TEST_F(FlashMount, ErasedImageMountsEmpty)
{
    TraceCapture trace;
    ASSERT_EQ(mount(), FS_SUCCESS);
    const FsState& s = FS_State();
    EXPECT_EQ(s.writePointer, 0x1B0000u);
    EXPECT_EQ(s.spareBlock, 28);
    EXPECT_EQ(s.ctrlWriteOffset, 0x10000u);
    EXPECT_EQ(s.bytesUsed, 0u);
    EXPECT_EQ(s.ctrlBlock, 26);
    EXPECT_EQ(s.firstDataBlock, 27);
    EXPECT_EQ(s.dataBlocks, 4);
    EXPECT_TRUE(std::all_of(s.ids.begin(), s.ids.end(), [](const auto& id) { return !id; }));
    EXPECT_EQ(trace.text().rfind("FS_Init()FS_InitMemoryStructure()FS_ReadCtrlBlock()FS_ReadHeaderCtrlData()", 0), 0u);
    EXPECT_NE(trace.text().find("FS_InitNoCtrlData()FS_EraseBlock()\r\n--- erase 27\r\n"), std::string::npos);
}

TEST_F(FlashMount, RefusesBadParametersAndStaysUnmounted)
{
    struct Case {
        FS_INIT_PARAM param;
        const char* what;
    };
    const Case cases[] = {
        {{22, 0, 5, 0, 0}, "no blocks before the control block"},
        {{22, 4, 2, 0, 0}, "fewer than 3 managed blocks"},
        {{30, 4, 3, 0, 0}, "block sum reaches 37"},
        {{22, 4, 6, 0, 0}, "more managed blocks than the image holds"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FS_Init(&c.param), FS_ERR_PARAM) << c.what;
        EXPECT_EQ(FS_State().dataBlocks, 0) << c.what;
    }
    EXPECT_EQ(FS_Init(nullptr), FS_ERR_PARAM);
    FS_SetDevice(nullptr);
    EXPECT_EQ(mount(), FS_ERR_PARAM) << "no image";
}

TEST_F(FlashMount, SecondMountWithoutUnmountIsRefused)
{
    ASSERT_EQ(mount(), FS_SUCCESS);
    EXPECT_EQ(mount(), FS_ERR_PARAM);
    EXPECT_EQ(FS_Terminate(), FS_TERMINATED);
}

TEST_F(FlashMount, LastOfSeveralRecordsWins)
{
    useImage(imageWithRecords({emptyFilesRecord({"old.txt"}), emptyFilesRecord({"a.txt", "b.txt"})}));
    ASSERT_EQ(mount(), FS_SUCCESS);
    EXPECT_EQ(FS_State().ctrlWriteOffset, 123u + 207u);
    EXPECT_EQ(FS_FindID("old.txt"), nullptr);
    EXPECT_NE(FS_FindID("a.txt"), nullptr);
    EXPECT_NE(FS_FindID("b.txt"), nullptr);
}

TEST_F(FlashMount, FormatTemplateGivesOneEmptyFile)
{
    auto first = emptyFilesRecord({"OrgFavList.txt"});
    auto second = first;
    second.files[0].fileCrc = 0xFFFFFFFF;
    second.files[0].crcValid = 1;
    useImage(imageWithRecords({first, second}));
    ASSERT_EQ(mount(), FS_SUCCESS);
    EXPECT_EQ(FS_State().ctrlWriteOffset, 246u);
    EXPECT_EQ(FS_GetBlockWhichIsInWrite(), 27u);
    const auto contents = readFile("OrgFavList.txt");
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->empty());
}

TEST_F(FlashMount, OneBitCrcErrorWipesAndMountsEmpty)
{
    auto image = imageWithRecords({emptyFilesRecord({"a.txt"}), emptyFilesRecord({"b.txt"})});
    image[123 + 122] ^= 0x10; // inside the last record's CRC
    useImage(image);
    ASSERT_EQ(FS_InitMemoryStructure(&FS_EDITOR_INIT_PARAM), FS_SUCCESS);
    EXPECT_EQ(FS_ReadCtrlBlock(26), FS_ERR_CTRL_INVALID);
    FS_ResetState();
    FS_SetDevice(m_nor.get());

    ASSERT_EQ(mount(), FS_SUCCESS);
    EXPECT_EQ(FS_FindID("a.txt"), nullptr);
    EXPECT_EQ(FS_FindID("b.txt"), nullptr);
    EXPECT_EQ(FS_State().bytesUsed, 0u);
    EXPECT_EQ(FS_State().ctrlWriteOffset, 0x10000u);
    EXPECT_EQ(m_nor->eraseCount(0), 1);
    EXPECT_TRUE(std::all_of(m_nor->image().begin(), m_nor->image().begin() + FS_BLOCK_SIZE,
                            [](uint8_t b) { return b == 0xFF; }));
}

TEST_F(FlashMount, EraseFlagWipesTheControlBlockFirst)
{
    useImage(imageWithRecords({emptyFilesRecord({"a.txt"})}));
    FS_INIT_PARAM param = FS_EDITOR_INIT_PARAM;
    param.eraseFlag = 1;
    ASSERT_EQ(FS_Init(&param), FS_SUCCESS);
    EXPECT_EQ(FS_FindID("a.txt"), nullptr);
}

TEST_F(FlashMount, FilesSurviveUnmountAndMount)
{
    ASSERT_EQ(mount(), FS_SUCCESS);
    const auto sat = pattern(5000, 1), tp = pattern(70000, 2);
    ASSERT_TRUE(writeFile("satlist.txt", sat));
    ASSERT_TRUE(writeFile("user_tp.txt", tp));
    ASSERT_TRUE(writeFile("empty.txt", {}));
    remount();
    EXPECT_EQ(readFile("satlist.txt"), sat);
    EXPECT_EQ(readFile("user_tp.txt"), tp);
    EXPECT_EQ(readFile("empty.txt"), std::vector<uint8_t>{});
    EXPECT_EQ(FS_State().bytesUsed, 75000u);
}

} // namespace
