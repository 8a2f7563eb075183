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

    static std::vector<FS_EXTENT> extentsOf(const char* name)
    {
        const FS_ID* id = FS_FindID(name);
        return id ? std::vector<FS_EXTENT>(id->extents.begin(), id->extents.end()) : std::vector<FS_EXTENT>{};
    }

    static std::string readAll(FS_DESC* desc)
    {
        char buffer[256] = {};
        const uint32_t got = FS_FileRead(buffer, 1, sizeof buffer, desc);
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
    const Case cases[] = {
        {name64.c_str(), "w"}, {"", "w"},        {nullptr, "w"}, {"a.txt", "a"},
        {"a.txt", "R"},        {"a.txt", "rww"}, {"a.txt", ""},  {"a.txt", nullptr},
    };
    for (const Case& c : cases) {
        TraceCapture trace;
        EXPECT_EQ(FS_FileOpen(c.name, c.mode), nullptr) << (c.mode ? c.mode : "(null)");
        EXPECT_NE(trace.text().find("FS_FileOpen()Param error !"), std::string::npos);
    }
    const std::string name63(63, 'x');
    EXPECT_NE(FS_FileOpen(name63.c_str(), "w"), nullptr);
}

TEST_F(FlashFileOps, OpenForReadingNeedsTheFileWritingCreatesIt)
{
    EXPECT_EQ(FS_FileOpen("new.txt", "r"), nullptr);
    EXPECT_EQ(FS_FindID("new.txt"), nullptr);
    EXPECT_EQ(m_nor->eraseCount(0), 0);
    FS_DESC* desc = FS_FileOpen("new.txt", "w");
    ASSERT_NE(desc, nullptr);
    // The control record describing the new file went out at once, into a
    // freshly erased control block.
    EXPECT_EQ(m_nor->eraseCount(0), 1);
    EXPECT_EQ(FS_State().ctrlWriteOffset, 123u);
    EXPECT_EQ(std::memcmp(m_nor->image().data(), "Data Manager Version 1.0", 25), 0);
}

TEST_F(FlashFileOps, SecondOpenOfTheSameFileIsRefused)
{
    ASSERT_TRUE(writeFile("f", pattern(10, 1)));
    for (const char* first : {"r", "w", "rw", "wr"})
        for (const char* second : {"r", "w", "rw", "wr"}) {
            FS_DESC* desc = FS_FileOpen("f", first);
            ASSERT_NE(desc, nullptr);
            EXPECT_EQ(FS_FileOpen("f", second), nullptr) << first << " then " << second;
            EXPECT_EQ(FS_FileClose(desc), FS_SUCCESS);
        }
}

TEST_F(FlashFileOps, AtMostFiveWriteBuffersAndThenNoOpenAtAll)
{
    ASSERT_TRUE(writeFile("reader", pattern(10, 1)));
    FS_DESC* reader = FS_FileOpen("reader", "r");
    ASSERT_NE(reader, nullptr);
    FS_DESC* writers[5];
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(writers[i] = FS_FileOpen(("w" + std::to_string(i)).c_str(), i % 2 ? "w" : "rw"), nullptr);
    EXPECT_EQ(FS_State().bufferCount, 5);
    EXPECT_EQ(FS_FileOpen("w5", "w"), nullptr);
    ASSERT_EQ(FS_FileClose(reader), FS_SUCCESS);
    EXPECT_EQ(FS_FileOpen("reader", "r"), nullptr) << "five buffers block even a reader";
    ASSERT_EQ(FS_FileClose(writers[0]), FS_SUCCESS);
    EXPECT_NE(FS_FileOpen("w5", "w"), nullptr);
}

TEST_F(FlashFileOps, SmallWritesMergeIntoOneExtentInFlash)
{
    FS_DESC* desc = FS_FileOpen("sat", "w");
    const auto data = pattern(56, 3);
    ASSERT_EQ(FS_FileWrite(data.data(), 4, 1, desc), 1u);
    ASSERT_EQ(FS_FileWrite(data.data() + 4, 52, 1, desc), 1u);
    ASSERT_EQ(extentsOf("sat").size(), 1u) << "buffered pieces merge";
    ASSERT_EQ(FS_FileClose(desc), FS_SUCCESS);
    const auto extents = extentsOf("sat");
    ASSERT_EQ(extents.size(), 1u);
    EXPECT_EQ(extents[0].length, 56u);
    EXPECT_EQ(extents[0].address, 0x1B0000u);
    EXPECT_EQ(extents[0].state, FS_EXTENT_IN_FLASH);
    EXPECT_EQ(readFile("sat"), data);
}

