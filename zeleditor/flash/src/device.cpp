/*
 * Serves the device from a memory image: read and program copy bytes at the position, replacing
 * what was there, and erase fills one FS_BLOCK_SIZE block with 0xFF.
 */
#include "flash/device.h"

#include "flash/fs.h"

#include <cstring>

namespace flash {

uint32_t BufferDevice::read(uint32_t pos, uint8_t* destination, uint32_t length)
{
    std::memcpy(destination, m_image + pos, length);
    return length;
}

uint32_t BufferDevice::program(uint32_t pos, const uint8_t* source, uint32_t length)
{
    std::memcpy(m_image + pos, source, length);
    return length;
}

void BufferDevice::erase(uint32_t blockPos)
{
    std::memset(m_image + blockPos, 0xFF, FS_BLOCK_SIZE);
}

} // namespace flash
