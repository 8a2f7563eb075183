/*
 * Simulates the set-top box's end of the packet exchange on a SimLine. run() waits for a call
 * byte, answers it with the connected byte, and then either sends the stored packets (upload) or
 * collects incoming ones into m_received (download). When a call of the other kind arrives
 * mid-transfer, takeCall parks it in m_pendingCall and run() serves it next without reading the
 * line; a repeat of the same call restarts the transfer. BoxOptions inject faults such as silence,
 * a stray byte, random garbage, random rejects or a substitute reply. m_random drives both the
 * garbage and the rejects, so one seed repeats one run.
 */
#include "stb_box.h"

#include "link/stb_packet.h"

#include <cctype>
#include <cstdio>

namespace {

// How long the box waits for the editor before it gives a transfer up.
constexpr uint32_t kReplyWaitMs = 2500;
// After the end byte: an editor that missed it asks again within a second.
constexpr uint32_t kEndLingerMs = 1500;
// Between the bytes of one packet (the editor sends one a millisecond).
constexpr uint32_t kByteGapMs = 200;
// A reply the editor may have lost is sent again after this much silence.
constexpr uint32_t kResendReplyMs = 1000;
// In a download, lastReply is resent after each 1000 ms of silence. Values 0 to 4 pass the check,
// so five resends go out, and the sixth silent second gives up after about 6 s in all.
constexpr int kMaxReplyResends = 5;
// Caps the garbage at 4096 bytes, sent in 64-byte bursts, so at most 64 bursts.
constexpr size_t kGarbageBytes = 4096;
constexpr size_t kGarbageBurst = 64;

} // namespace

// The served packets are moved in. m_random mixes options.seed with a fixed constant, so equal
// seeds give equal garbage and reject patterns.
StbBox::StbBox(SimLine& line, const BoxOptions& options, std::vector<WirePacket> served,
               const platform::CancelSignal& stop)
    : m_line(line), m_options(options), m_served(std::move(served)), m_stop(stop), m_random(options.seed ^ 0x5EEDu)
{}

void StbBox::log(const std::string& text) const
{
    std::fprintf(stderr, "stb-sim: %s\n", text.c_str());
}

int StbBox::nextByte(uint32_t waitMs)
{
    // A stop ends the wait as well.
    const platform::ReadResult r = m_line.readByte(static_cast<int>(waitMs));
    // Timeouts and stops both come back as -1, and callers treat either as silence; a real byte is
    // always 0..255.
    return r.gotByte() ? r.byte : -1;
}

int StbBox::run()
{
    int completed = 0;
    while (!m_stop.raised()) {
        // A parked call is served first without touching the line. The 200 ms poll checks the stop
        // at least five times a second.
        const int byte = m_pendingCall >= 0 ? m_pendingCall : nextByte(200);
        // Cleared here so that a parked call is served only once.
        m_pendingCall = -1;
        bool done = false;
        if (byte == STB_CALL_UPLOAD) {
            answerCall();
            done = upload();
        } else if (byte == STB_CALL_DOWNLOAD) {
            answerCall();
            done = download();
        }
        // Only a transfer that returns true is counted; a transfer that was given up just goes
        // back to waiting.
        if (done) {
            ++completed;
            if (m_options.once)
                break;
        }
    }
    return completed;
}

void StbBox::answerCall()
{
    m_stop.sleepUntil(platform::deadlineAfterMs(m_options.replyDelayMs));
    // Calls that queued up meanwhile are one call.
    while (m_line.readByte(0).gotByte()) {}
    m_line.send(STB_CONNECTED);
}

bool StbBox::silentNow(int packets) const
{
    // A negative silentAfter turns this off. With silentAfter 3, counts 0 to 2 pass and 3 goes
    // silent.
    return m_options.silentAfter >= 0 && packets >= m_options.silentAfter;
}

bool StbBox::rejectAnyway()
{
    // A zero rate skips the draw and uses no random number. At 0.25, about one good packet in four
    // is rejected.
    return m_options.rejectRate > 0 && std::uniform_real_distribution<double>(0, 1)(m_random) < m_options.rejectRate;
}

bool StbBox::takeCall(int byte)
{
    if (byte != STB_CALL_UPLOAD && byte != STB_CALL_DOWNLOAD)
        return false;
    // Only one call is kept; a later call overwrites it.
    m_pendingCall = byte;
    return true;
}

void StbBox::sendGarbage()
{
    // A burst for every answer of the editor, so that one who purges the
    // line keeps hearing nonsense.
    size_t sent = 0;
    // The do-while sends at least one burst. After that, any byte from the editor within 2500 ms
    // earns another burst, until 4096 bytes have gone out.
    do {
        WirePacket burst(kGarbageBurst);
        for (uint8_t& byte : burst)
            byte = static_cast<uint8_t>(m_random());
        m_line.send(burst.data(), burst.size());
        sent += burst.size();
    } while (sent < kGarbageBytes && nextByte(kReplyWaitMs) >= 0);
    log("sent " + std::to_string(sent) + " random bytes instead of packets");
}

