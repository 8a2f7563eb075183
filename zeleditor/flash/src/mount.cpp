/*
 * Mounts the file system from the flash image. It checks the parameters, derives the block layout,
 * scans the control block for its run of records, and loads the files of the last record, or
 * starts an empty file system when there is none. FS_Init drives the order:
 * FS_InitMemoryStructure, then FS_ReadCtrlBlock, which uses FS_ReadHeaderCtrlData to find the last
 * record and then calls FS_TakeInfoInFlashForInit or FS_InitNoCtrlData. The scan leaves
 * ctrlWriteOffset and ctrlScan in the state. When the control data is refused, the block is erased
 * and the mount is redone as empty, keeping the refused scan.
 */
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

// Little-endian: the bytes 10 00 00 00 give 16.
uint32_t sizeField(const uint8_t* header)
{
    const uint8_t* p = header + flash::kCtrlSizeOffset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool isDataBlock(const FsState& fs, uint32_t block)
{
    return block >= fs.firstDataBlock && block < uint32_t(fs.firstDataBlock) + fs.dataBlocks;
}

// Whether an extent read from the image is one this data manager could have
// written: inside one data block other than the spare, below the write
// pointer in the block in write.
bool extentIsSound(const FsState& fs, const flash::ExtentEntry& extent, uint32_t blockInWrite)
{
    const uint32_t block = FS_BlockOf(extent.address);
    if (!isDataBlock(fs, block) || block == fs.spareBlock)
        return false;
    // Written as a subtraction so that address plus length cannot wrap: at offset 100 in a block
    // of 4096 bytes, at most 3996 bytes fit.
    const uint32_t offset = extent.address - FS_BlockAddress(block);
    if (extent.length > FS_BLOCK_SIZE - offset)
        return false;
    return block != blockInWrite || extent.address + extent.length <= fs.writePointer;
}

// Checks a decoded record against the mounted geometry; the write pointer
// and spare block are already taken over into the state.
bool recordFitsGeometry(FsState& fs, const flash::ControlRecord& record)
{
    // Capping the file count at FS_MAX_IDS gives each file an ID slot when it is loaded.
    if (!isDataBlock(fs, fs.spareBlock) || record.files.size() > size_t(FS_MAX_IDS))
        return false;
    const uint32_t blockInWrite = FS_GetBlockWhichIsInWrite(fs);
    const uint32_t writeBlockStart = FS_BlockAddress(blockInWrite);
    // The write pointer may sit exactly at the end of the block in write (block full), but not
    // beyond it.
    if (fs.writePointer < writeBlockStart || fs.writePointer > writeBlockStart + FS_BLOCK_SIZE)
        return false;

    std::set<std::string> names;
    std::vector<flash::ExtentEntry> used;
    for (const flash::FileEntry& file : record.files) {
        if (!names.insert(file.name).second)
            return false;
        for (const flash::ExtentEntry& extent : file.extents) {
            if (!extentIsSound(fs, extent, blockInWrite))
                return false;
            // Zero-length extents hold no bytes, so they are left out of the overlap check.
            if (extent.length != 0)
                used.push_back(extent);
        }
    }
    // Sorted by address, two extents overlap only if one runs past the start of the next: 0x100
    // with length 0x20 overlaps 0x110, because 0x120 > 0x110.
    std::sort(used.begin(), used.end(), [](const auto& a, const auto& b) { return a.address < b.address; });
    for (size_t i = 1; i < used.size(); ++i)
        if (used[i - 1].address + used[i - 1].length > used[i].address)
            return false;
    return true;
}

// Bytes after the last record that are not erased would be programmed over
// by the next record: then that record starts a freshly erased block.
void eraseBeforeNextRecordIfTailDirty(FsState& fs)
{
    // Any byte that is not 0xFF, or a short read, between the write offset and the end of the
    // block moves the offset to FS_BLOCK_SIZE.
    const uint32_t base = FS_BlockAddress(fs.ctrlBlock);
    for (uint32_t at = fs.ctrlWriteOffset; at < FS_BLOCK_SIZE;) {
        const uint32_t chunk = std::min(FS_BLOCK_SIZE - at, FS_BUFFER_SIZE);
        const bool erased =
            FS_FlashRead(fs, base + at, chunk, fs.crcBuffer.data()) == chunk &&
            std::all_of(fs.crcBuffer.begin(), fs.crcBuffer.begin() + chunk, [](uint8_t b) { return b == 0xFF; });
        if (!erased) {
            fs.ctrlWriteOffset = FS_BLOCK_SIZE;
            return;
        }
        at += chunk;
    }
}

} // namespace

