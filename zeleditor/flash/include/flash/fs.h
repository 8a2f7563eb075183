#pragma once
// The flash data manager: named files in a small log-structured file system
// kept in the control block and data blocks of an in-memory flash image.
// Plain functions, each given the file system it works on (an FsState,
// owned by a flash::FileSystem, flash/file_system.h) as its first argument;
// the state stays private to the module.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Result codes shared by every FS_ operation that returns one.
inline constexpr int FS_SUCCESS = 0;
inline constexpr int FS_ERR_PARAM = 1; // bad parameter, bad geometry or not mounted
inline constexpr int FS_ERR_NO_MEMORY = 2;
inline constexpr int FS_ERR_FLASH_FULL = 3; // garbage collection went through every data block
inline constexpr int FS_ERR_CTRL_INVALID = 4; // control data: wrong size, CRC mismatch, unreadable
inline constexpr int FS_ERR_SHORT_TRANSFER = 5; // a flash read or write moved fewer bytes than asked
inline constexpr int FS_ERR_GC_COPY = 6; // a garbage-collection copy moved fewer bytes than asked
inline constexpr int FS_TERMINATED = 7; // what a successful FS_Terminate returns, as ever
inline constexpr int FS_ERR_CTRL_TOO_LARGE = 8; // control record above its limit

// Geometry and limits.
inline constexpr uint32_t FS_BLOCK_SIZE = 0x10000;
inline constexpr uint32_t FS_IMAGE_SIZE = 0x50000; // control block and four data blocks
inline constexpr int FS_MAX_IDS = 250;
inline constexpr int FS_MAX_WRITE_BUFFERS = 5;
inline constexpr uint32_t FS_BUFFER_SIZE = 0x4000; // write buffers and work buffers
inline constexpr size_t FS_NAME_SIZE = 64; // name buffer including its NUL

// Seek origins.
inline constexpr int FS_SEEK_SET = 0;
inline constexpr int FS_SEEK_CUR = 1;
inline constexpr int FS_SEEK_END = 2;

// Mount parameter record: 11 bytes, packed, as the box stores it.
#pragma pack(push, 1)
struct FS_INIT_PARAM {
    uint8_t firstBlock; // first block of the partition
    uint8_t blocksToCtrl; // blocks from the first block to the control block, non-zero
    uint8_t managedBlocks; // control block plus data blocks, at least 3
    int32_t saveMode; // 0: control data rewritten after every change
    int32_t eraseFlag; // 1: erase the control block before mounting
};
#pragma pack(pop)
static_assert(sizeof(FS_INIT_PARAM) == 11);

// What the editor mounts with: blocks 26 (control) and 27..30 (data).
inline constexpr FS_INIT_PARAM FS_EDITOR_INIT_PARAM{22, 4, 5, 0, 0};

// Files of the channel database inside the image.
inline constexpr const char* FS_SATLIST_FILE = "satlist.txt";
inline constexpr const char* FS_USER_TP_FILE = "user_tp.txt";
inline constexpr const char* FS_CHANNEL_FILE = "channel.txt";
inline constexpr const char* FS_ORG_FAV_LIST_FILE = "OrgFavList.txt";

// One file system, and an open file in it; only the data manager looks inside.
struct FsState;
struct FS_DESC;
namespace flash {
class Device;
}

// The image fs works on: FS_IMAGE_SIZE bytes owned by the caller, which must
// outlive every mount. Null detaches.
void FS_SetImage(FsState& fs, uint8_t* image);
// Puts a device of the caller's in place of the plain image (tests use a
// NOR emulator). Null detaches.
void FS_SetDevice(FsState& fs, flash::Device* device);
// The device attached by FS_SetImage or FS_SetDevice; null when none is.
[[nodiscard]] flash::Device* FS_GetDevice(FsState& fs);

// Mounts the partition the parameters describe on the attached device.
// Control data that cannot be used (a broken chain of records, a bad CRC,
// extents outside the data blocks) is not an error: the control block is
// erased and an empty file system mounted, which FS_GetMountInfo tells.
// Returns FS_SUCCESS when mounted;
// FS_ERR_PARAM for a null or out-of-range parameter, a partition that runs
// past the device, no device attached, or a file system already mounted;
// FS_ERR_SHORT_TRANSFER or FS_ERR_CTRL_INVALID when even the erased control
// block cannot be read back as empty (a failing device).
// Nothing is mounted after a failure.
[[nodiscard]] int FS_Init(FsState& fs, const FS_INIT_PARAM* param);
// Closes every open file, saves the control data and unmounts.
// Returns FS_TERMINATED (not FS_SUCCESS) when all of that succeeded;
// FS_ERR_PARAM when nothing is mounted;
// otherwise the first failure of a close (see FS_FileClose) or of the save
// (FS_ERR_CTRL_TOO_LARGE, FS_ERR_SHORT_TRANSFER). The file system is
// unmounted whatever the result.
[[nodiscard]] int FS_Terminate(FsState& fs);

