// Times a full database-sized rebuild and load through the data manager and
// sets each against one CRC pass over the whole image, measured in the same run.
#include "flash/control_record.h"
#include "flash/file_system.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// One file of the timed database: a 4-byte record count, then `records` records of `recordSize`
// bytes. The three files below come to 12 + 5,200 + 60,000 + 125,400 = 190,612 bytes.
struct DatabaseFile {
    const char* name;
    uint32_t recordSize;
    uint32_t records;
};

// About 190 KB: what a large channel list takes.
constexpr DatabaseFile kFiles[] = {
    {FS_SATLIST_FILE, 52, 100},
    {FS_USER_TP_FILE, 20, 3000},
    {FS_CHANNEL_FILE, 38, 3300},
};

// An odd count, so index 10 of 21 is the true median.
constexpr int kRuns = 21;

// nth_element puts the median at kRuns / 2 without sorting the rest, which is left only
// partitioned.
double medianMs(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

// A fixed pattern per file, record and offset, cut to 8 bits: file 2, record 3, offset 1 gives 262
// + 21 + 1 = 284, stored as 28.
uint8_t recordByte(uint32_t file, uint32_t record, uint32_t offset)
{
    return static_cast<uint8_t>(file * 131 + record * 7 + offset);
}

// Exits with status 1, so a failing mount or transfer stops the benchmark instead of being timed.
void fail(const char* what)
{
    std::fprintf(stderr, "flash_bench: %s\n", what);
    std::exit(1);
}

// An erased image holding the empty file system of a fresh format.
void formatImage(std::vector<uint8_t>& image)
{
    // An image of 0xFF bytes stands for erased flash; the encoded control record then goes at its
    // very start.
    std::fill(image.begin(), image.end(), 0xFF);
    flash::ControlRecord record{0x1B0000, 28, {{FS_ORG_FAV_LIST_FILE, 0, 0, {}}}};
    const auto bytes = flash::encodeControlRecord(record);
    std::copy(bytes.begin(), bytes.end(), image.begin());
}

// Needs a freshly formatted image. Mounts, writes each file's count and then its records, closes
// each file and unmounts. Any call that does not return its success value ends the program through
// fail.
void writeDatabase(FsState& fs)
{
    if (FS_Init(fs, &FS_EDITOR_INIT_PARAM) != FS_SUCCESS)
        fail("mount for writing failed");
    std::vector<uint8_t> record;
    for (uint32_t f = 0; f < std::size(kFiles); ++f) {
        const DatabaseFile& file = kFiles[f];
        FS_DESC* desc = FS_FileOpen(fs, file.name, "w");
        const int32_t count = static_cast<int32_t>(file.records);
        // The count is a 4-byte int32_t, and a write counts as done only when it reports one item.
        if (desc == nullptr || FS_FileWrite(fs, &count, 4, 1, desc) != 1)
            fail("open or count write failed");
        record.resize(file.recordSize);
        for (uint32_t r = 0; r < file.records; ++r) {
            for (uint32_t i = 0; i < file.recordSize; ++i)
                record[i] = recordByte(f, r, i);
            if (FS_FileWrite(fs, record.data(), file.recordSize, 1, desc) != 1)
                fail("record write failed");
        }
        if (FS_FileClose(fs, desc) != FS_SUCCESS)
            fail("close failed");
    }
    if (FS_Terminate(fs) != FS_TERMINATED)
        fail("unmount after writing failed");
}

// Reads back the image the last write run left. Every record is read in full, but only its byte 1
// is compared, which keeps the check cheap.
void readDatabase(FsState& fs)
{
    if (FS_Init(fs, &FS_EDITOR_INIT_PARAM) != FS_SUCCESS)
        fail("mount for reading failed");
    std::vector<uint8_t> record;
    for (uint32_t f = 0; f < std::size(kFiles); ++f) {
        const DatabaseFile& file = kFiles[f];
        FS_DESC* desc = FS_FileOpen(fs, file.name, "r");
        int32_t count = 0;
        if (desc == nullptr || FS_FileRead(fs, &count, 4, 1, desc) != 1 || count != int32_t(file.records))
            fail("open or count read failed");
        record.resize(file.recordSize);
        for (uint32_t r = 0; r < file.records; ++r)
            if (FS_FileRead(fs, record.data(), file.recordSize, 1, desc) != 1 || record[1] != recordByte(f, r, 1))
                fail("record read failed");
        if (FS_FileClose(fs, desc) != FS_SUCCESS)
            fail("close failed");
    }
    if (FS_Terminate(fs) != FS_TERMINATED)
        fail("unmount failed");
}

} // namespace

int main()
{
    // The first CRC timing runs over this zeroed vector, since formatImage has not yet filled it.
    std::vector<uint8_t> image(FS_IMAGE_SIZE);
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());

    // The CRC results are folded into sink, which is printed, so the timed work has a visible use.
    uint32_t sink = 0;
    const double crcMs = medianMs([&] { sink ^= FS_Crc32Update(FS_CRC_INIT, image.data(), image.size()); });

    // The count words plus the records, 190,612 bytes for the files above.
    uint32_t bytes = 0;
    for (const DatabaseFile& file : kFiles)
        bytes += 4 + file.recordSize * file.records;

    // Formatting is the caller's part; it is timed apart and taken off.
    const double formatMs = medianMs([&] { formatImage(image); });
    // Every write run formats first, so each starts from the same empty file system. The median
    // format time is then subtracted as an estimate of that share.
    const double writeMs = medianMs([&] {
        formatImage(image);
        writeDatabase(fs);
    });
    const double readMs = medianMs([&] { readDatabase(fs); });

    std::printf("flash data manager, median of %d runs (sink %08x)\n", kRuns, sink);
    std::printf("  CRC pass over 0x%X bytes:                  %8.3f ms\n", FS_IMAGE_SIZE, crcMs);
    // Write and read times are expressed as multiples of one CRC pass, which makes them comparable
    // across machines.
    std::printf("  mount, write %u bytes in 3 files, unmount: %8.3f ms  (%.2f CRC passes)\n", bytes, writeMs - formatMs,
                (writeMs - formatMs) / crcMs);
    std::printf("  mount, read them all back, unmount:         %8.3f ms  (%.2f CRC passes)\n", readMs, readMs / crcMs);
    return 0;
}
