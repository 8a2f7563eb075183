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
    for (const FS_EXTENT& extent : id.extents) {
        if (extent.state != FS_EXTENT_IN_FLASH)
            return;
        visit(extent);
    }
}

} // namespace

int FS_CalculateSaveAreaSize(uint32_t* size)
{
    traceEntry(__func__);
    const FsState& s = FS_State();
    uint32_t total = flash::kCtrlMinRecordSize;
    for (const auto& id : s.ids) {
        if (!id)
            continue;
        total += flash::kCtrlFileHeaderSize;
        forEachSavedExtent(*id, [&total](const FS_EXTENT&) { total += flash::kCtrlExtentEntrySize; });
    }
    *size = total;
    return s.saveMode == 0 && total > FS_BLOCK_SIZE ? FS_ERR_CTRL_TOO_LARGE : FS_SUCCESS;
}

int FS_OrganizeSaveAreaBuffer(uint8_t* buffer, uint32_t size)
{
    traceEntry(__func__);
    const FsState& s = FS_State();
    flash::ControlRecord record;
    record.writePointer = s.writePointer;
    record.spareBlock = s.spareBlock;
    for (const auto& id : s.ids) {
        if (!id)
            continue;
        flash::FileEntry file{id->name.data(), id->fileCrc, static_cast<uint32_t>(id->crcValid), {}};
        forEachSavedExtent(*id, [&file](const FS_EXTENT& e) { file.extents.push_back({e.length, e.address}); });
        record.files.push_back(std::move(file));
    }
    if (flash::controlRecordSize(record) != size)
        return FS_ERR_PARAM;
    flash::encodeControlRecord(record, {buffer, size});
    return FS_SUCCESS;
}

int FS_SaveCtrlData()
{
    traceEntry(__func__);
    if (!isMounted())
        return FS_ERR_PARAM;
    uint32_t size = 0;
    if (FS_CalculateSaveAreaSize(&size) == FS_ERR_CTRL_TOO_LARGE)
        return FS_ERR_CTRL_TOO_LARGE;
    std::vector<uint8_t> record(size);
    if (const int organized = FS_OrganizeSaveAreaBuffer(record.data(), size); organized != FS_SUCCESS)
        return organized;
    FsState& s = FS_State();
    if (s.ctrlWriteOffset + size > FS_BLOCK_SIZE) {
        s.ctrlWriteOffset = 0;
        FS_EraseBlock(s.ctrlBlock);
    }
    const uint32_t written = FS_FlashWrite(FS_BlockAddress(s.ctrlBlock) + s.ctrlWriteOffset, size, record.data());
    s.ctrlWriteOffset += size;
    return written == size ? FS_SUCCESS : FS_ERR_SHORT_TRANSFER;
}

int FS_Terminate()
{
    traceEntry(__func__);
    if (!isMounted())
        return FS_ERR_PARAM;
    FsState& s = FS_State();
    int error = FS_SUCCESS;
    while (!s.descs.empty() && error == FS_SUCCESS)
        error = FS_iFileClose(s.descs.front().get());
    if (error == FS_SUCCESS)
        error = FS_SaveCtrlData();
    flash::detail::resetMountState();
    return error != FS_SUCCESS ? error : FS_TERMINATED;
}
