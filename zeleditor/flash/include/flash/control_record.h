#pragma once
// Layout of a control record in the control block, with its encoder and a
// decoder that trusts nothing it reads. Part of the interface because what
// makes images without mounting them (the database's format template, test
// and seed images) writes records itself; it holds no state.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace flash {

inline constexpr char kCtrlMagic[] = "Data Manager Version 1.0";
inline constexpr uint32_t kCtrlMagicSize = sizeof(kCtrlMagic); // with its NUL: 25
inline constexpr uint32_t kCtrlSizeOffset = 25;
inline constexpr uint32_t kCtrlWritePointerOffset = 29;
inline constexpr uint32_t kCtrlSpareBlockOffset = 33;
inline constexpr uint32_t kCtrlFileCountOffset = 34;
inline constexpr uint32_t kCtrlHeaderSize = 35; // magic through N
inline constexpr uint32_t kCtrlMinRecordSize = 39; // header and CRC, no files
inline constexpr uint32_t kCtrlFileHeaderSize = 84;
inline constexpr uint32_t kCtrlExtentEntrySize = 16;
inline constexpr uint32_t kCtrlScanHeaderSize = 29; // magic and size: what the scan reads

struct ExtentEntry {
    uint32_t length = 0;
    uint32_t address = 0; // flash address
    bool operator==(const ExtentEntry&) const = default;
};

struct FileEntry {
    std::string name; // 1..63 characters
    uint32_t fileCrc = 0;
    uint32_t crcValid = 0;
    std::vector<ExtentEntry> extents;
    bool operator==(const FileEntry&) const = default;
};

struct ControlRecord {
    uint32_t writePointer = 0;
    uint8_t spareBlock = 0;
    std::vector<FileEntry> files;
    bool operator==(const ControlRecord&) const = default;
};

// Returns the size in bytes of the record's encoding.
uint32_t controlRecordSize(const ControlRecord& record);

// Writes exactly controlRecordSize(record) bytes, CRC last.
void encodeControlRecord(const ControlRecord& record, std::span<uint8_t> out);
std::vector<uint8_t> encodeControlRecord(const ControlRecord& record);

// Takes the bytes of one whole record. Returns the record; empty unless the
// magic, the size field (equal to the span's size), every entry, every name
// and the CRC are sound.
// Where the extents lie is left to the caller, which knows the geometry.
std::optional<ControlRecord> decodeControlRecord(std::span<const uint8_t> bytes);

} // namespace flash
