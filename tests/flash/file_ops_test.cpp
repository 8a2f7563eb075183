/*
 * Exercises the file calls on a mounted file system. It checks open's argument rules, when an open
 * creates a file, the one-descriptor-per-file and five-write-buffer limits, and how writes are
 * buffered and flushed into extents. It also covers item-counted reads, the position rules for
 * read, write and seek, the stored-CRC check on open, the capacity limit, and unknown descriptors.
 * The parameterised suite runs steps on a descriptor opened "rw" on a ten-byte file. It compares
 * the contents while the file is open and again after a remount.
 */
#include "flash_test_support.h"

#include <cstring>
#include <string>

namespace {

class FlashFileOps : public FlashTest {
protected:
    void SetUp() override
    {
        FlashTest::SetUp();
        ASSERT_EQ(mount(), FS_SUCCESS);
    }

    // Copies the chain so later calls cannot change what the test inspects. An unknown name gives
    // an empty list.
    std::vector<FS_EXTENT> extentsOf(const char* name)
    {
        const FS_ID* id = FS_FindID(fs(), name);
        return id ? std::vector<FS_EXTENT>(id->extents.begin(), id->extents.end()) : std::vector<FS_EXTENT>{};
    }

    std::string readAll(FS_DESC* desc)
    {
        char buffer[256] = {};
        // A single read of at most 256 bytes; item size 1 makes the return value a byte count.
        const uint32_t got = FS_FileRead(fs(), buffer, 1, sizeof buffer, desc);
        return std::string(buffer, got);
    }
};

TEST_F(FlashFileOps, OpenRefusesBadNamesAndModesWithParamError)
{
    const std::string name64(64, 'x');
    struct Case {
        const char* name;
        const char* mode;
    };
    // A 64-character name, an empty or null name, and the modes "a", "R", "rww", empty and null
    // must all be refused with the trace message.
    const Case cases[] = {
        {name64.c_str(), "w"}, {"", "w"},        {nullptr, "w"}, {"a.txt", "a"},
        {"a.txt", "R"},        {"a.txt", "rww"}, {"a.txt", ""},  {"a.txt", nullptr},
    };
    for (const Case& c : cases) {
        TraceCapture trace;
        EXPECT_EQ(FS_FileOpen(fs(), c.name, c.mode), nullptr) << (c.mode ? c.mode : "(null)");
        EXPECT_NE(trace.text().find("FS_FileOpen()Param error !"), std::string::npos);
    }
    const std::string name63(63, 'x');
    // 63 characters is the longest name accepted.
    EXPECT_NE(FS_FileOpen(fs(), name63.c_str(), "w"), nullptr);
}

TEST_F(FlashFileOps, OpenForReadingNeedsTheFileWritingCreatesIt)
{
    EXPECT_EQ(FS_FileOpen(fs(), "new.txt", "r"), nullptr);
    EXPECT_EQ(FS_FindID(fs(), "new.txt"), nullptr);
    // Mounting and a refused open leave the control block, image block 0, unerased.
    EXPECT_EQ(m_nor->eraseCount(0), 0);
    FS_DESC* desc = FS_FileOpen(fs(), "new.txt", "w");
    ASSERT_NE(desc, nullptr);
    // The control record describing the new file went out at once, into a
    // freshly erased control block.
    EXPECT_EQ(m_nor->eraseCount(0), 1);
    // One empty file costs 39 + 84 = 123 bytes.
    EXPECT_EQ(fs().ctrlWriteOffset, 123u);
    EXPECT_EQ(std::memcmp(m_nor->image().data(), "Data Manager Version 1.0", 25), 0);
}

TEST_F(FlashFileOps, SecondOpenOfTheSameFileIsRefused)
{
    ASSERT_TRUE(writeFile(fs(), "f", pattern(10, 1)));
    // Every pair of modes is refused while the first descriptor stays open, including two readers.
    for (const char* first : {"r", "w", "rw", "wr"})
        for (const char* second : {"r", "w", "rw", "wr"}) {
            FS_DESC* desc = FS_FileOpen(fs(), "f", first);
            ASSERT_NE(desc, nullptr);
            EXPECT_EQ(FS_FileOpen(fs(), "f", second), nullptr) << first << " then " << second;
            EXPECT_EQ(FS_FileClose(fs(), desc), FS_SUCCESS);
        }
}

TEST_F(FlashFileOps, AtMostFiveWriteBuffersAndThenNoOpenAtAll)
{
    ASSERT_TRUE(writeFile(fs(), "reader", pattern(10, 1)));
    FS_DESC* reader = FS_FileOpen(fs(), "reader", "r");
    ASSERT_NE(reader, nullptr);
    FS_DESC* writers[5];
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(writers[i] = FS_FileOpen(fs(), ("w" + std::to_string(i)).c_str(), i % 2 ? "w" : "rw"), nullptr);
    EXPECT_EQ(fs().bufferCount, 5);
    // A sixth writer is refused.
    EXPECT_EQ(FS_FileOpen(fs(), "w5", "w"), nullptr);
    ASSERT_EQ(FS_FileClose(fs(), reader), FS_SUCCESS);
    EXPECT_EQ(FS_FileOpen(fs(), "reader", "r"), nullptr) << "five buffers block even a reader";
    ASSERT_EQ(FS_FileClose(fs(), writers[0]), FS_SUCCESS);
    // Closing a writer frees its buffer for a new one.
    EXPECT_NE(FS_FileOpen(fs(), "w5", "w"), nullptr);
}

TEST_F(FlashFileOps, SmallWritesMergeIntoOneExtentInFlash)
{
    FS_DESC* desc = FS_FileOpen(fs(), "sat", "w");
    const auto data = pattern(56, 3);
    // The return value is an item count: one 4-byte item, then one 52-byte item.
    ASSERT_EQ(FS_FileWrite(fs(), data.data(), 4, 1, desc), 1u);
    ASSERT_EQ(FS_FileWrite(fs(), data.data() + 4, 52, 1, desc), 1u);
    // Both pieces sit in the same buffered extent until the close flushes them.
    ASSERT_EQ(extentsOf("sat").size(), 1u) << "buffered pieces merge";
    ASSERT_EQ(FS_FileClose(fs(), desc), FS_SUCCESS);
    const auto extents = extentsOf("sat");
    ASSERT_EQ(extents.size(), 1u);
    EXPECT_EQ(extents[0].length, 56u);
    // The first data of the image lands at the start of block 27, which is 27 × 0x10000.
    EXPECT_EQ(extents[0].address, 0x1B0000u);
    EXPECT_EQ(extents[0].state, FS_EXTENT_IN_FLASH);
    EXPECT_EQ(readFile(fs(), "sat"), data);
}

TEST_F(FlashFileOps, LargeWriteFlushesOneFullBuffer)
{
    FS_DESC* desc = FS_FileOpen(fs(), "big", "w");
    const auto data = pattern(20000, 4);
    ASSERT_EQ(FS_FileWrite(fs(), data.data(), 1, 20000, desc), 20000u);
    auto extents = extentsOf("big");
    ASSERT_EQ(extents.size(), 2u);
    EXPECT_EQ(extents[0].state, FS_EXTENT_IN_FLASH);
    // One full 16384-byte buffer went to flash; the other 20000 − 16384 = 3616 bytes stay
    // buffered.
    EXPECT_EQ(extents[0].length, 16384u);
    EXPECT_EQ(extents[1].state, FS_EXTENT_BUFFERED);
    EXPECT_EQ(extents[1].length, 3616u);
    // fill counts the bytes waiting in the descriptor's buffer.
    EXPECT_EQ(desc->fill, 3616u);
    EXPECT_EQ(fs().writePointer, 0x1B0000u + 16384);
    ASSERT_EQ(FS_FileClose(fs(), desc), FS_SUCCESS);
    extents = extentsOf("big");
    // The close writes the 3616 bytes right after the first 16384, so the two extents join into
    // one.
    ASSERT_EQ(extents.size(), 1u) << "contiguous in flash after the close";
    EXPECT_EQ(extents[0].length, 20000u);
    EXPECT_EQ(readFile(fs(), "big"), data);
}

TEST_F(FlashFileOps, ReadCountsWholeItemsAndStopsAtTheEnd)
{
    ASSERT_TRUE(writeFile(fs(), "f", pattern(30, 5)));
    FS_DESC* desc = FS_FileOpen(fs(), "f", "r");
    uint8_t buffer[40];
    // The call asks for 10 items of 4 bytes with 30 bytes left. Only 7 whole items are counted,
    // yet all 30 bytes are copied and the position moves by 30.
    EXPECT_EQ(FS_FileRead(fs(), buffer, 4, 10, desc), 7u);
    EXPECT_EQ(desc->position, 30u);
    // At the end of the file the count is 0.
    EXPECT_EQ(FS_FileRead(fs(), buffer, 4, 10, desc), 0u);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 30), pattern(30, 5));
}

