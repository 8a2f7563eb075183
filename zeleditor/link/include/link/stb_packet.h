#pragma once
// Record packets: flag, L (bytes that follow L), payload, additive checksum.
// The box sends lower-case flags, the editor upper-case ones.
#include <cstddef>
#include <cstdint>

struct ComState;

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

// STB_ReceivePacket's results besides 'E', 'N' and 'r'.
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

// How a packet's reception ended, apart from the byte that stood where the
// packet should start.
struct StbReceipt {
    enum class Outcome {
        Packet, // in the buffer (flag at 0, L at 1), its checksum good
        BadSum, // in the buffer, its checksum wrong
        Answer, // 'N' or 'r' stood there
        End, // 'E': the box has sent everything
        Timeout, // no flag, or the rest of the packet, within kComFlagWaitMs
        Aborted, // Cancel, or the line was lost
    };
    Outcome outcome = Outcome::Aborted;
    // The packet's flag, or the answer; 0 for a time-out or an abort.
    uint8_t byte = 0;
};
// Receives one packet into buffer (kMaxPacketSize bytes at least).
[[nodiscard]] StbReceipt STB_Receive(ComState& com, uint8_t* buffer);
// STB_Receive in the wire protocol's codes: STB_PACKET_OK, STB_PACKET_BAD_SUM,
// STB_PACKET_TIMEOUT, STB_PACKET_ABORTED, or the byte 'E', 'N' or 'r'.
[[nodiscard]] int STB_ReceivePacket(ComState& com, uint8_t* buffer);

struct StbSendResult {
    // Silent: the box said nothing for ComState::silenceLimitMs after the packet.
    enum Status { Accepted, Aborted, Refused, Silent };
    Status status = Accepted;
    // The box's answer when it was neither 'N' nor 'r'.
    uint8_t reply = 0;
};
// Sends one 'T', 'S', 'H' or 'P' packet, again after every 'r', until the
// box accepts it with 'N', each byte com.byteGapMs after the one before. Any other answer is Refused: the box may or may
// not have stored the packet, so sending it again could store it twice.
[[nodiscard]] StbSendResult STB_SendPacket(ComState& com, uint8_t flag, const uint8_t* payload);
