/*
 * Encodes and decodes the control record. It holds a header with the magic, total size, write
 * pointer, spare block and a one-byte file count, then each file's fixed header followed by its
 * extent entries, then a closing CRC over all the bytes before it. Every word is stored
 * little-endian. Decoding checks the magic, the size field against the span length, and the CRC
 * before walking the entries. It rejects any layout that does not end exactly at the CRC.
 */
#include "flash/control_record.h"

#include "flash/fs.h"

#include <algorithm>
#include <cstring>

namespace flash {
namespace {

// Offsets inside a file entry's header and an extent entry.
constexpr uint32_t kFileIndicatorOffset = 4;
constexpr uint32_t kFileCrcOffset = 8;
constexpr uint32_t kFileCrcValidOffset = 12;
constexpr uint32_t kFileNameOffset = 20;
constexpr uint32_t kExtentAddressOffset = 4;
constexpr uint32_t kExtentContinuationOffset = 8;

// Stores the least significant byte first, whatever the host's byte order; get32 reads the same
// layout back.
void put32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t get32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

} // namespace

uint32_t controlRecordSize(const ControlRecord& record)
{
    uint32_t size = kCtrlMinRecordSize;
    for (const FileEntry& file : record.files)
        size += kCtrlFileHeaderSize + kCtrlExtentEntrySize * static_cast<uint32_t>(file.extents.size());
    return size;
}

void encodeControlRecord(const ControlRecord& record, std::span<uint8_t> out)
{
    const uint32_t size = controlRecordSize(record);
    uint8_t* p = out.data();
    // Zeroing first makes the unused header bytes and the tail of the name zero before the CRC
    // covers them; out must hold at least size bytes.
    std::memset(p, 0, size);
    std::memcpy(p, kCtrlMagic, kCtrlMagicSize);
    put32(p + kCtrlSizeOffset, size);
    put32(p + kCtrlWritePointerOffset, record.writePointer);
    p[kCtrlSpareBlockOffset] = record.spareBlock;
    p[kCtrlFileCountOffset] = static_cast<uint8_t>(record.files.size());
    uint8_t* at = p + kCtrlHeaderSize;
    for (const FileEntry& file : record.files) {
        // A nonzero value tells the decoder that extent entries follow this header.
        put32(at + kFileIndicatorOffset, file.extents.empty() ? 0 : 1);
        put32(at + kFileCrcOffset, file.fileCrc);
        put32(at + kFileCrcValidOffset, file.crcValid);
        // At most FS_NAME_SIZE - 1 characters are copied, which leaves a zero byte for the
        // decoder's strnlen to stop at.
        std::copy_n(file.name.data(), std::min(file.name.size(), FS_NAME_SIZE - 1), at + kFileNameOffset);
        at += kCtrlFileHeaderSize;
        for (size_t i = 0; i < file.extents.size(); ++i) {
            put32(at, file.extents[i].length);
            put32(at + kExtentAddressOffset, file.extents[i].address);
            // Every entry but the last carries 1, so three extents are flagged 1, 1, 0, and the 0
            // ends the decoder's loop.
            put32(at + kExtentContinuationOffset, i + 1 < file.extents.size() ? 1 : 0);
            at += kCtrlExtentEntrySize;
        }
    }
    put32(p + size - 4, FS_Crc32Update(FS_CRC_INIT, p, size - 4));
}

std::vector<uint8_t> encodeControlRecord(const ControlRecord& record)
{
    std::vector<uint8_t> bytes(controlRecordSize(record));
    encodeControlRecord(record, bytes);
    return bytes;
}

std::optional<ControlRecord> decodeControlRecord(std::span<const uint8_t> bytes)
{
    const uint8_t* p = bytes.data();
    const size_t size = bytes.size();
    if (size < kCtrlMinRecordSize || std::memcmp(p, kCtrlMagic, kCtrlMagicSize) != 0 ||
        get32(p + kCtrlSizeOffset) != size)
        return std::nullopt;
    const size_t crcAt = size - 4;
    if (get32(p + crcAt) != FS_Crc32Update(FS_CRC_INIT, p, crcAt))
        return std::nullopt;

    ControlRecord record;
    record.writePointer = get32(p + kCtrlWritePointerOffset);
    record.spareBlock = p[kCtrlSpareBlockOffset];
    const unsigned fileCount = p[kCtrlFileCountOffset];
    size_t at = kCtrlHeaderSize;
    for (unsigned f = 0; f < fileCount; ++f) {
        // The bytes left before the CRC are checked before each entry is read, so the walk never
        // reads the CRC as data.
        if (crcAt - at < kCtrlFileHeaderSize)
            return std::nullopt;
        FileEntry file;
        const char* name = reinterpret_cast<const char*>(p + at + kFileNameOffset);
        const size_t nameLength = strnlen(name, FS_NAME_SIZE);
        // An empty name, or one with no zero byte within FS_NAME_SIZE bytes, makes the whole
        // record invalid.
        if (nameLength == 0 || nameLength == FS_NAME_SIZE)
            return std::nullopt;
        file.name.assign(name, nameLength);
        file.fileCrc = get32(p + at + kFileCrcOffset);
        file.crcValid = get32(p + at + kFileCrcValidOffset);
        const bool hasExtents = get32(p + at + kFileIndicatorOffset) != 0;
        at += kCtrlFileHeaderSize;
        for (bool more = hasExtents; more;) {
            if (crcAt - at < kCtrlExtentEntrySize)
                return std::nullopt;
            file.extents.push_back({get32(p + at), get32(p + at + kExtentAddressOffset)});
            more = get32(p + at + kExtentContinuationOffset) != 0;
            at += kCtrlExtentEntrySize;
        }
        record.files.push_back(std::move(file));
    }
    if (at != crcAt) // the CRC must follow the last entry exactly
        return std::nullopt;
    return record;
}

} // namespace flash
