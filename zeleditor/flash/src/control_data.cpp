/*
 * Builds the control record from the flashed extents of every registered file and appends it to
 * the control block. FS_CalculateSaveAreaSize counts the bytes, and FS_OrganizeSaveAreaBuffer
 * fills a buffer of exactly that size. FS_SaveCtrlData runs both, in that order, before writing at
 * ctrlWriteOffset. FS_Terminate closes each descriptor, saves, and then unmounts.
 */
#include "fs_internal.h"

#include "flash/control_record.h"

#include <new>
#include <vector>

using flash::detail::isMounted;
using flash::detail::traceEntry;

namespace {

// The extents a control record describes: the leading run already in flash.
template <typename Visit>
void forEachSavedExtent(const FS_ID& id, Visit visit)
{
    // Stops at the first extent that is not in flash, so the chain [flash 100, buffered 50, flash
    // 30] yields only the first extent: flashed extents after a buffered one are left out too.
    for (const FS_EXTENT& extent : id.extents) {
        if (extent.state != FS_EXTENT_IN_FLASH)
            return;
        visit(extent);
    }
}

} // namespace

int FS_CalculateSaveAreaSize(FsState& fs, uint32_t* size)
{
    traceEntry(__func__);
    uint32_t total = flash::kCtrlMinRecordSize;
    for (const auto& id : fs.ids) {
        if (!id)
            continue;
        total += flash::kCtrlFileHeaderSize;
        forEachSavedExtent(*id, [&total](const FS_EXTENT&) { total += flash::kCtrlExtentEntrySize; });
    }
    *size = total;
    // Only saveMode 0 rejects a record larger than one block; in other modes the caller still gets
    // the size together with FS_SUCCESS.
    return fs.saveMode == 0 && total > FS_BLOCK_SIZE ? FS_ERR_CTRL_TOO_LARGE : FS_SUCCESS;
}

int FS_OrganizeSaveAreaBuffer(FsState& fs, uint8_t* buffer, uint32_t size)
{
    traceEntry(__func__);
    flash::ControlRecord record;
    record.writePointer = fs.writePointer;
    record.spareBlock = fs.spareBlock;
    for (const auto& id : fs.ids) {
        if (!id)
            continue;
        flash::FileEntry file{id->name.data(), id->fileCrc, static_cast<uint32_t>(id->crcValid), {}};
        forEachSavedExtent(*id, [&file](const FS_EXTENT& e) { file.extents.push_back({e.length, e.address}); });
        record.files.push_back(std::move(file));
    }
    // Both functions count one header per file plus one entry per saved extent, so a size from
    // FS_CalculateSaveAreaSize always matches; any other size is refused before encoding.
    if (flash::controlRecordSize(record) != size)
        return FS_ERR_PARAM;
    flash::encodeControlRecord(record, {buffer, size});
    return FS_SUCCESS;
}

int FS_SaveCtrlData(FsState& fs)
{
    traceEntry(__func__);
    if (!isMounted(fs))
        return FS_ERR_PARAM;
    uint32_t size = 0;
    if (FS_CalculateSaveAreaSize(fs, &size) == FS_ERR_CTRL_TOO_LARGE)
        return FS_ERR_CTRL_TOO_LARGE;
    std::vector<uint8_t> record(size);
    if (const int organized = FS_OrganizeSaveAreaBuffer(fs, record.data(), size); organized != FS_SUCCESS)
        return organized;
    // A record that would run past the end of the block erases the whole control block and starts
    // again at offset 0.
    if (fs.ctrlWriteOffset + size > FS_BLOCK_SIZE) {
        fs.ctrlWriteOffset = 0;
        FS_EraseBlock(fs, fs.ctrlBlock);
    }
    const uint32_t written = FS_FlashWrite(fs, FS_BlockAddress(fs.ctrlBlock) + fs.ctrlWriteOffset, size, record.data());
    fs.ctrlWriteOffset += size;
    return written == size ? FS_SUCCESS : FS_ERR_SHORT_TRANSFER;
}

int FS_Terminate(FsState& fs)
{
    traceEntry(__func__);
    if (!isMounted(fs))
        return FS_ERR_PARAM;
    int error = FS_SUCCESS;
    while (!fs.descs.empty() && error == FS_SUCCESS)
        error = FS_iFileClose(fs, fs.descs.front().get());
    if (error == FS_SUCCESS)
        error = FS_SaveCtrlData(fs);
    flash::detail::resetMountState(fs);
    return error != FS_SUCCESS ? error : FS_TERMINATED;
}