TEST_F(FlashFileOps, LargeWriteFlushesOneFullBuffer)
{
    FS_DESC* desc = FS_FileOpen("big", "w");
    const auto data = pattern(20000, 4);
    ASSERT_EQ(FS_FileWrite(data.data(), 1, 20000, desc), 20000u);
    auto extents = extentsOf("big");
    ASSERT_EQ(extents.size(), 2u);
    EXPECT_EQ(extents[0].state, FS_EXTENT_IN_FLASH);
    EXPECT_EQ(extents[0].length, 16384u);
    EXPECT_EQ(extents[1].state, FS_EXTENT_BUFFERED);
    EXPECT_EQ(extents[1].length, 3616u);
    EXPECT_EQ(desc->fill, 3616u);
    EXPECT_EQ(FS_State().writePointer, 0x1B0000u + 16384);
    ASSERT_EQ(FS_FileClose(desc), FS_SUCCESS);
    extents = extentsOf("big");
    ASSERT_EQ(extents.size(), 1u) << "contiguous in flash after the close";
    EXPECT_EQ(extents[0].length, 20000u);
    EXPECT_EQ(readFile("big"), data);
}

TEST_F(FlashFileOps, ReadCountsWholeItemsAndStopsAtTheEnd)
{
    ASSERT_TRUE(writeFile("f", pattern(30, 5)));
    FS_DESC* desc = FS_FileOpen("f", "r");
    uint8_t buffer[40];
    EXPECT_EQ(FS_FileRead(buffer, 4, 10, desc), 7u);
    EXPECT_EQ(desc->position, 30u);
    EXPECT_EQ(FS_FileRead(buffer, 4, 10, desc), 0u);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 30), pattern(30, 5));
}

TEST_F(FlashFileOps, AccessModesRefuseTheOtherDirection)
{
    ASSERT_TRUE(writeFile("f", pattern(8, 1)));
    uint8_t byte = 0;
    FS_DESC* reader = FS_FileOpen("f", "r");
    EXPECT_EQ(FS_FileWrite(&byte, 1, 1, reader), 0u);
    EXPECT_EQ(FS_FileClose(reader), FS_SUCCESS);
    FS_DESC* writer = FS_FileOpen("f", "w");
    EXPECT_EQ(FS_FileRead(&byte, 1, 1, writer), 0u);
    EXPECT_EQ(FS_FileWrite(nullptr, 1, 1, writer), 0u);
    EXPECT_EQ(FS_FileWrite(&byte, 0, 1, writer), 0u);
    EXPECT_EQ(FS_FileWrite(&byte, 1, 0, writer), 0u);
    EXPECT_EQ(FS_FileClose(writer), FS_SUCCESS);
    EXPECT_EQ(readFile("f"), pattern(8, 1)) << "refused writes change nothing";
}

// What a descriptor opened "rw" on "0123456789" holds after the steps.
struct RwCase {
    const char* what;
    void (*steps)(FS_DESC*);
    const char* contents;
};

void PrintTo(const RwCase& c, std::ostream* out)
{
    *out << c.what;
}

void write(FS_DESC* desc, const char* text)
{
    ASSERT_EQ(FS_FileWrite(text, 1, static_cast<uint32_t>(std::strlen(text)), desc), std::strlen(text));
}

void seek(FS_DESC* desc, int32_t offset, int origin)
{
    ASSERT_EQ(FS_FileSeek(desc, offset, origin), FS_SUCCESS);
}

