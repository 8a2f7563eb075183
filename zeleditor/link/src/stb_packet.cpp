#include "link/stb_packet.h"

#include "link/com_port.h"
#include "platform/pacer.h"

#include <algorithm>
#include <chrono>
#include <cstring>

size_t STB_PayloadSize(uint8_t flag)
{
    switch (flag) {
    case 't':
    case 'T': return kCountWireSize;
    case 's':
    case 'S': return kSatWireSize;
    case 'h':
    case 'H': return kTpWireSize;
    case 'p':
    case 'P': return kServWireSize;
    default: return 0;
    }
}

uint8_t STB_Checksum(const uint8_t* bytes, size_t n)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum = static_cast<uint8_t>(sum + bytes[i]);
    return sum;
}

size_t STB_BuildPacket(uint8_t flag, const uint8_t* payload, uint8_t* packet)
{
    const size_t size = STB_PayloadSize(flag);
    if (size == 0)
        return 0;
    packet[0] = flag;
    packet[1] = static_cast<uint8_t>(size + 1);
    std::memcpy(packet + 2, payload, size);
    packet[size + 2] = STB_Checksum(packet, size + 2);
    return size + 3;
}

namespace {

// Stores what the line has brought already, without waiting; false when
// the transfer ended meanwhile.
bool takeBuffered(ComState& com, uint8_t* payload, size_t len, size_t& stored)
{
    while (stored < len) {
        const platform::ReadResult r = COM_PollByte(com, platform::Deadline{});
        if (!r.gotByte())
            return r.status == platform::ReadStatus::Timeout;
        payload[stored++] = r.byte;
    }
    return true;
}

using Outcome = StbReceipt::Outcome;

// Packet, Timeout or Aborted.
Outcome receivePayload(ComState& com, uint8_t* packet, size_t len)
{
    const uint32_t start = com.clock->tick();
    const platform::Deadline end = COM_WaitEnd(com, start, kComFlagWaitMs);
    uint8_t* payload = packet + 2;
    size_t stored = 0;
    for (bool sleepNext = true;;) {
        const size_t before = stored;
        if (!takeBuffered(com, payload, len, stored))
            return Outcome::Aborted;
        if (stored == len)
            return Outcome::Packet;
        if (com.clock->tick() - start > kComFlagWaitMs)
            return Outcome::Timeout;
        if (sleepNext || stored > before) {
            // The rest cannot come sooner than the line carries it: one sleep
            // for that instead of a wake-up for every byte.
            const uint32_t restUs = static_cast<uint32_t>(len - stored) * com.port.byteTimeUs();
            if (!com.cancel.sleepUntil(std::min(platform::deadlineAfterUs(restUs), end)))
                return Outcome::Aborted;
            sleepNext = false;
            continue;
        }
        // Nothing came meanwhile: a slower sender, or a silent one.
        const platform::ReadResult r = COM_PollByte(com, end);
        if (r.status == platform::ReadStatus::Timeout)
            return Outcome::Timeout;
        if (!r.gotByte())
            return Outcome::Aborted;
        payload[stored++] = r.byte;
        sleepNext = true;
    }
}

// What stood where a packet should start, when it starts none.
StbReceipt receiptForNoPacket(const platform::ReadResult& flag)
{
    if (flag.status == platform::ReadStatus::Timeout) {
        COM_Trace(" -2)))\n");
        return {Outcome::Timeout};
    }
    if (!flag.gotByte()) {
        COM_Trace(" -1)))\n");
        return {Outcome::Aborted};
    }
    if (flag.byte == STB_END) {
        COM_Trace(" END_COMMAND)))\n");
        return {Outcome::End, flag.byte};
    }
    COM_Trace(" default)))\n");
    return {Outcome::Answer, flag.byte};
}

} // namespace

StbReceipt STB_Receive(ComState& com, uint8_t* buffer)
{
    COM_Trace("(((Receive_Packet ");
    const platform::ReadResult flag = COM_AwaitFlag(com);
    COM_Trace(" | ");
    if (!flag.gotByte() || STB_PayloadSize(flag.byte) == 0)
        return receiptForNoPacket(flag);

    uint8_t packet[kMaxPacketSize] = {};
    packet[0] = flag.byte;
    // Any byte is a valid length, 0xFF too.
    const platform::ReadResult len = COM_AwaitByte(com);
    if (!len.gotByte())
        return {len.status == platform::ReadStatus::Timeout ? Outcome::Timeout : Outcome::Aborted};
    packet[1] = len.byte;
    COM_Trace("len(%d) ", len.byte);
    if (const Outcome o = receivePayload(com, packet, len.byte); o != Outcome::Packet)
        return {o};

    const size_t size = size_t{len.byte} + 2;
    const uint8_t sum = STB_Checksum(packet, size - 1);
    const bool good = sum == packet[size - 1];
    std::memcpy(buffer, packet, size);
    COM_Trace("%s sum = %d, 0x%02X ptr is %d--Flag is %c len is 0x%02X )))\n", good ? "OK" : "error", sum, sum,
              static_cast<int>(size), flag.byte, len.byte);
    return {good ? Outcome::Packet : Outcome::BadSum, flag.byte};
}

int STB_ReceivePacket(ComState& com, uint8_t* buffer)
{
    const StbReceipt receipt = STB_Receive(com, buffer);
    switch (receipt.outcome) {
    case Outcome::Packet: return STB_PACKET_OK;
    case Outcome::BadSum: return STB_PACKET_BAD_SUM;
    case Outcome::Timeout: return STB_PACKET_TIMEOUT;
    case Outcome::Aborted: return STB_PACKET_ABORTED;
    case Outcome::Answer:
    case Outcome::End: break;
    }
    return receipt.byte;
}

StbSendResult STB_SendPacket(ComState& com, uint8_t flag, const uint8_t* payload)
{
    if (flag != 'T' && flag != 'S' && flag != 'H' && flag != 'P')
        return {StbSendResult::Accepted};
    uint8_t packet[kMaxPacketSize];
    const size_t size = STB_BuildPacket(flag, payload, packet);
    // The box's last answer came just before: the first gap counts from it.
    platform::Pacer pacer(*com.clock, std::chrono::milliseconds(com.byteGapMs));
    for (;;) {
        // A repeated or noisy answer to an earlier pass would pass for this
        // one's. Never later: once the last byte has gone the answer may be there.
        com.port.purge(true, false);
        for (size_t i = 0; i < size; ++i) {
            pacer.awaitGap();
            // The gap is too short to be worth waking for a Cancel: look at it after.
            if (!COM_Running(com) || COM_WriteByte(com, packet[i]) != 0)
                return {StbSendResult::Aborted};
            pacer.mark();
        }
        // Only an answer, a Cancel or the silence limit ends the wait.
        COM_RestartSilence(com);
        const platform::ReadResult answer = COM_AwaitByte(com);
        if (!COM_Running(com))
            return {StbSendResult::Aborted};
        if (!answer.gotByte())
            return {StbSendResult::Silent};
        pacer.mark();
        if (answer.byte == STB_ACCEPT)
            return {StbSendResult::Accepted};
        if (answer.byte != STB_REJECT)
            return {StbSendResult::Refused, answer.byte};
    }
}