TEST_F(FlashFileOps, AccessModesRefuseTheOtherDirection)
{
    ASSERT_TRUE(writeFile(fs(), "f", pattern(8, 1)));
    uint8_t byte = 0;
    FS_DESC* reader = FS_FileOpen(fs(), "f", "r");
    EXPECT_EQ(FS_FileWrite(fs(), &byte, 1, 1, reader), 0u);
    EXPECT_EQ(FS_FileClose(fs(), reader), FS_SUCCESS);
    FS_DESC* writer = FS_FileOpen(fs(), "f", "w");
    EXPECT_EQ(FS_FileRead(fs(), &byte, 1, 1, writer), 0u);
    // A null buffer, a zero item size or a zero count each write nothing and return 0.
    EXPECT_EQ(FS_FileWrite(fs(), nullptr, 1, 1, writer), 0u);
    EXPECT_EQ(FS_FileWrite(fs(), &byte, 0, 1, writer), 0u);
    EXPECT_EQ(FS_FileWrite(fs(), &byte, 1, 0, writer), 0u);
    EXPECT_EQ(FS_FileClose(fs(), writer), FS_SUCCESS);
    EXPECT_EQ(readFile(fs(), "f"), pattern(8, 1)) << "refused writes change nothing";
}

// What a descriptor opened "rw" on "0123456789" holds after the steps.
struct RwCase {
    const char* what;
    // The calls made on the freshly opened descriptor.
    void (*steps)(FsState&, FS_DESC*);
    // The expected file contents, checked while open and after a remount.
    const char* contents;
};

