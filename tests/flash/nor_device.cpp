/*
 * Simulates NOR flash over an in-memory image: erase sets a whole block to 0xFF and counts it, and
 * each byte may be programmed only once between erases of its block. Breaking these rules fails
 * the running test through gtest.
 */
#include "nor_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>

NorDevice::NorDevice(std::vector<uint8_t> image) : m_image(std::move(image)), m_programmed(m_image.size())
{
    // Bytes loaded with data count as programmed, so a preset image cannot be written over without
    // an erase.
    for (size_t i = 0; i < m_image.size(); ++i)
        m_programmed[i] = m_image[i] != 0xFF;
}

uint32_t NorDevice::read(uint32_t pos, uint8_t* destination, uint32_t length)
{
    EXPECT_LE(uint64_t(pos) + length, m_image.size()) << "read past the image";
    std::memcpy(destination, m_image.data() + pos, length);
    return length;
}

uint32_t NorDevice::program(uint32_t pos, const uint8_t* source, uint32_t length)
{
    EXPECT_LE(uint64_t(pos) + length, m_image.size()) << "program past the image";
    // -1 means no limit; once the count reaches 0, each program returns 0 without writing.
    if (m_programsLeft == 0)
        return 0;
    if (m_programsLeft > 0)
        --m_programsLeft;
    for (uint32_t i = 0; i < length; ++i) {
        const uint32_t at = pos + i;
        if (m_programmed[at]) {
            ADD_FAILURE() << "byte 0x" << std::hex << at << " programmed twice since its block's erase";
            return i;
        }
        m_programmed[at] = true;
        m_image[at] = source[i];
    }
    return length;
}

void NorDevice::erase(uint32_t blockPos)
{
    EXPECT_EQ(blockPos % FS_BLOCK_SIZE, 0u) << "erase not block aligned";
    EXPECT_LE(uint64_t(blockPos) + FS_BLOCK_SIZE, m_image.size()) << "erase past the image";
    std::fill_n(m_image.begin() + blockPos, FS_BLOCK_SIZE, 0xFF);
    std::fill_n(m_programmed.begin() + blockPos, FS_BLOCK_SIZE, false);
    ++m_erases.at(blockPos / FS_BLOCK_SIZE);
}

int NorDevice::totalErases() const
{
    return std::accumulate(m_erases.begin(), m_erases.end(), 0);
}
