#include "fs_internal.h"

#include "flash/control_record.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using flash::detail::traceEntry;

namespace {

constexpr int kMaxBlockSum = 37;

bool holdsMagic(const uint8_t* header)
{
    return std::memcmp(header, flash::kCtrlMagic, flash::kCtrlMagicSize) == 0;
}

uint32_t sizeField(const uint8_t* header)
{
    const uint8_t* p = header + flash::kCtrlSizeOffset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool isDataBlock(uint32_t block)
{
    const FsState& s = FS_State();
    return block >= s.firstDataBlock && block < uint32_t(s.firstDataBlock) + s.dataBlocks;
}

// Whether an extent read from the image is one this data manager could have
// written: inside one data block other than the spare, below the write
// pointer in the block in write.
bool extentIsSound(const flash::ExtentEntry& extent, uint32_t blockInWrite)
{
    const FsState& s = FS_State();
    const uint32_t block = FS_BlockOf(extent.address);
    if (!isDataBlock(block) || block == s.spareBlock)
        return false;
    const uint32_t offset = extent.address - FS_BlockAddress(block);
    if (extent.length > FS_BLOCK_SIZE - offset)
        return false;
    return block != blockInWrite || extent.address + extent.length <= s.writePointer;
}

// Checks a decoded record against the mounted geometry; the write pointer
// and spare block are already taken over into the state.
bool recordFitsGeometry(const flash::ControlRecord& record)
{
    const FsState& s = FS_State();
    if (!isDataBlock(s.spareBlock) || record.files.size() > size_t(FS_MAX_IDS))
        return false;
    const uint32_t blockInWrite = FS_GetBlockWhichIsInWrite();
    const uint32_t writeBlockStart = FS_BlockAddress(blockInWrite);
    if (s.writePointer < writeBlockStart || s.writePointer > writeBlockStart + FS_BLOCK_SIZE)
        return false;

    std::set<std::string> names;
    std::vector<flash::ExtentEntry> used;
    for (const flash::FileEntry& file : record.files) {
        if (!names.insert(file.name).second)
            return false;
        for (const flash::ExtentEntry& extent : file.extents) {
            if (!extentIsSound(extent, blockInWrite))
                return false;
            if (extent.length != 0)
                used.push_back(extent);
        }
    }
    std::sort(used.begin(), used.end(), [](const auto& a, const auto& b) { return a.address < b.address; });
    for (size_t i = 1; i < used.size(); ++i)
        if (used[i - 1].address + used[i - 1].length > used[i].address)
            return false;
    return true;
}

// Bytes after the last record that are not erased would be programmed over
// by the next record: then that record starts a freshly erased block.
void eraseBeforeNextRecordIfTailDirty()
{
    FsState& s = FS_State();
    const uint32_t base = FS_BlockAddress(s.ctrlBlock);
    for (uint32_t at = s.ctrlWriteOffset; at < FS_BLOCK_SIZE;) {
        const uint32_t chunk = std::min(FS_BLOCK_SIZE - at, FS_BUFFER_SIZE);
        const bool erased =
            FS_FlashRead(base + at, chunk, s.crcBuffer.data()) == chunk &&
            std::all_of(s.crcBuffer.begin(), s.crcBuffer.begin() + chunk, [](uint8_t b) { return b == 0xFF; });
        if (!erased) {
            s.ctrlWriteOffset = FS_BLOCK_SIZE;
            return;
        }
        at += chunk;
    }
}

} // namespace

int FS_Init(const FS_INIT_PARAM* param)
{
    traceEntry(__func__);
    if (param == nullptr || param->blocksToCtrl == 0 || param->managedBlocks < 3 ||
        param->firstBlock + param->blocksToCtrl + param->managedBlocks >= kMaxBlockSum)
        return FS_ERR_PARAM;
    // A second mount would load every file twice; an image is needed to mount.
    if (flash::detail::isMounted() || FS_State().device == nullptr)
        return FS_ERR_PARAM;
    if (FS_InitMemoryStructure(param) != FS_SUCCESS) {
        flash::detail::resetMountState();
        return FS_ERR_PARAM;
    }
    FsState& s = FS_State();
    if (s.eraseFlag == 1)
        FS_EraseBlock(s.ctrlBlock);
    if (FS_ReadCtrlBlock(s.ctrlBlock) == FS_SUCCESS)
        return FS_SUCCESS;
    // The scan of the erased block would hide what the image held.
    const FS_CTRL_SCAN found = s.ctrlScan;
    FS_EraseBlock(s.ctrlBlock);
    const int result = FS_ReadCtrlBlock(s.ctrlBlock);
    s.ctrlScan = found;
    s.ctrlScan.refused = true;
    if (result != FS_SUCCESS)
        flash::detail::resetMountState();
    return result;
}

int FS_InitMemoryStructure(const FS_INIT_PARAM* param)
{
    traceEntry(__func__);
    FsState& s = FS_State();
    s.saveMode = param->saveMode;
    s.eraseFlag = param->eraseFlag;
    s.firstBlock = param->firstBlock;
    s.blocksToCtrl = param->blocksToCtrl;
    s.managedBlocks = param->managedBlocks;
    s.ctrlBlock = static_cast<uint8_t>(param->firstBlock + param->blocksToCtrl);
    s.firstDataBlock = static_cast<uint8_t>(s.ctrlBlock + 1);
    s.dataBlocks = static_cast<uint8_t>(param->managedBlocks - 1);
    s.bytesUsed = 0;
    s.bufferCount = 0;
    int result = FS_SUCCESS;
    const uint32_t end = uint32_t(s.firstBlock) + s.blocksToCtrl + s.managedBlocks;
    for (uint32_t block = s.firstBlock; block < end; ++block)
        if (FS_GetBlockSize(block) != FS_BLOCK_SIZE)
            result = FS_ERR_PARAM;
    return result;
}

int FS_ReadCtrlBlock(uint32_t block)
{
    traceEntry(__func__);
    uint32_t size = 0;
    const int result = FS_ReadHeaderCtrlData(block, &size);
    if (result != FS_SUCCESS)
        return result;
    return size != 0 ? FS_TakeInfoInFlashForInit(block, size) : FS_InitNoCtrlData(block);
}

int FS_ReadHeaderCtrlData(uint32_t block, uint32_t* lastRecordSize)
{
    traceEntry(__func__);
    uint8_t header[flash::kCtrlScanHeaderSize];
    const uint32_t base = FS_BlockAddress(block);
    int result = FS_SUCCESS;
    uint32_t offset = 0;
    FS_CTRL_SCAN scan;
    if (FS_FlashRead(base, sizeof header, header) != sizeof header)
        result = FS_ERR_SHORT_TRANSFER;
    while (result == FS_SUCCESS && holdsMagic(header)) {
        const uint32_t size = sizeField(header);
        // A size below a minimal record (0 would never advance) or one that
        // runs past the block cannot be a record.
        if (size < flash::kCtrlMinRecordSize || size > FS_BLOCK_SIZE - offset) {
            result = FS_ERR_CTRL_INVALID;
            break;
        }
        ++scan.records;
        scan.lastRecordOffset = offset;
        scan.lastRecordSize = size;
        offset += size;
        if (offset + sizeof header >= FS_BLOCK_SIZE)
            break;
        if (FS_FlashRead(base + offset, sizeof header, header) != sizeof header)
            result = FS_ERR_SHORT_TRANSFER;
    }
    *lastRecordSize = scan.lastRecordSize;
    if (block == FS_State().ctrlBlock) {
        FS_State().ctrlWriteOffset = offset;
        FS_State().ctrlScan = scan;
    }
    return result;
}

int FS_TakeInfoInFlashForInit(uint32_t block, uint32_t recordSize)
{
    traceEntry(__func__);
    FsState& s = FS_State();
    if (block != s.ctrlBlock || recordSize < flash::kCtrlMinRecordSize || recordSize > s.ctrlWriteOffset)
        return FS_ERR_CTRL_INVALID;
    std::vector<uint8_t> bytes(recordSize);
    const uint32_t at = FS_BlockAddress(block) + s.ctrlWriteOffset - recordSize;
    if (FS_FlashRead(at, recordSize, bytes.data()) != recordSize)
        return FS_ERR_CTRL_INVALID;
    const std::optional<flash::ControlRecord> record = flash::decodeControlRecord(bytes);
    if (!record)
        return FS_ERR_CTRL_INVALID;
    s.writePointer = record->writePointer;
    s.spareBlock = record->spareBlock;
    if (!recordFitsGeometry(*record))
        return FS_ERR_CTRL_INVALID;

    for (const flash::FileEntry& file : record->files) {
        FS_ID* id = FS_AddNewID(file.name.c_str());
        id->fileCrc = file.fileCrc;
        id->crcValid = static_cast<int32_t>(file.crcValid);
        for (const flash::ExtentEntry& extent : file.extents) {
            id->extents.push_back({extent.length, extent.address, FS_EXTENT_IN_FLASH});
            s.bytesUsed += extent.length;
        }
    }
    eraseBeforeNextRecordIfTailDirty();
    return FS_SUCCESS;
}

// The empty file system always starts after the control block.
int FS_InitNoCtrlData(uint32_t /*block*/)
{
    traceEntry(__func__);
    FsState& s = FS_State();
    FS_EraseBlock(s.firstDataBlock);
    s.writePointer = FS_BlockAddress(s.firstDataBlock);
    s.spareBlock = static_cast<uint8_t>(s.firstDataBlock + 1);
    s.ctrlWriteOffset = FS_BLOCK_SIZE;
    return FS_SUCCESS;
}
