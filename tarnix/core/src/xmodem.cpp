/*
 * Builds and checks XMODEM blocks in two forms: 128 data bytes with an 8-bit sum, or 1024 data
 * bytes with a CRC-16. A block is the start byte (SOH or STX), the block number, its complement,
 * the data padded with SUB, then the check bytes, making 132 or 1029 bytes.
 */
#include "tarnix/xmodem.h"

#include <cstring>

namespace tarnix {

size_t DataSize(BlockForm form)
{
    return form == BlockForm::Crc1024 ? 1024 : 128;
}

size_t BlockSize(BlockForm form)
{
    return form == BlockForm::Crc1024 ? 1029 : 132;
}

uint16_t Crc16Xmodem(const uint8_t* data, size_t n)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        // CRC-16 with polynomial 0x1021 and start value 0, most significant bit first: each byte
        // goes into the high byte and is shifted out bit by bit.
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

uint8_t Checksum8(const uint8_t* data, size_t n)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum = static_cast<uint8_t>(sum + data[i]);
    return sum;
}

size_t BuildBlock(uint8_t* out, BlockForm form, uint8_t number, const uint8_t* data, size_t k)
{
    const size_t n = DataSize(form);
    // More data than one block holds is cut to the block size; a shorter piece is padded with SUB.
    if (k > n)
        k = n;
    out[0] = form == BlockForm::Crc1024 ? ctl::STX : ctl::SOH;
    out[1] = number;
    // Block 1 gives 254 and block 0 gives 255; the pair always sums to 0xFF, which BlockIsValid
    // checks.
    out[2] = static_cast<uint8_t>(255 - number);
    uint8_t* field = out + 3;
    if (k > 0)
        std::memcpy(field, data, k);
    std::memset(field + k, ctl::SUB, n - k);
    if (form == BlockForm::Crc1024) {
        const uint16_t crc = Crc16Xmodem(field, n);
        // The CRC is stored high byte first.
        field[n] = static_cast<uint8_t>(crc >> 8);
        field[n + 1] = static_cast<uint8_t>(crc & 0xFF);
    } else {
        field[n] = Checksum8(field, n);
    }
    return BlockSize(form);
}

bool BlockIsValid(const uint8_t* block, size_t length, BlockForm form)
{
    const size_t n = DataSize(form);
    if (length != BlockSize(form))
        return false;
    if (block[0] != (form == BlockForm::Crc1024 ? ctl::STX : ctl::SOH))
        return false;
    // Only the number's consistency is checked here, not whether it is the expected one.
    if (static_cast<uint8_t>(block[1] + block[2]) != 0xFF)
        return false;
    const uint8_t* field = block + 3;
    if (form == BlockForm::Crc1024)
        return Crc16Xmodem(field, n) == ((field[n] << 8) | field[n + 1]);
    return Checksum8(field, n) == field[n];
}

} // namespace tarnix