bool StbBox::upload()
{
    // With noCount, the upload starts at index 1, skipping the packet at index 0.
    size_t next = m_options.noCount ? 1 : 0;
    bool strayed = false;
    while (next < m_served.size()) {
        // The check is made on the index, so with noCount the first packet sent counts as 1.
        if (silentNow(static_cast<int>(next))) {
            log("silent after " + std::to_string(next) + " packets");
            return false;
        }
        if (static_cast<int>(next) == m_options.garbageAfter) {
            sendGarbage();
            return false;
        }
        // strayed is not reset when the upload restarts, so the stray byte goes out at most once
        // per upload() call.
        if (static_cast<int>(next) == m_options.strayAfter && !strayed) {
            strayed = true;
            m_line.send(static_cast<uint8_t>(m_options.strayByte));
        }
        const WirePacket& packet = m_served[next];
        m_line.send(packet.data(), packet.size());
        int reply = -1;
        // Any other byte is skipped, and each one starts a new 2500 ms wait.
        do
            reply = nextByte(kReplyWaitMs);
        while (reply >= 0 && reply != STB_ACCEPT && reply != STB_REJECT && reply != STB_CALL_UPLOAD &&
               reply != STB_CALL_DOWNLOAD);
        if (reply < 0) {
            log("no answer, upload given up");
            return false;
        }
        // A reject leaves next unchanged, so the same packet is sent again.
        if (reply == STB_ACCEPT) {
            ++next;
        } else if (reply == STB_CALL_UPLOAD) {
            // The editor called again, so the box answers the call and restarts from the first
            // packet.
            answerCall();
            next = m_options.noCount ? 1 : 0;
        } else if (reply == STB_CALL_DOWNLOAD) {
            takeCall(reply);
            log("upload given up for a download call");
            return false;
        }
    }
    m_line.send(STB_END);
    // An editor that missed the end asks again; its next call ends the wait.
    for (int reply = nextByte(kEndLingerMs); reply >= 0 && !takeCall(reply); reply = nextByte(kEndLingerMs))
        if (reply == STB_REJECT)
            m_line.send(STB_END);
    log("upload sent " + std::to_string(m_served.size()) + " packets");
    return true;
}

bool StbBox::readPacket(uint8_t flag, WirePacket& packet)
{
    // The packet is laid out as flag, length byte, then length more bytes. With a length of 4, the
    // packet is 6 bytes long.
    packet.assign(1, flag);
    // A gap of more than 200 ms before any byte ends the read with false, leaving a partial
    // packet.
    const int len = nextByte(kByteGapMs);
    if (len < 0)
        return false;
    packet.push_back(static_cast<uint8_t>(len));
    for (int i = 0; i < len; ++i) {
        const int byte = nextByte(kByteGapMs);
        if (byte < 0)
            return false;
        packet.push_back(static_cast<uint8_t>(byte));
    }
    return true;
}

bool StbBox::packetIsGood(const WirePacket& packet) const
{
    // The packet must be flag, length, payload and checksum. For a payload of 8, that means 11
    // bytes with a length byte of 9, and the checksum over the first 10 bytes must equal the last
    // byte.
    const size_t payload = STB_PayloadSize(packet[0]);
    return packet.size() == payload + 3 && packet[1] == payload + 1 &&
           STB_Checksum(packet.data(), packet.size() - 1) == packet.back();
}

bool StbBox::download()
{
    // Each download starts empty.
    m_received.clear();
    int packets = 0;
    int lastReply = -1;
    int resends = 0;
    WirePacket packet;
    while (!m_stop.raised()) {
        const int byte = nextByte(kResendReplyMs);
        if (byte < 0) {
            // Silence before the first packet, when there is no reply to resend, gives up at the
            // first timeout.
            if (lastReply < 0 || resends++ >= kMaxReplyResends) {
                log("download given up");
                return false;
            }
            m_line.send(static_cast<uint8_t>(lastReply));
            continue;
        }
        // Any byte from the editor resets the resend count.
        resends = 0;
        // A repeated download call answers again and throws away what was collected.
        if (byte == STB_CALL_DOWNLOAD) {
            answerCall();
            m_received.clear();
            packets = 0;
            continue;
        }
        if (byte == STB_END)
            break;
        if (byte == STB_CALL_UPLOAD) {
            takeCall(byte);
            log("download given up for an upload call");
            return false;
        }
        // Bytes that are not a known flag, or are lower case, are skipped without a reply and
        // start no read.
        if (STB_PayloadSize(static_cast<uint8_t>(byte)) == 0 || byte != std::toupper(byte))
            continue;
        const bool good = readPacket(static_cast<uint8_t>(byte), packet) && packetIsGood(packet);
        // Silence is checked only on a good packet. With silentAfter N, N packets are accepted and
        // the next good one gets no answer.
        if (good && silentNow(packets)) {
            log("silent after " + std::to_string(packets) + " packets");
            return false;
        }
        // A rejected packet is not stored and does not raise the count.
        if (!good || rejectAnyway()) {
            lastReply = STB_REJECT;
        } else {
            m_received.take(packet.data());
            ++packets;
            // replyWith changes only the byte sent back; the packet is still stored and counted.
            lastReply = m_options.replyWith >= 0 ? m_options.replyWith : STB_ACCEPT;
        }
        m_line.send(static_cast<uint8_t>(lastReply));
    }
    // After a stop, the box leaves without calling finish and counts nothing.
    if (m_stop.raised())
        return false;
    std::string error;
    // A failed finish is logged, and the transfer is not counted.
    if (!m_received.finish(m_options.receivePath, error)) {
        log(error);
        return false;
    }
    log("download received " + m_received.summary() +
        (m_options.receivePath.empty() ? "" : " into " + m_options.receivePath));
    return true;
}