// Gives gtest a readable name for each case in its output.
void PrintTo(const RwCase& c, std::ostream* out)
{
    *out << c.what;
}

// Writes the text without its NUL as one-byte items and expects every byte to be taken.
void write(FsState& fs, FS_DESC* desc, const char* text)
{
    ASSERT_EQ(FS_FileWrite(fs, text, 1, static_cast<uint32_t>(std::strlen(text)), desc), std::strlen(text));
}

void seek(FsState& fs, FS_DESC* desc, int32_t offset, int origin)
{
    ASSERT_EQ(FS_FileSeek(fs, desc, offset, origin), FS_SUCCESS);
}

// The cases fix these rules. A write at position 0 with no seek replaces the whole file. After a
// seek a write overwrites in place and grows the file past its end. FS_SEEK_END counts back from
// the end. A write after a read starts again at 0 and replaces, just as if there had been no seek.
const RwCase kRwCases[] = {
    {"write without seek replaces", [](FsState& fs, FS_DESC* d) { write(fs, d, "ab"); }, "ab"},
    {"seek then write overwrites inside",
     [](FsState& fs, FS_DESC* d) {
         seek(fs, d, 3, FS_SEEK_SET);
         write(fs, d, "ab");
     },
     "012ab56789"},
    {"overwrite past the end grows",
     [](FsState& fs, FS_DESC* d) {
         seek(fs, d, 8, FS_SEEK_SET);
         write(fs, d, "abcd");
     },
     "01234567abcd"},
    {"seek 0 and shorter write overwrites the front",
     [](FsState& fs, FS_DESC* d) {
         seek(fs, d, 0, FS_SEEK_SET);
         write(fs, d, "ab");
     },
     "ab23456789"},
    {"seek 0 and longer write replaces",
     [](FsState& fs, FS_DESC* d) {
         seek(fs, d, 0, FS_SEEK_SET);
         write(fs, d, "abcdefghijkl");
     },
     "abcdefghijkl"},
    {"seek end counts back from the end",
     [](FsState& fs, FS_DESC* d) {
         // Offset 2 from the end of 10 bytes gives position 8.
         seek(fs, d, 2, FS_SEEK_END);
         write(fs, d, "ab");
     },
     "01234567ab"},
    {"writes after a seek keep going",
     [](FsState& fs, FS_DESC* d) {
         seek(fs, d, 2, FS_SEEK_SET);
         write(fs, d, "a");
         write(fs, d, "b");
     },
     "01ab456789"},
    {"write after read restarts at 0 and replaces",
     [](FsState& fs, FS_DESC* d) {
         char c[3];
         ASSERT_EQ(FS_FileRead(fs, c, 1, 3, d), 3u);
         write(fs, d, "xy");
     },
     "xy"},
    {"overwrite inside buffered data",
     [](FsState& fs, FS_DESC* d) {
         seek(fs, d, 1, FS_SEEK_SET);
         write(fs, d, "abcdef");
         // After 6 bytes written from position 1 the position is 7. Going back 4 gives 3, which
         // lies inside data not yet flushed.
         seek(fs, d, -4, FS_SEEK_CUR);
         write(fs, d, "XY");
     },
     "0abXYef789"},
};

