#pragma once
// The state of one file system and the data manager's inner operations: private
// to zel_flash. Its own tests, benchmarks and fuzz targets reach them through
// the zel_flash_internal target; everyone else uses flash/fs.h.
#include "flash/fs.h"

#include <array>
#include <list>
#include <memory>

inline constexpr int32_t FS_EXTENT_IN_FLASH = 0;
inline constexpr int32_t FS_EXTENT_BUFFERED = 1;

inline constexpr uint8_t FS_ACCESS_READ = 0;
inline constexpr uint8_t FS_ACCESS_WRITE = 1;
inline constexpr uint8_t FS_ACCESS_READ_WRITE = 2;

struct FS_EXTENT {
    uint32_t length = 0;
    uint32_t address = 0; // flash address, or offset in the descriptor's write buffer
    int32_t state = FS_EXTENT_IN_FLASH;
};

using FS_EXTENT_CHAIN = std::list<FS_EXTENT>;

struct FS_ID {
    std::array<char, FS_NAME_SIZE> name{};
    FS_EXTENT_CHAIN extents;
    uint32_t fileCrc = 0;
    // Stays the stored 32-bit word: only 1 asks for the check, and any other
    // value a control record holds is written back as it was read.
    int32_t crcValid = 0;
    bool open = false;
};

struct FS_DESC {
    FS_ID* id = nullptr;
    std::unique_ptr<uint8_t[]> buffer; // FS_BUFFER_SIZE bytes, absent for "r"
    uint32_t fill = 0;
    uint32_t position = 0;
    bool seeked = false;
    bool read = false;
    bool written = false;
    uint8_t access = FS_ACCESS_READ;
};

struct FsState {
    // Geometry; dataBlocks == 0 means not mounted.
    uint8_t firstBlock = 0;
    uint8_t ctrlBlock = 0;
    uint8_t blocksToCtrl = 0;
    uint8_t managedBlocks = 0;
    uint8_t firstDataBlock = 0;
    uint8_t dataBlocks = 0;
    int32_t saveMode = 0;
    int32_t eraseFlag = 0;

    uint32_t bytesUsed = 0;
    uint32_t ctrlWriteOffset = 0;
    uint32_t writePointer = 0;
    uint8_t spareBlock = 0;
    FS_CTRL_SCAN ctrlScan; // what the mount's first read of the control block found

    std::array<std::unique_ptr<FS_ID>, FS_MAX_IDS> ids;
    std::list<std::unique_ptr<FS_DESC>> descs; // newest first
    int bufferCount = 0;

    std::array<uint8_t, FS_BUFFER_SIZE> crcBuffer{};
    std::array<uint8_t, FS_BUFFER_SIZE> copyBuffer{};

    flash::Device* device = nullptr;
    std::unique_ptr<flash::Device> ownDevice; // the plain image of FS_SetImage
};

// Address mapping.
[[nodiscard]] uint32_t FS_BlockAddress(uint32_t block);
[[nodiscard]] uint32_t FS_BlockOf(uint32_t address);
[[nodiscard]] uint32_t FS_ImagePos(FsState& fs, uint32_t address);
[[nodiscard]] uint32_t FS_GetBlockSize(FsState& fs, uint32_t block);

// Mount.
[[nodiscard]] int FS_InitMemoryStructure(FsState& fs, const FS_INIT_PARAM* param);
[[nodiscard]] int FS_ReadCtrlBlock(FsState& fs, uint32_t block);
[[nodiscard]] int FS_ReadHeaderCtrlData(FsState& fs, uint32_t block, uint32_t* lastRecordSize);
[[nodiscard]] int FS_TakeInfoInFlashForInit(FsState& fs, uint32_t block, uint32_t recordSize);
[[nodiscard]] int FS_InitNoCtrlData(FsState& fs, uint32_t block);

// Flash access, by flash address; each returns the number of bytes moved.
int FS_EraseBlock(FsState& fs, uint32_t block); // always FS_SUCCESS: an erase cannot fail
[[nodiscard]] uint32_t FS_FlashRead(FsState& fs, uint32_t address, uint32_t length, void* destination);
[[nodiscard]] uint32_t FS_FlashWrite(FsState& fs, uint32_t address, uint32_t length, const void* source);

// Files.
[[nodiscard]] int FS_iFileClose(FsState& fs, FS_DESC* desc);
[[nodiscard]] int FS_iFileFlush(FsState& fs, FS_DESC* desc);
[[nodiscard]] int FS_FusionFSH(FsState& fs, FS_DESC* desc);
[[nodiscard]] FS_ID* FS_FindID(FsState& fs, const char* name);
[[nodiscard]] FS_ID* FS_AddNewID(FsState& fs, const char* name);
void FS_RemoveID(FsState& fs, FS_ID* id);
[[nodiscard]] FS_DESC* FS_FindDesc(FsState& fs, const char* name);
[[nodiscard]] FS_DESC* FS_AddNewDesc(FsState& fs, FS_ID* id, const char* mode);
void FS_RemoveDesc(FsState& fs, FS_DESC* desc);
[[nodiscard]] uint32_t FS_FileCrc(FsState& fs, const FS_ID* id);
// The file's size: the sum of its extents, buffered ones included.
[[nodiscard]] uint32_t FS_IdSize(const FS_ID* id);

// Garbage collection and control data.
[[nodiscard]] int FS_GarbageCollect(FsState& fs);
[[nodiscard]] uint32_t FS_GetNextBlockToBeErase(FsState& fs);
[[nodiscard]] uint32_t FS_GetBlockWhichIsInWrite(FsState& fs);
[[nodiscard]] int FS_SaveCtrlData(FsState& fs);
[[nodiscard]] int FS_CalculateSaveAreaSize(FsState& fs, uint32_t* size);
[[nodiscard]] int FS_OrganizeSaveAreaBuffer(FsState& fs, uint8_t* buffer, uint32_t size);
