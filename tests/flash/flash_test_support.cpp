/*
 * Implements the shared fixture and helpers. These attach the simulated NOR device, remount, make
 * deterministic test bytes, and read or write whole files. They also build raw images from encoded
 * control records and capture trace output.
 */
#include "flash_test_support.h"

#include "platform/trace.h"

#include <algorithm>
#include <cstring>

void FlashTest::SetUp()
{
    // The device must be attached before any mount.
    FS_SetDevice(fs(), m_nor.get());
}

void FlashTest::useImage(std::vector<uint8_t> image)
{
    // The old device and its erase counts go away with the replaced pointer, and the new one is
    // attached in its place.
    m_nor = std::make_unique<NorDevice>(std::move(image));
    FS_SetDevice(fs(), m_nor.get());
}

void FlashTest::remount()
{
    ASSERT_EQ(FS_Terminate(fs()), FS_TERMINATED);
    ASSERT_EQ(mount(), FS_SUCCESS);
}

std::vector<uint8_t> pattern(size_t length, uint32_t seed)
{
    std::vector<uint8_t> bytes(length);
    // Seed 0 still starts from state 1; an xorshift state of 0 would stay 0 forever.
    uint32_t x = seed * 2654435761u + 1;
    for (auto& b : bytes) {
        // An xorshift32 step; each byte is the low 8 bits of the new state.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
    return bytes;
}

bool writeFile(FsState& fs, const char* name, const std::vector<uint8_t>& contents)
{
    FS_DESC* desc = FS_FileOpen(fs, name, "w");
    if (desc == nullptr)
        return false;
    // An empty file skips the write, because a count of 0 is refused and returns 0.
    const bool written =
        contents.empty() ||
        FS_FileWrite(fs, contents.data(), 1, static_cast<uint32_t>(contents.size()), desc) == contents.size();
    // The descriptor is closed even after a short write, and either failure gives false.
    return FS_FileClose(fs, desc) == FS_SUCCESS && written;
}

std::optional<std::vector<uint8_t>> readFile(FsState& fs, const char* name)
{
    FS_DESC* desc = FS_FileOpen(fs, name, "r");
    if (desc == nullptr)
        return std::nullopt;
    std::vector<uint8_t> contents;
    uint8_t chunk[4096];
    // Reads 4096 one-byte items at a time until a read returns nothing.
    for (uint32_t got; (got = FS_FileRead(fs, chunk, 1, sizeof chunk, desc)) > 0;)
        contents.insert(contents.end(), chunk, chunk + got);
    if (FS_FileClose(fs, desc) != FS_SUCCESS)
        return std::nullopt;
    return contents;
}

std::vector<uint8_t> imageWithRecords(const std::vector<flash::ControlRecord>& records)
{
    // Every byte starts at 0xFF, the erased state of NOR flash. The records go back to back from
    // offset 0, where the control block lies.
    std::vector<uint8_t> image(FS_IMAGE_SIZE, 0xFF);
    size_t at = 0;
    for (const auto& record : records) {
        const auto bytes = flash::encodeControlRecord(record);
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
        at += bytes.size();
    }
    return image;
}

flash::ControlRecord emptyFilesRecord(std::vector<std::string> names)
{
    flash::ControlRecord record{0x1B0000, 28, {}};
    for (auto& name : names)
        record.files.push_back({std::move(name), 0, 0, {}});
    return record;
}

TraceCapture::TraceCapture()
{
    // The destructor clears the sink, so text is collected only while the capture is in scope.
    platform::setTraceSink([this](std::string_view text) { m_text.append(text); });
}

TraceCapture::~TraceCapture()
{
    platform::setTraceSink({});
}