class FlashReadWriteSemantics : public FlashFileOps, public ::testing::WithParamInterface<RwCase> {};

TEST_P(FlashReadWriteSemantics, ContentsBeforeAndAfterClose)
{
    ASSERT_TRUE(writeFile(fs(), "f", {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    const uint32_t usedBefore = fs().bytesUsed;
    FS_DESC* desc = FS_FileOpen(fs(), "f", "rw");
    GetParam().steps(fs(), desc);
    const std::string expected = GetParam().contents;
    // bytesUsed follows the file's net size: the 10 old bytes leave and the new contents count
    // instead.
    EXPECT_EQ(fs().bytesUsed, usedBefore - 10 + expected.size());
    seek(fs(), desc, 0, FS_SEEK_SET);
    EXPECT_EQ(readAll(desc), expected) << "while open";
    ASSERT_EQ(FS_FileClose(fs(), desc), FS_SUCCESS);
    // The remount makes the file system rebuild its state from what reached flash.
    remount();
    FS_DESC* reader = FS_FileOpen(fs(), "f", "r");
    EXPECT_EQ(readAll(reader), expected) << "after close and remount";
}

INSTANTIATE_TEST_SUITE_P(Cases, FlashReadWriteSemantics, ::testing::ValuesIn(kRwCases));

TEST_F(FlashFileOps, ReadAfterWriteRestartsAtZero)
{
    FS_DESC* desc = FS_FileOpen(fs(), "f", "rw");
    write(fs(), desc, "hello");
    // The position is 5 after the write, but the read starts again at 0.
    EXPECT_EQ(readAll(desc), "hello");
    EXPECT_EQ(FS_FileClose(fs(), desc), FS_SUCCESS);
}

TEST_F(FlashFileOps, SeekChecksBoundsButAlwaysSetsTheFlags)
{
    ASSERT_TRUE(writeFile(fs(), "f", pattern(10, 1)));
    FS_DESC* desc = FS_FileOpen(fs(), "f", "r");
    struct Case {
        int32_t offset;
        int origin;
        int result;
        uint32_t position; // afterwards, starting from 4
    };
    // The file is 10 bytes and each case starts at position 4. SET targets the offset itself, CUR
    // targets 4 plus the offset, and END targets 10 minus the offset. Only targets in 0..10
    // succeed, and a failure leaves the position at 4. Origin 3 is not a valid origin.
    const Case cases[] = {
        {10, FS_SEEK_SET, FS_SUCCESS, 10},  {11, FS_SEEK_SET, FS_ERR_PARAM, 4}, {-1, FS_SEEK_SET, FS_ERR_PARAM, 4},
        {6, FS_SEEK_CUR, FS_SUCCESS, 10},   {7, FS_SEEK_CUR, FS_ERR_PARAM, 4},  {-4, FS_SEEK_CUR, FS_SUCCESS, 0},
        {-5, FS_SEEK_CUR, FS_ERR_PARAM, 4}, {3, FS_SEEK_END, FS_SUCCESS, 7},    {10, FS_SEEK_END, FS_SUCCESS, 0},
        {11, FS_SEEK_END, FS_ERR_PARAM, 4}, {-1, FS_SEEK_END, FS_ERR_PARAM, 4}, {0, 3, FS_ERR_PARAM, 4},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(FS_FileSeek(fs(), desc, 4, FS_SEEK_SET), FS_SUCCESS);
        // Sets read and written and clears seeked, so each seek's flag change can be seen.
        desc->read = desc->written = 1;
        desc->seeked = 0;
        EXPECT_EQ(FS_FileSeek(fs(), desc, c.offset, c.origin), c.result) << c.offset << "/" << c.origin;
        EXPECT_EQ(desc->position, c.position) << c.offset << "/" << c.origin;
        // Negative offsets with SET or END, and the bad origin, are not checked here. Every other
        // case must leave seeked set and read and written cleared.
        if (c.origin <= FS_SEEK_END && !(c.offset < 0 && c.origin != FS_SEEK_CUR)) {
            EXPECT_TRUE(desc->seeked && !desc->read && !desc->written) << "flags change even when the seek fails";
        }
    }
    EXPECT_EQ(FS_FileSeek(fs(), nullptr, 0, FS_SEEK_SET), FS_ERR_PARAM);
}

TEST_F(FlashFileOps, StoredCrcGuardsTheOpen)
{
    const auto data = pattern(100, 9);
    const uint32_t crc = FS_Crc32Update(FS_CRC_INIT, data.data(), data.size());
    // Unmounts so each round can mount a prepared image instead.
    ASSERT_EQ(FS_Terminate(fs()), FS_TERMINATED);
    for (const uint32_t stored : {crc, crc ^ 1u}) {
        // One file whose only extent is 100 bytes at 0x1B0000, with the stored CRC either right or
        // one bit off.
        auto image = imageWithRecords({{0x1B0000 + 100, 28, {{"f", stored, 1, {{100, 0x1B0000}}}}}});
        // Block 27 lies at image offset 0x10000, one block after the control block at offset 0.
        std::copy(data.begin(), data.end(), image.begin() + 0x10000);
        useImage(image);
        ASSERT_EQ(mount(), FS_SUCCESS);
        for (const char* mode : {"r", "w", "rw"}) {
            FS_DESC* desc = FS_FileOpen(fs(), "f", mode);
            EXPECT_EQ(desc != nullptr, stored == crc) << mode;
            EXPECT_EQ(FS_FileClose(fs(), desc), FS_SUCCESS) << "a null descriptor closes as well";
        }
        EXPECT_EQ(FS_Terminate(fs()), FS_TERMINATED);
    }
}

TEST_F(FlashFileOps, WriteBeyondCapacityIsRefusedAndChangesNothing)
{
    // 196608 bytes is three 65536-byte blocks; this write leaves 10 bytes free.
    ASSERT_TRUE(writeFile(fs(), "a", pattern(196608 - 10, 1)));
    FS_DESC* desc = FS_FileOpen(fs(), "b", "w");
    const auto data = pattern(11, 2);
    EXPECT_EQ(FS_FileWrite(fs(), data.data(), 1, 11, desc), 0u);
    EXPECT_EQ(fs().bytesUsed, 196608u - 10);
    // 0xFFFFFFFF × 0xFFFFFFFF is 1 modulo 2^32, and 0x10000 × 0x10000 is 0. Both must be refused
    // rather than taken at the wrapped size.
    EXPECT_EQ(FS_FileWrite(fs(), data.data(), 0xFFFFFFFF, 0xFFFFFFFF, desc), 0u) << "a size that wraps";
    EXPECT_EQ(FS_FileWrite(fs(), data.data(), 0x10000, 0x10000, desc), 0u) << "a size of 2^32";
    EXPECT_EQ(fs().bytesUsed, 196608u - 10);
    EXPECT_EQ(FS_FileWrite(fs(), data.data(), 1, 10, desc), 10u) << "exactly full is allowed";
    ASSERT_EQ(FS_FileClose(fs(), desc), FS_SUCCESS);
    remount();
    EXPECT_EQ(readFile(fs(), "a"), pattern(196608 - 10, 1));
    // b holds only the 10 bytes of the accepted write.
    EXPECT_EQ(readFile(fs(), "b"), std::vector<uint8_t>(data.begin(), data.begin() + 10));
}

TEST_F(FlashFileOps, CloseAndOperationsOnUnknownDescriptors)
{
    // Closing null succeeds while mounted but is a parameter error once unmounted.
    EXPECT_EQ(FS_FileClose(fs(), nullptr), FS_SUCCESS);
    // A descriptor that no open handed out.
    FS_DESC stranger;
    EXPECT_EQ(FS_FileClose(fs(), &stranger), FS_ERR_PARAM);
    // Close, flush, FS_FusionFSH and write all refuse it.
    EXPECT_EQ(FS_iFileFlush(fs(), &stranger), FS_ERR_PARAM);
    EXPECT_EQ(FS_FusionFSH(fs(), &stranger), FS_ERR_PARAM);
    uint8_t byte = 0;
    EXPECT_EQ(FS_FileWrite(fs(), &byte, 1, 1, &stranger), 0u);
    EXPECT_EQ(FS_Terminate(fs()), FS_TERMINATED);
    EXPECT_EQ(FS_FileClose(fs(), nullptr), FS_ERR_PARAM) << "not mounted";
    EXPECT_EQ(FS_FileOpen(fs(), "f", "w"), nullptr) << "not mounted";
}

} // namespace
