#include "fs_internal.h"

#include <algorithm>

using flash::detail::isMounted;
using flash::detail::traceEntry;

uint32_t FS_GetBlockWhichIsInWrite(FsState& fs)
{
    traceEntry(__func__);
    return fs.spareBlock == fs.firstDataBlock ? fs.firstDataBlock + fs.dataBlocks - 1u : fs.spareBlock - 1u;
}

uint32_t FS_GetNextBlockToBeErase(FsState& fs)
{
    traceEntry(__func__);
    return fs.spareBlock == fs.firstDataBlock + fs.dataBlocks - 1u ? fs.firstDataBlock : fs.spareBlock + 1u;
}

namespace {

// Moves one extent to the write pointer through the copy buffer.
bool moveExtent(FsState& fs, FS_EXTENT& extent)
{
    for (uint32_t done = 0; done < extent.length;) {
        const uint32_t chunk = std::min(extent.length - done, FS_BUFFER_SIZE);
        if (FS_FlashRead(fs, extent.address + done, chunk, fs.copyBuffer.data()) != chunk ||
            FS_FlashWrite(fs, fs.writePointer + done, chunk, fs.copyBuffer.data()) != chunk)
            return false;
        done += chunk;
    }
    extent.address = fs.writePointer;
    fs.writePointer += extent.length;
    return true;
}

// Copies the live extents of one block to the write pointer.
bool moveLiveExtents(FsState& fs, uint32_t block)
{
    for (auto& id : fs.ids) {
        if (!id)
            continue;
        for (FS_EXTENT& extent : id->extents)
            if (extent.state == FS_EXTENT_IN_FLASH && FS_BlockOf(extent.address) == block && !moveExtent(fs, extent))
                return false;
    }
    return true;
}

} // namespace

int FS_GarbageCollect(FsState& fs)
{
    traceEntry(__func__);
    if (!isMounted(fs))
        return FS_ERR_PARAM;
    for (int pass = 0; FS_BlockOf(fs.writePointer) != FS_GetBlockWhichIsInWrite(fs); ++pass) {
        if (pass == fs.dataBlocks)
            return FS_ERR_FLASH_FULL;
        FS_EraseBlock(fs, fs.spareBlock);
        const uint32_t oldest = FS_GetNextBlockToBeErase(fs);
        fs.writePointer = FS_BlockAddress(fs.spareBlock);
        // On a failed copy the oldest block keeps its live data, so it must
        // not become the spare that the next collection erases.
        if (!moveLiveExtents(fs, oldest))
            return FS_ERR_GC_COPY;
        fs.spareBlock = static_cast<uint8_t>(oldest);
    }
    return FS_SUCCESS;
}
