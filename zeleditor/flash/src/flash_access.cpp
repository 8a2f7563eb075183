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

uint32_t FS_ImagePos(uint32_t address)
{
    return address - FS_BlockAddress(FS_State().ctrlBlock);
}

uint32_t FS_GetBlockSize(uint32_t block)
{
    // Blocks past the image's end have no storage behind them.
    const FsState& s = FS_State();
    if (s.device == nullptr || block >= s.ctrlBlock + s.device->size() / FS_BLOCK_SIZE)
        return 0;
    return FS_BLOCK_SIZE;
}

namespace {

// Whether [address, address + length) lies inside the image.
bool inImage(uint32_t address, uint32_t length)
{
    const FsState& s = FS_State();
    if (s.device == nullptr || address < FS_BlockAddress(s.ctrlBlock))
        return false;
    const uint32_t pos = FS_ImagePos(address);
    return pos <= s.device->size() && length <= s.device->size() - pos;
}

} // namespace

int FS_EraseBlock(uint32_t block)
{
    traceEntry(__func__);
    platform::tracef("\r\n--- erase %d\r\n", static_cast<int>(block));
    if (inImage(FS_BlockAddress(block), FS_BLOCK_SIZE))
        FS_State().device->erase(FS_ImagePos(FS_BlockAddress(block)));
    return FS_SUCCESS;
}

uint32_t FS_FlashRead(uint32_t address, uint32_t length, void* destination)
{
    if (!inImage(address, length))
        return 0;
    return FS_State().device->read(FS_ImagePos(address), static_cast<uint8_t*>(destination), length);
}

uint32_t FS_FlashWrite(uint32_t address, uint32_t length, const void* source)
{
    if (!inImage(address, length))
        return 0;
    return FS_State().device->program(FS_ImagePos(address), static_cast<const uint8_t*>(source), length);
}
