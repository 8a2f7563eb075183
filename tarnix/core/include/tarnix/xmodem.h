#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace tarnix {

namespace ctl {
inline constexpr uint8_t SOH = 0x01;
inline constexpr uint8_t STX = 0x02;
inline constexpr uint8_t EOT = 0x04;
inline constexpr uint8_t ACK = 0x06;
inline constexpr uint8_t LF = 0x0A;
inline constexpr uint8_t CR = 0x0D;
inline constexpr uint8_t NAK = 0x15;
inline constexpr uint8_t CAN = 0x18;
inline constexpr uint8_t SUB = 0x1A;
inline constexpr uint8_t ESC = 0x1B;
inline constexpr uint8_t Prompt = 0x3E; // '>'
inline constexpr uint8_t AskCrc = 0x43; // 'C'
} // namespace ctl

// The two forms of a transfer, fixed by the target's first answer.
enum class BlockForm {
    Checksum128, // SOH, 128 data bytes, additive checksum: 132 bytes
    Crc1024, // STX, 1024 data bytes, CRC-16 high byte first: 1029 bytes
};

inline constexpr size_t kMaxBlockSize = 1029;

size_t DataSize(BlockForm form);
size_t BlockSize(BlockForm form);

// CRC-16/XMODEM: polynomial 0x1021, initial 0, no reflection, no final XOR.
uint16_t Crc16Xmodem(const uint8_t* data, size_t n);
// Sum of the bytes modulo 256.
uint8_t Checksum8(const uint8_t* data, size_t n);

// Lays one block into `out` (at least BlockSize(form) bytes): header, number,
// its complement, the k <= DataSize(form) image bytes, 0x1A fill, check field.
// Returns the block's length.
size_t BuildBlock(uint8_t* out, BlockForm form, uint8_t number, const uint8_t* data, size_t k);

// Checks a received block as a target does: header of the form, number and
// complement, check field. Used by the simulator and tests.
bool BlockIsValid(const uint8_t* block, size_t length, BlockForm form);

} // namespace tarnix
