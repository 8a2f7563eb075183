#include "link/stb_packet.h"

#include "link/com_port.h"

#include <cstring>

size_t STB_PayloadSize(uint8_t flag)
{
    switch (flag) {
    case 't': case 'T': return kCountWireSize;
    case 's': case 'S': return kSatWireSize;
    case 'h': case 'H': return kTpWireSize;
    case 'p': case 'P': return kServWireSize;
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

// 10 bits a byte at 115200 baud.
constexpr uint32_t kLineByteUs = 87;

int receivePayload(uint8_t* packet, size_t len)
{
    platform::Clock& clock = *comState().clock;
    const uint32_t start = clock.tick();
    bool waitedOutLineTime = false;
    size_t stored = 0;
    while (stored < len) {
        platform::ReadResult r = COM_PollByte(0);
        if (r.status == platform::ReadStatus::Timeout) {
            const uint32_t restUs = static_cast<uint32_t>(len - stored) * kLineByteUs;
            if (!waitedOutLineTime) {
                // The rest cannot come sooner than the line carries it: one
                // sleep for that instead of a wake-up for every byte.
                waitedOutLineTime = true;
                clock.sleepUs(restUs);
                continue;
            }
            // A slower sender: sleep while the rest needs a millisecond of
            // line time, nearer the end wait in poll so the end is seen at once.
            if (restUs >= 1000)
                clock.sleep(1);
            else
                r = COM_PollByte(kComPollWaitMs);
        }
        if (r.status == platform::ReadStatus::Error)
            return STB_PACKET_ABORTED;
        if (r.gotByte())
            packet[2 + stored++] = r.byte;
        if (clock.tick() - start > kComFlagWaitMs)
            return STB_PACKET_TIMEOUT;
    }
    return STB_PACKET_OK;
}

} // namespace

int STB_ReceivePacket(uint8_t* buffer)
{
    COM_Trace("(((Receive_Packet ");
    const int flag = COM_WaitForFlag();
    COM_Trace(" | ");
    switch (flag) {
    case STB_END:
        COM_Trace(" END_COMMAND)))\n");
        return STB_END;
    case kComAborted:
        COM_Trace(" -1)))\n");
        return STB_PACKET_ABORTED;
    case kComTimeout:
        COM_Trace(" -2)))\n");
        return STB_PACKET_TIMEOUT;
    case STB_ACCEPT:
    case STB_REJECT:
        COM_Trace(" default)))\n");
        return flag;
    default:
        break;
    }

    uint8_t packet[kMaxPacketSize] = {};
    packet[0] = static_cast<uint8_t>(flag);
    const int len = COM_ReadByte();
    // 0xFF is a valid length: only the flag tells an abort.
    if (!COM_Running())
        return STB_PACKET_ABORTED;
    packet[1] = static_cast<uint8_t>(len);
    COM_Trace("len(%d) ", len);
    if (const int r = receivePayload(packet, static_cast<size_t>(len)); r != STB_PACKET_OK)
        return r;

    const size_t size = static_cast<size_t>(len) + 2;
    const uint8_t sum = STB_Checksum(packet, size - 1);
    const bool good = sum == packet[size - 1];
    std::memcpy(buffer, packet, size);
    COM_Trace("%s sum = %d, 0x%02X ptr is %d--Flag is %c len is 0x%02X )))\n", good ? "OK" : "error",
              sum, sum, static_cast<int>(size), flag, len);
    return good ? STB_PACKET_OK : STB_PACKET_BAD_SUM;
}

namespace {

// Waits without time-out for the box's answer; -1 on an abort.
int waitForAnswer()
{
    while (COM_Running()) {
        const platform::ReadResult r = COM_PollByte(kComPollWaitMs);
        if (r.gotByte())
            return r.byte;
        COM_PumpMessages();
    }
    return -1;
}

} // namespace

StbSendResult STB_SendPacket(uint8_t flag, const uint8_t* payload)
{
    if (flag != 'T' && flag != 'S' && flag != 'H' && flag != 'P')
        return {StbSendResult::Accepted};
    uint8_t packet[kMaxPacketSize];
    const size_t size = STB_BuildPacket(flag, payload, packet);
    platform::Clock& clock = *comState().clock;
    for (;;) {
        for (size_t i = 0; i < size; ++i) {
            clock.sleep(1);
            if (COM_WriteByte(packet[i]) != 0)
                return {StbSendResult::Aborted};
        }
        const int answer = waitForAnswer();
        if (answer < 0)
            return {StbSendResult::Aborted};
        if (answer == STB_ACCEPT)
            return {StbSendResult::Accepted};
        if (answer != STB_REJECT)
            return {StbSendResult::Refused, static_cast<uint8_t>(answer)};
    }
}
