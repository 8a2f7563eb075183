#pragma once
// Seeded damage to flash images, for the tests and fuzz targets that feed
// untrusted images to the data manager and to what reads its files.
#include "flash/control_record.h"
#include "flash/fs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <span>

namespace flashtest {

struct RecordSpan {
    size_t offset = 0; // inside the image (the control block comes first)
    size_t size = 0;
};

inline uint32_t load32(const uint8_t* at)
{
    uint32_t value;
    std::memcpy(&value, at, 4);
    return value;
}

inline void store32(uint8_t* at, uint32_t value)
{
    std::memcpy(at, &value, 4);
}

// The last control record of an image, found the way a mount finds it; none
// when the control block holds no sound chain of records.
inline std::optional<RecordSpan> lastControlRecord(std::span<const uint8_t> image)
{
    std::optional<RecordSpan> last;
    size_t offset = 0;
    while (offset + flash::kCtrlScanHeaderSize < FS_BLOCK_SIZE &&
           std::memcmp(image.data() + offset, flash::kCtrlMagic, flash::kCtrlMagicSize) == 0) {
        const uint32_t size = load32(image.data() + offset + flash::kCtrlSizeOffset);
        if (size < flash::kCtrlMinRecordSize || size > FS_BLOCK_SIZE - offset)
            return std::nullopt;
        last = RecordSpan{offset, size};
        offset += size;
    }
    return last;
}

// Makes the record's CRC match its bytes again, so that checks behind the
// CRC see the damage.
inline void resealControlRecord(std::span<uint8_t> image, RecordSpan record)
{
    uint8_t* p = image.data() + record.offset;
    store32(p + record.size - 4, FS_Crc32Update(FS_CRC_INIT, p, record.size - 4));
}

class ImageMutator {
public:
    explicit ImageMutator(uint32_t seed) : m_rng(seed) {}

    std::mt19937& rng() { return m_rng; }
    uint32_t below(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(m_rng); }

    // One to maxChanges random changes inside bytes[begin, end).
    void mutate(std::span<uint8_t> bytes, size_t begin, size_t end, int maxChanges = 4)
    {
        if (end <= begin)
            return;
        const int changes = 1 + static_cast<int>(below(static_cast<uint32_t>(maxChanges)));
        for (int i = 0; i < changes; ++i)
            change(bytes, begin, end);
    }

    // Damages the fields of the image's last control record and reseals it.
    // False when the image has no record.
    bool mutateLastRecord(std::span<uint8_t> image, int maxChanges = 3)
    {
        const auto record = lastControlRecord(image);
        if (!record)
            return false;
        const int changes = 1 + static_cast<int>(below(static_cast<uint32_t>(maxChanges)));
        for (int i = 0; i < changes; ++i) {
            // Fields after N sit on 4-byte steps from the first file entry.
            static constexpr uint32_t kHeaderFields[] = {flash::kCtrlSizeOffset, flash::kCtrlWritePointerOffset};
            const size_t fieldsEnd = record->size - 4;
            size_t at = 0;
            switch (below(4)) {
            case 0: at = kHeaderFields[below(2)]; break;
            case 1:
                image[record->offset + (below(2) ? flash::kCtrlSpareBlockOffset : flash::kCtrlFileCountOffset)] =
                    interestingByte();
                continue;
            default:
                if (fieldsEnd < flash::kCtrlHeaderSize + 4)
                    continue;
                at =
                    flash::kCtrlHeaderSize + 4 * below(static_cast<uint32_t>((fieldsEnd - flash::kCtrlHeaderSize) / 4));
                break;
            }
            uint8_t* field = image.data() + record->offset + at;
            store32(field, interestingWord(load32(field)));
        }
        resealControlRecord(image, *record);
        return true;
    }

private:
    uint8_t interestingByte()
    {
        static constexpr uint8_t kBytes[] = {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 31, 0x7F, 0x80, 0xFE, 0xFF, 250, 251};
        return below(4) == 0 ? static_cast<uint8_t>(below(256)) : kBytes[below(std::size(kBytes))];
    }

    uint32_t interestingWord(uint32_t old)
    {
        static constexpr uint32_t kWords[] = {
            0,        1,        4,        16,         38,         39,         84,       123,      0x4000,
            0xFFFF,   0x10000,  0x10001,  0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x1A0000, 0x1AFFFF, 0x1B0000,
            0x1BFFFF, 0x1C0000, 0x1D0000, 0x1E0000,   0x1EFFFF,   0x1F0000,   0x1F0001};
        switch (below(4)) {
        case 0: return old + below(33) - 16;
        case 1: return old ^ (1u << below(32));
        default: return kWords[below(std::size(kWords))];
        }
    }

    void change(std::span<uint8_t> bytes, size_t begin, size_t end)
    {
        const uint32_t span = static_cast<uint32_t>(end - begin);
        const size_t at = begin + below(span);
        switch (below(5)) {
        case 0: bytes[at] ^= static_cast<uint8_t>(1u << below(8)); break;
        case 1: bytes[at] = interestingByte(); break;
        case 2:
            if (end - at >= 4)
                store32(bytes.data() + at, interestingWord(load32(bytes.data() + at)));
            break;
        case 3: { // copy a run from elsewhere in the range
            const size_t from = begin + below(span);
            const size_t length = std::min<size_t>({1 + below(64), end - at, end - from});
            std::memmove(bytes.data() + at, bytes.data() + from, length);
            break;
        }
        default: { // erase a run, as a cut-off write would leave it
            const size_t length = std::min<size_t>(1 + below(256), end - at);
            std::memset(bytes.data() + at, 0xFF, length);
            break;
        }
        }
    }

    std::mt19937 m_rng;
};

} // namespace flashtest
