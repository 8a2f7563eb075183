#include "fs_internal.h"

#include <algorithm>

using flash::detail::isMounted;
using flash::detail::traceEntry;

uint32_t FS_GetBlockWhichIsInWrite()
{
    traceEntry(__func__);
    const FsState& s = FS_State();
    return s.spareBlock == s.firstDataBlock ? s.firstDataBlock + s.dataBlocks - 1u : s.spareBlock - 1u;
}

uint32_t FS_GetNextBlockToBeErase()
{
    traceEntry(__func__);
    const FsState& s = FS_State();
    return s.spareBlock == s.firstDataBlock + s.dataBlocks - 1u ? s.firstDataBlock : s.spareBlock + 1u;
}

namespace {

// Moves one extent to the write pointer through the copy buffer.
bool moveExtent(FS_EXTENT& extent)
{
    FsState& s = FS_State();
    for (uint32_t done = 0; done < extent.length;) {
        const uint32_t chunk = std::min(extent.length - done, FS_BUFFER_SIZE);
        if (FS_FlashRead(extent.address + done, chunk, s.copyBuffer.data()) != chunk ||
            FS_FlashWrite(s.writePointer + done, chunk, s.copyBuffer.data()) != chunk)
            return false;
        done += chunk;
    }
    extent.address = s.writePointer;
    s.writePointer += extent.length;
    return true;
}

// Copies the live extents of one block to the write pointer.
bool moveLiveExtents(uint32_t block)
{
    for (auto& id : FS_State().ids) {
        if (!id)
            continue;
        for (FS_EXTENT& extent : id->extents)
            if (extent.state == FS_EXTENT_IN_FLASH && FS_BlockOf(extent.address) == block && !moveExtent(extent))
                return false;
    }
    return true;
}

} // namespace

int FS_GarbageCollect()
{
    traceEntry(__func__);
    if (!isMounted())
        return FS_ERR_PARAM;
    FsState& s = FS_State();
    for (int pass = 0; FS_BlockOf(s.writePointer) != FS_GetBlockWhichIsInWrite(); ++pass) {
        if (pass == s.dataBlocks)
            return FS_ERR_FLASH_FULL;
        FS_EraseBlock(s.spareBlock);
        const uint32_t oldest = FS_GetNextBlockToBeErase();
        s.writePointer = FS_BlockAddress(s.spareBlock);
        // On a failed copy the oldest block keeps its live data, so it must
        // not become the spare that the next collection erases.
        if (!moveLiveExtents(oldest))
            return FS_ERR_GC_COPY;
        s.spareBlock = static_cast<uint8_t>(oldest);
    }
    return FS_SUCCESS;
}