int FS_Init(FsState& fs, const FS_INIT_PARAM* param)
{
    traceEntry(__func__);
    // managedBlocks of at least 3 leaves at least two data blocks, the spare and the one in write.
    if (param == nullptr || param->blocksToCtrl == 0 || param->managedBlocks < 3 ||
        param->firstBlock + param->blocksToCtrl + param->managedBlocks >= kMaxBlockSum)
        return FS_ERR_PARAM;
    // A second mount would load every file twice; an image is needed to mount.
    if (flash::detail::isMounted(fs) || fs.device == nullptr)
        return FS_ERR_PARAM;
    // Fails when any block in the range has a size other than FS_BLOCK_SIZE.
    if (FS_InitMemoryStructure(fs, param) != FS_SUCCESS) {
        flash::detail::resetMountState(fs);
        return FS_ERR_PARAM;
    }
    // An erase flag of 1 wipes the control block before it is read, so the mount starts empty.
    if (fs.eraseFlag == 1)
        FS_EraseBlock(fs, fs.ctrlBlock);
    if (FS_ReadCtrlBlock(fs, fs.ctrlBlock) == FS_SUCCESS)
        return FS_SUCCESS;
    // The scan of the erased block would hide what the image held.
    const FS_CTRL_SCAN found = fs.ctrlScan;
    // After the erase the read finds no record and goes through FS_InitNoCtrlData; the earlier
    // scan is then put back and marked refused for the mount info.
    FS_EraseBlock(fs, fs.ctrlBlock);
    const int result = FS_ReadCtrlBlock(fs, fs.ctrlBlock);
    fs.ctrlScan = found;
    fs.ctrlScan.refused = true;
    if (result != FS_SUCCESS)
        flash::detail::resetMountState(fs);
    return result;
}

int FS_InitMemoryStructure(FsState& fs, const FS_INIT_PARAM* param)
{
    traceEntry(__func__);
    fs.saveMode = param->saveMode;
    fs.eraseFlag = param->eraseFlag;
    fs.firstBlock = param->firstBlock;
    fs.blocksToCtrl = param->blocksToCtrl;
    fs.managedBlocks = param->managedBlocks;
    // Layout: blocksToCtrl blocks after firstBlock, then the control block, then the data blocks.
    // firstBlock 2, blocksToCtrl 1 and managedBlocks 5 give control block 3 and data blocks 4 to
    // 7.
    fs.ctrlBlock = static_cast<uint8_t>(param->firstBlock + param->blocksToCtrl);
    fs.firstDataBlock = static_cast<uint8_t>(fs.ctrlBlock + 1);
    fs.dataBlocks = static_cast<uint8_t>(param->managedBlocks - 1);
    fs.bytesUsed = 0;
    fs.bufferCount = 0;
    int result = FS_SUCCESS;
    const uint32_t end = uint32_t(fs.firstBlock) + fs.blocksToCtrl + fs.managedBlocks;
    // Checks every block in the range, without stopping at the first mismatch.
    for (uint32_t block = fs.firstBlock; block < end; ++block)
        if (FS_GetBlockSize(fs, block) != FS_BLOCK_SIZE)
            result = FS_ERR_PARAM;
    return result;
}

