// What flash/fs.h tells other modules about a mount and an open file.
#include "flash_test_support.h"

namespace {

using FlashMountInfo = FlashTest;

TEST_F(FlashMountInfo, ScanTellsWhatTheControlBlockHeld)
{
    const auto a = emptyFilesRecord({"a.txt"}); // 123 bytes
    const auto ab = emptyFilesRecord({"a.txt", "b.txt"}); // 207 bytes
    struct Case {
        const char* what;
        std::vector<uint8_t> image;
        FS_CTRL_SCAN expected;
        size_t files;
    };
    auto badCrc = imageWithRecords({a, ab});
    // Byte 123 + 206 is the last byte of the 207-byte second record, inside its CRC, so the scan
    // still counts two records but refuses them, and no files load.
    badCrc[123 + 206] ^= 0x01;
    auto badSize = imageWithRecords({a, ab});
    // Overwrites a byte of the second record's size field: the scan keeps only the first record
    // (offset 0, 123 bytes) as the last sound one, refuses, and no files load.
    badSize[123 + flash::kCtrlSizeOffset] = 5;
    // Bytes after a sound last record make the next save start a fresh
    // block; the record itself is taken.
    auto dirtyTail = imageWithRecords({a, ab});
    // The second record ends at 123 + 207 = 330, so this byte sits 40 bytes past it.
    dirtyTail[123 + 207 + 40] = 0x00;
    const Case cases[] = {
        {"erased", std::vector<uint8_t>(FS_IMAGE_SIZE, 0xFF), {0, 0, 0, false}, 0},
        {"two sound records", imageWithRecords({a, ab}), {2, 123, 207, false}, 2},
        {"last record's CRC broken", badCrc, {2, 123, 207, true}, 0},
        {"second record's size broken", badSize, {1, 0, 123, true}, 0},
        {"dirty bytes after the last record", dirtyTail, {2, 123, 207, false}, 2},
    };
    for (const Case& c : cases) {
        startAfresh();
        useImage(c.image);
        // Mount succeeds in every case, including those the scan refuses; the refusal shows only
        // in ctrlScan and in the empty file list.
        ASSERT_EQ(mount(), FS_SUCCESS) << c.what;
        FS_MOUNT_INFO info;
        ASSERT_EQ(FS_GetMountInfo(fs(), &info), FS_SUCCESS) << c.what;
        EXPECT_EQ(info.ctrlScan.records, c.expected.records) << c.what;
        EXPECT_EQ(info.ctrlScan.lastRecordOffset, c.expected.lastRecordOffset) << c.what;
        EXPECT_EQ(info.ctrlScan.lastRecordSize, c.expected.lastRecordSize) << c.what;
        EXPECT_EQ(info.ctrlScan.refused, c.expected.refused) << c.what;
        EXPECT_EQ(info.files.size(), c.files) << c.what;
        // Loaded or refused, the layout is the same: write pointer at the start of block 27, spare
        // block 28, three blocks of capacity.
        EXPECT_EQ(info.writePointer, 0x1B0000u) << c.what;
        EXPECT_EQ(info.spareBlock, 28) << c.what;
        EXPECT_EQ(info.capacity, 3 * FS_BLOCK_SIZE) << c.what;
    }
}

TEST_F(FlashMountInfo, FilesAppearWithTheirExtentsBufferedOrInFlash)
{
    ASSERT_EQ(mount(), FS_SUCCESS);
    ASSERT_TRUE(writeFile(fs(), "a.txt", pattern(300, 1)));
    FS_DESC* b = FS_FileOpen(fs(), "b.txt", "w");
    ASSERT_NE(b, nullptr);
    const auto bytes = pattern(100, 2);
    ASSERT_EQ(FS_FileWrite(fs(), bytes.data(), 1, 100, b), 100u);
    EXPECT_EQ(FS_FileSize(fs(), b), 100u) << "buffered bytes count";

    FS_MOUNT_INFO info;
    ASSERT_EQ(FS_GetMountInfo(fs(), &info), FS_SUCCESS);
    // bytesUsed counts a.txt's 300 bytes in flash plus b.txt's 100 still buffered, but the write
    // pointer moves only past the 300 already programmed.
    EXPECT_EQ(info.bytesUsed, 400u);
    EXPECT_EQ(info.writePointer, 0x1B0000u + 300);
    ASSERT_EQ(info.files.size(), 2u);
    EXPECT_EQ(info.files[0].name, "a.txt");
    EXPECT_EQ(info.files[0].size, 300u);
    ASSERT_EQ(info.files[0].extents.size(), 1u);
    EXPECT_EQ(info.files[0].extents[0].address, 0x1B0000u);
    EXPECT_FALSE(info.files[0].extents[0].buffered);
    EXPECT_EQ(info.files[1].name, "b.txt");
    ASSERT_EQ(info.files[1].extents.size(), 1u);
    EXPECT_EQ(info.files[1].extents[0].address, 0u) << "offset in the write buffer";
    EXPECT_EQ(info.files[1].extents[0].length, 100u);
    EXPECT_TRUE(info.files[1].extents[0].buffered);

    ASSERT_EQ(FS_FileClose(fs(), b), FS_SUCCESS);
    ASSERT_EQ(FS_GetMountInfo(fs(), &info), FS_SUCCESS);
    // Closing flushes b.txt into flash directly after a.txt, at 0x1B0000 + 300, and the extent is
    // no longer marked buffered.
    EXPECT_EQ(info.files[1].extents[0].address, 0x1B0000u + 300);
    EXPECT_FALSE(info.files[1].extents[0].buffered);
}

TEST_F(FlashMountInfo, RefusedWithoutAMountOrAnOpenDescriptor)
{
    FS_MOUNT_INFO info;
    // Without a mount the call is refused instead of reporting an empty mount.
    EXPECT_EQ(FS_GetMountInfo(fs(), &info), FS_ERR_PARAM);
    ASSERT_EQ(mount(), FS_SUCCESS);
    EXPECT_EQ(FS_GetMountInfo(fs(), nullptr), FS_ERR_PARAM);
    ASSERT_TRUE(writeFile(fs(), "a.txt", pattern(10, 1)));
    EXPECT_EQ(FS_FileSize(fs(), nullptr), 0u);
    FS_DESC* a = FS_FileOpen(fs(), "a.txt", "r");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(FS_FileSize(fs(), a), 10u);
    ASSERT_EQ(FS_FileClose(fs(), a), FS_SUCCESS);
    EXPECT_EQ(FS_FileSize(fs(), a), 0u) << "closed: the pointer is only compared";
    // Returns the device the fixture set, the fixture's NOR device.
    EXPECT_EQ(FS_GetDevice(fs()), m_nor.get());
}

} // namespace