const RwCase kRwCases[] = {
    {"write without seek replaces", [](FS_DESC* d) { write(d, "ab"); }, "ab"},
    {"seek then write overwrites inside",
     [](FS_DESC* d) {
         seek(d, 3, FS_SEEK_SET);
         write(d, "ab");
     },
     "012ab56789"},
    {"overwrite past the end grows",
     [](FS_DESC* d) {
         seek(d, 8, FS_SEEK_SET);
         write(d, "abcd");
     },
     "01234567abcd"},
    {"seek 0 and shorter write overwrites the front",
     [](FS_DESC* d) {
         seek(d, 0, FS_SEEK_SET);
         write(d, "ab");
     },
     "ab23456789"},
    {"seek 0 and longer write replaces",
     [](FS_DESC* d) {
         seek(d, 0, FS_SEEK_SET);
         write(d, "abcdefghijkl");
     },
     "abcdefghijkl"},
    {"seek end counts back from the end",
     [](FS_DESC* d) {
         seek(d, 2, FS_SEEK_END);
         write(d, "ab");
     },
     "01234567ab"},
    {"writes after a seek keep going",
     [](FS_DESC* d) {
         seek(d, 2, FS_SEEK_SET);
         write(d, "a");
         write(d, "b");
     },
     "01ab456789"},
    {"write after read restarts at 0 and replaces",
     [](FS_DESC* d) {
         char c[3];
         ASSERT_EQ(FS_FileRead(c, 1, 3, d), 3u);
         write(d, "xy");
     },
     "xy"},
    {"overwrite inside buffered data",
     [](FS_DESC* d) {
         seek(d, 1, FS_SEEK_SET);
         write(d, "abcdef");
         seek(d, -4, FS_SEEK_CUR);
         write(d, "XY");
     },
     "0abXYef789"},
};

class FlashReadWriteSemantics : public FlashFileOps, public ::testing::WithParamInterface<RwCase> {};