// Opens a file with mode "r", "w", "rw" or "wr"; a write mode creates a
// missing file (and, in save mode 0, records it in the control data at once).
// Returns the descriptor;
// null for a name not of 1..63 characters or another mode, when nothing is
// mounted, the file is open already, "r" names a missing file, the ID table
// is full, FS_MAX_WRITE_BUFFERS descriptors hold write buffers (whatever the
// mode asked), a write buffer cannot be allocated, or the file's stored CRC
// is marked valid and does not match its contents.
[[nodiscard]] FS_DESC* FS_FileOpen(FsState& fs, const char* name, const char* mode);
// Flushes the file's write buffer to flash and closes it.
// Returns FS_SUCCESS when closed, and for a null descriptor while mounted;
// FS_ERR_PARAM when nothing is mounted or desc is not an open descriptor;
// FS_ERR_FLASH_FULL, FS_ERR_GC_COPY or FS_ERR_SHORT_TRANSFER when the flush
// failed, FS_ERR_CTRL_TOO_LARGE or FS_ERR_SHORT_TRANSFER when saving the
// control data did. An open descriptor is closed whatever the result; data
// that did not reach flash is not in the file.
[[nodiscard]] int FS_FileClose(FsState& fs, FS_DESC* desc);
// Moves the position: to offset (FS_SEEK_SET), by offset (FS_SEEK_CUR), or
// offset bytes back from the end (FS_SEEK_END).
// Returns FS_SUCCESS;
// FS_ERR_PARAM when nothing is mounted, desc is not open, the origin is
// unknown, a negative offset comes with another origin than FS_SEEK_CUR, or
// the target lies outside 0..size; the position stays then.
[[nodiscard]] int FS_FileSeek(FsState& fs, FS_DESC* desc, int32_t offset, int origin);
// Reads up to itemCount items of itemSize bytes from the position on.
// Returns the number of whole items read; fewer at the end of the file or
// when a flash read comes up short (the position still moves over every byte
// copied, a part of an item too);
// 0 also when nothing is mounted, destination is null, itemSize or itemCount
// is 0, desc is not open, or the file was opened "w".
[[nodiscard]] uint32_t FS_FileRead(FsState& fs, void* destination, uint32_t itemSize, uint32_t itemCount,
                                   FS_DESC* desc);
// Writes itemCount items of itemSize bytes at the position, through the
// descriptor's write buffer; a full buffer goes to flash on the way.
// Returns itemCount;
// 0 when source is null, itemSize or itemCount is 0, desc is not open, the
// file was opened "r", the data would not fit in the data blocks (one is
// always kept spare), or moving a full buffer to flash failed: then the
// bytes that did not reach flash are gone from the file.
[[nodiscard]] uint32_t FS_FileWrite(FsState& fs, const void* source, uint32_t itemSize, uint32_t itemCount,
                                    FS_DESC* desc);
// Returns the size of the open file in bytes, data still in its write buffer
// included; 0 also when nothing is mounted or desc is not open.
[[nodiscard]] uint32_t FS_FileSize(FsState& fs, const FS_DESC* desc);

// A read-only description of the mounted file system, for tools that show
// what an image holds.
struct FS_EXTENT_INFO {
    uint32_t address = 0; // flash address; the offset in the write buffer when buffered
    uint32_t length = 0;
    bool buffered = false;
};
struct FS_FILE_INFO {
    std::string name;
    uint32_t size = 0;
    std::vector<FS_EXTENT_INFO> extents; // in file order
};
// What the mount's scan found in the control block before it changed
// anything: the records that follow one another from the block's start.
struct FS_CTRL_SCAN {
    uint32_t records = 0;
    uint32_t lastRecordOffset = 0; // inside the control block
    uint32_t lastRecordSize = 0;
    // The mount could not use what it found, erased the control block and
    // started an empty file system.
    bool refused = false;
};
struct FS_MOUNT_INFO {
    FS_CTRL_SCAN ctrlScan;
    uint32_t writePointer = 0;
    uint8_t spareBlock = 0;
    uint32_t bytesUsed = 0;
    uint32_t capacity = 0; // what the files may hold together: the data blocks but the spare
    std::vector<FS_FILE_INFO> files; // in ID-table order
};
// Returns FS_SUCCESS with *info filled;
// FS_ERR_PARAM when info is null or nothing is mounted.
[[nodiscard]] int FS_GetMountInfo(FsState& fs, FS_MOUNT_INFO* info);

// Reflected CRC-32 (0xEDB88320) without final inversion; start at 0xFFFFFFFF.
// Returns the CRC with the bytes added.
inline constexpr uint32_t FS_CRC_INIT = 0xFFFFFFFFu;
[[nodiscard]] uint32_t FS_Crc32Update(uint32_t crc, const void* data, size_t length);
