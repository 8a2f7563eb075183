/*
 * Maps flash addresses to positions in the device image, which begins at the control block's
 * address. Any read or write not wholly inside the image is refused by returning 0 bytes moved.
 */
#include "fs_internal.h"

#include "flash/device.h"

using flash::detail::traceEntry;

uint32_t FS_BlockAddress(uint32_t block)
{
    return block * FS_BLOCK_SIZE;
}

uint32_t FS_BlockOf(uint32_t address)
{
    return address >> 16;
}

uint32_t FS_ImagePos(FsState& fs, uint32_t address)
{
    return address - FS_BlockAddress(fs.ctrlBlock);
}

uint32_t FS_GetBlockSize(FsState& fs, uint32_t block)
{
    // Blocks past the image's end have no storage behind them.
    if (fs.device == nullptr || block >= fs.ctrlBlock + fs.device->size() / FS_BLOCK_SIZE)
        return 0;
    return FS_BLOCK_SIZE;
}

namespace {

// Whether [address, address + length) lies inside the image.
bool inImage(FsState& fs, uint32_t address, uint32_t length)
{
    // Addresses below the control block would wrap in FS_ImagePos, so they are refused first.
    if (fs.device == nullptr || address < FS_BlockAddress(fs.ctrlBlock))
        return false;
    const uint32_t pos = FS_ImagePos(fs, address);
    // Comparing length with the room left avoids overflowing pos + length: a 0x20000-byte image
    // rejects pos 0x1FFF0 with length 0x20.
    return pos <= fs.device->size() && length <= fs.device->size() - pos;
}

} // namespace

int FS_EraseBlock(FsState& fs, uint32_t block)
{
    traceEntry(__func__);
    platform::tracef("\r\n--- erase %d\r\n", static_cast<int>(block));
    // An erase outside the image does nothing but still returns FS_SUCCESS.
    if (inImage(fs, FS_BlockAddress(block), FS_BLOCK_SIZE))
        fs.device->erase(FS_ImagePos(fs, FS_BlockAddress(block)));
    return FS_SUCCESS;
}

uint32_t FS_FlashRead(FsState& fs, uint32_t address, uint32_t length, void* destination)
{
    if (!inImage(fs, address, length))
        return 0;
    return fs.device->read(FS_ImagePos(fs, address), static_cast<uint8_t*>(destination), length);
}

uint32_t FS_FlashWrite(FsState& fs, uint32_t address, uint32_t length, const void* source)
{
    if (!inImage(fs, address, length))
        return 0;
    return fs.device->program(FS_ImagePos(fs, address), static_cast<const uint8_t*>(source), length);
}