TEST_P(FlashReadWriteSemantics, ContentsBeforeAndAfterClose)
{
    ASSERT_TRUE(writeFile("f", {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    const uint32_t usedBefore = FS_State().bytesUsed;
    FS_DESC* desc = FS_FileOpen("f", "rw");
    GetParam().steps(desc);
    const std::string expected = GetParam().contents;
    EXPECT_EQ(FS_State().bytesUsed, usedBefore - 10 + expected.size());
    seek(desc, 0, FS_SEEK_SET);
    EXPECT_EQ(readAll(desc), expected) << "while open";
    ASSERT_EQ(FS_FileClose(desc), FS_SUCCESS);
    remount();
    FS_DESC* reader = FS_FileOpen("f", "r");
    EXPECT_EQ(readAll(reader), expected) << "after close and remount";
}

INSTANTIATE_TEST_SUITE_P(Cases, FlashReadWriteSemantics, ::testing::ValuesIn(kRwCases));

TEST_F(FlashFileOps, ReadAfterWriteRestartsAtZero)
{
    FS_DESC* desc = FS_FileOpen("f", "rw");
    write(desc, "hello");
    EXPECT_EQ(readAll(desc), "hello");
    EXPECT_EQ(FS_FileClose(desc), FS_SUCCESS);
}

TEST_F(FlashFileOps, SeekChecksBoundsButAlwaysSetsTheFlags)
{
    ASSERT_TRUE(writeFile("f", pattern(10, 1)));
    FS_DESC* desc = FS_FileOpen("f", "r");
    struct Case {
        int32_t offset;
        int origin;
        int result;
        uint32_t position; // afterwards, starting from 4
    };
    const Case cases[] = {
        {10, FS_SEEK_SET, FS_SUCCESS, 10},  {11, FS_SEEK_SET, FS_ERR_PARAM, 4}, {-1, FS_SEEK_SET, FS_ERR_PARAM, 4},
        {6, FS_SEEK_CUR, FS_SUCCESS, 10},   {7, FS_SEEK_CUR, FS_ERR_PARAM, 4},  {-4, FS_SEEK_CUR, FS_SUCCESS, 0},
        {-5, FS_SEEK_CUR, FS_ERR_PARAM, 4}, {3, FS_SEEK_END, FS_SUCCESS, 7},    {10, FS_SEEK_END, FS_SUCCESS, 0},
        {11, FS_SEEK_END, FS_ERR_PARAM, 4}, {-1, FS_SEEK_END, FS_ERR_PARAM, 4}, {0, 3, FS_ERR_PARAM, 4},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(FS_FileSeek(desc, 4, FS_SEEK_SET), FS_SUCCESS);
        desc->read = desc->written = 1;
        desc->seeked = 0;
        EXPECT_EQ(FS_FileSeek(desc, c.offset, c.origin), c.result) << c.offset << "/" << c.origin;
        EXPECT_EQ(desc->position, c.position) << c.offset << "/" << c.origin;
        if (c.origin <= FS_SEEK_END && !(c.offset < 0 && c.origin != FS_SEEK_CUR)) {
            EXPECT_TRUE(desc->seeked && !desc->read && !desc->written) << "flags change even when the seek fails";
        }
    }
    EXPECT_EQ(FS_FileSeek(nullptr, 0, FS_SEEK_SET), FS_ERR_PARAM);
}

TEST_F(FlashFileOps, StoredCrcGuardsTheOpen)
{
    const auto data = pattern(100, 9);
    const uint32_t crc = FS_Crc32Update(FS_CRC_INIT, data.data(), data.size());
    ASSERT_EQ(FS_Terminate(), FS_TERMINATED);
    for (const uint32_t stored : {crc, crc ^ 1u}) {
        auto image = imageWithRecords({{0x1B0000 + 100, 28, {{"f", stored, 1, {{100, 0x1B0000}}}}}});
        std::copy(data.begin(), data.end(), image.begin() + 0x10000);
        useImage(image);
        ASSERT_EQ(mount(), FS_SUCCESS);
        for (const char* mode : {"r", "w", "rw"}) {
            FS_DESC* desc = FS_FileOpen("f", mode);
            EXPECT_EQ(desc != nullptr, stored == crc) << mode;
            EXPECT_EQ(FS_FileClose(desc), FS_SUCCESS) << "a null descriptor closes as well";
        }
        EXPECT_EQ(FS_Terminate(), FS_TERMINATED);
    }
}

TEST_F(FlashFileOps, WriteBeyondCapacityIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(writeFile("a", pattern(196608 - 10, 1)));
    FS_DESC* desc = FS_FileOpen("b", "w");
    const auto data = pattern(11, 2);
    EXPECT_EQ(FS_FileWrite(data.data(), 1, 11, desc), 0u);
    EXPECT_EQ(FS_State().bytesUsed, 196608u - 10);
    EXPECT_EQ(FS_FileWrite(data.data(), 0xFFFFFFFF, 0xFFFFFFFF, desc), 0u) << "a size that wraps";
    EXPECT_EQ(FS_FileWrite(data.data(), 0x10000, 0x10000, desc), 0u) << "a size of 2^32";
    EXPECT_EQ(FS_State().bytesUsed, 196608u - 10);
    EXPECT_EQ(FS_FileWrite(data.data(), 1, 10, desc), 10u) << "exactly full is allowed";
    ASSERT_EQ(FS_FileClose(desc), FS_SUCCESS);
    remount();
    EXPECT_EQ(readFile("a"), pattern(196608 - 10, 1));
    EXPECT_EQ(readFile("b"), std::vector<uint8_t>(data.begin(), data.begin() + 10));
}

TEST_F(FlashFileOps, CloseAndOperationsOnUnknownDescriptors)
{
    EXPECT_EQ(FS_FileClose(nullptr), FS_SUCCESS);
    FS_DESC stranger;
    EXPECT_EQ(FS_FileClose(&stranger), FS_ERR_PARAM);
    EXPECT_EQ(FS_iFileFlush(&stranger), FS_ERR_PARAM);
    EXPECT_EQ(FS_FusionFSH(&stranger), FS_ERR_PARAM);
    uint8_t byte = 0;
    EXPECT_EQ(FS_FileWrite(&byte, 1, 1, &stranger), 0u);
    EXPECT_EQ(FS_Terminate(), FS_TERMINATED);
    EXPECT_EQ(FS_FileClose(nullptr), FS_ERR_PARAM) << "not mounted";
    EXPECT_EQ(FS_FileOpen("f", "w"), nullptr) << "not mounted";
}

} // namespace
