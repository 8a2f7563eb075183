#pragma once
// The flash data manager: named files in a small log-structured file system
// kept in the control block and data blocks of an in-memory flash image.
// Plain functions over one process-wide state (see flash/fs_state.h).
#include <cstddef>
#include <cstdint>

// Result codes shared by every FS_ operation that returns one.
inline constexpr int FS_SUCCESS = 0;
inline constexpr int FS_ERR_PARAM = 1;          // bad parameter, bad geometry or not mounted
inline constexpr int FS_ERR_NO_MEMORY = 2;
inline constexpr int FS_ERR_FLASH_FULL = 3;     // garbage collection went through every data block
inline constexpr int FS_ERR_CTRL_INVALID = 4;   // control data: wrong size, CRC mismatch, unreadable
inline constexpr int FS_ERR_SHORT_TRANSFER = 5; // a flash read or write moved fewer bytes than asked
inline constexpr int FS_ERR_GC_COPY = 6;        // a garbage-collection copy moved fewer bytes than asked
inline constexpr int FS_TERMINATED = 7;         // what a successful FS_Terminate returns, as ever
inline constexpr int FS_ERR_CTRL_TOO_LARGE = 8; // control record above its limit

// Geometry and limits.
inline constexpr uint32_t FS_BLOCK_SIZE = 0x10000;
inline constexpr uint32_t FS_IMAGE_SIZE = 0x50000; // control block and four data blocks
inline constexpr int FS_MAX_IDS = 250;
inline constexpr int FS_MAX_WRITE_BUFFERS = 5;
inline constexpr uint32_t FS_BUFFER_SIZE = 0x4000; // write buffers and work buffers
inline constexpr size_t FS_NAME_SIZE = 64;         // name buffer including its NUL

// Seek origins.
inline constexpr int FS_SEEK_SET = 0;
inline constexpr int FS_SEEK_CUR = 1;
inline constexpr int FS_SEEK_END = 2;

// Mount parameter record: 11 bytes, packed, as the box stores it.
#pragma pack(push, 1)
struct FS_INIT_PARAM {
    uint8_t firstBlock;    // first block of the partition
    uint8_t blocksToCtrl;  // blocks from the first block to the control block, non-zero
    uint8_t managedBlocks; // control block plus data blocks, at least 3
    int32_t saveMode;      // 0: control data rewritten after every change
    int32_t eraseFlag;     // 1: erase the control block before mounting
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

struct FS_ID;
struct FS_DESC;
namespace flash { class Device; }

// The image the data manager works on: FS_IMAGE_SIZE bytes owned by the
// caller, which must outlive every mount. Null detaches.
void FS_SetImage(uint8_t* image);
// Puts a device of the caller's in place of the plain image (tests use a
// NOR emulator). Null detaches.
void FS_SetDevice(flash::Device* device);

[[nodiscard]] int FS_Init(const FS_INIT_PARAM* param);
[[nodiscard]] int FS_Terminate();

// Mode "r", "w", "rw" or "wr"; null when refused.
[[nodiscard]] FS_DESC* FS_FileOpen(const char* name, const char* mode);
[[nodiscard]] int FS_FileClose(FS_DESC* desc);
[[nodiscard]] int FS_FileSeek(FS_DESC* desc, int32_t offset, int origin);
// Both return the number of whole items moved.
[[nodiscard]] uint32_t FS_FileRead(void* destination, uint32_t itemSize, uint32_t itemCount, FS_DESC* desc);
[[nodiscard]] uint32_t FS_FileWrite(const void* source, uint32_t itemSize, uint32_t itemCount, FS_DESC* desc);

// Reflected CRC-32 (0xEDB88320) without final inversion; start at 0xFFFFFFFF.
inline constexpr uint32_t FS_CRC_INIT = 0xFFFFFFFFu;
[[nodiscard]] uint32_t FS_Crc32Update(uint32_t crc, const void* data, size_t length);
