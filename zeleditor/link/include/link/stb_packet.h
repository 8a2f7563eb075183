#pragma once
// Record packets: flag, L (bytes that follow L), payload, additive checksum.
// The box sends lower-case flags, the editor upper-case ones.
#include <cstddef>
#include <cstdint>

enum StbByte : uint8_t {
    STB_CALL_UPLOAD = 'R',
    STB_CALL_DOWNLOAD = 'W',
    STB_CONNECTED = 'C',
    STB_ACCEPT = 'N',
    STB_REJECT = 'r',
    STB_END = 'E',
};

constexpr size_t kCountWireSize = 2;
constexpr size_t kSatWireSize = 39;
constexpr size_t kTpWireSize = 28;
constexpr size_t kServWireSize = 29;
// Flag, L, up to 254 payload bytes and the checksum.
constexpr size_t kMaxPacketSize = 257;

// STB_ReceivePacket results besides 'E', 'N' and 'r'.
enum StbReceiveResult : int {
    STB_PACKET_OK = 0,
    STB_PACKET_BAD_SUM = 1,
    STB_PACKET_ABORTED = -1,
    STB_PACKET_TIMEOUT = -2,
};

// Payload size for a record flag of either case; 0 for anything else.
[[nodiscard]] size_t STB_PayloadSize(uint8_t flag);
[[nodiscard]] uint8_t STB_Checksum(const uint8_t* bytes, size_t n);
// Lays out the packet for a record flag; its size, or 0 for another flag.
[[nodiscard]] size_t STB_BuildPacket(uint8_t flag, const uint8_t* payload, uint8_t* packet);

// Receives one packet into buffer (kMaxPacketSize bytes at least).
[[nodiscard]] int STB_ReceivePacket(uint8_t* buffer);

struct StbSendResult {
    enum Status { Accepted, Aborted, Refused };
    Status status = Accepted;
    // The box's answer when it was neither 'N' nor 'r'.
    uint8_t reply = 0;
};
// Sends one 'T', 'S', 'H' or 'P' packet, again after every 'r', until the
// box accepts it with 'N'. Any other answer is Refused: the box may or may
// not have stored the packet, so sending it again could store it twice.
[[nodiscard]] StbSendResult STB_SendPacket(uint8_t flag, const uint8_t* payload);