int FS_ReadCtrlBlock(FsState& fs, uint32_t block)
{
    traceEntry(__func__);
    uint32_t size = 0;
    const int result = FS_ReadHeaderCtrlData(fs, block, &size);
    if (result != FS_SUCCESS)
        return result;
    // A last-record size of 0 means the scan found no record.
    return size != 0 ? FS_TakeInfoInFlashForInit(fs, block, size) : FS_InitNoCtrlData(fs, block);
}

int FS_ReadHeaderCtrlData(FsState& fs, uint32_t block, uint32_t* lastRecordSize)
{
    traceEntry(__func__);
    uint8_t header[flash::kCtrlScanHeaderSize];
    const uint32_t base = FS_BlockAddress(block);
    int result = FS_SUCCESS;
    uint32_t offset = 0;
    FS_CTRL_SCAN scan;
    if (FS_FlashRead(fs, base, sizeof header, header) != sizeof header)
        result = FS_ERR_SHORT_TRANSFER;
    // Records lie back to back from the block start, and each one is accepted by its magic and a
    // plausible size.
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
        // Stops when no full header fits after this record; offset is then where the next record
        // would be written.
        if (offset + sizeof header >= FS_BLOCK_SIZE)
            break;
        if (FS_FlashRead(fs, base + offset, sizeof header, header) != sizeof header)
            result = FS_ERR_SHORT_TRANSFER;
    }
    *lastRecordSize = scan.lastRecordSize;
    // Only a scan of the control block is kept in the state.
    if (block == fs.ctrlBlock) {
        fs.ctrlWriteOffset = offset;
        fs.ctrlScan = scan;
    }
    return result;
}

int FS_TakeInfoInFlashForInit(FsState& fs, uint32_t block, uint32_t recordSize)
{
    traceEntry(__func__);
    // The record read is the last one, ending at ctrlWriteOffset.
    if (block != fs.ctrlBlock || recordSize < flash::kCtrlMinRecordSize || recordSize > fs.ctrlWriteOffset)
        return FS_ERR_CTRL_INVALID;
    std::vector<uint8_t> bytes(recordSize);
    const uint32_t at = FS_BlockAddress(block) + fs.ctrlWriteOffset - recordSize;
    if (FS_FlashRead(fs, at, recordSize, bytes.data()) != recordSize)
        return FS_ERR_CTRL_INVALID;
    const std::optional<flash::ControlRecord> record = flash::decodeControlRecord(bytes);
    if (!record)
        return FS_ERR_CTRL_INVALID;
    // Taken into the state before the check because recordFitsGeometry finds the block in write
    // from them; on refusal FS_Init's empty remount overwrites them.
    fs.writePointer = record->writePointer;
    fs.spareBlock = record->spareBlock;
    if (!recordFitsGeometry(fs, *record))
        return FS_ERR_CTRL_INVALID;

    for (const flash::FileEntry& file : record->files) {
        FS_ID* id = FS_AddNewID(fs, file.name.c_str());
        id->fileCrc = file.fileCrc;
        id->crcValid = static_cast<int32_t>(file.crcValid);
        for (const flash::ExtentEntry& extent : file.extents) {
            id->extents.push_back({extent.length, extent.address, FS_EXTENT_IN_FLASH});
            fs.bytesUsed += extent.length;
        }
    }
    eraseBeforeNextRecordIfTailDirty(fs);
    return FS_SUCCESS;
}

// The empty file system always starts after the control block.
int FS_InitNoCtrlData(FsState& fs, uint32_t /*block*/)
{
    traceEntry(__func__);
    // The first data block is erased and written from its start, and the block after it is the
    // spare. The control offset at the block end means there is no room, so the next record starts
    // a freshly erased block.
    FS_EraseBlock(fs, fs.firstDataBlock);
    fs.writePointer = FS_BlockAddress(fs.firstDataBlock);
    fs.spareBlock = static_cast<uint8_t>(fs.firstDataBlock + 1);
    fs.ctrlWriteOffset = FS_BLOCK_SIZE;
    return FS_SUCCESS;
}
