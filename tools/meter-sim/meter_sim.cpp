/*
 * Plays the meter's boot loader over a SimLine. run waits for a burst of ESC bytes and then
 * silence, receives one XMODEM image, writes it out, waits the flash delay, sends the text report,
 * and starts over. receiveImage drives the block loop and hands each SOH or STX header to
 * receiveBlock, which reads the rest of the block, checks it and answers ACK, NAK or CAN. Most
 * answers go through answer, so corruptRate can flip a bit in them; the EOT replies and the CAN
 * pair go to the line directly. read and readByte wrap the line's reads so that bytesHeard counts
 * everything received.
 */
#include "meter_sim.h"

#include <cstdio>
#include <cstring>
#include <fstream>

using namespace tarnix;

namespace {

// Used as the read interval once an ESC has been seen: one read that returns nothing for this long
// ends the wake-up.
constexpr uint32_t kQuietMs = 50; // the sender stopped its ESC stream
constexpr uint32_t kAnswerWaitMs = 1000; // silence before a receiver asks again
// Compared with silentSeconds, which grows by one for each kAnswerWaitMs timeout after the first
// block. The eleventh silent second in a row abandons the transfer.
constexpr int kGiveUpAfter = 10; // silent seconds within a transfer

void log(const char* text)
{
    std::fprintf(stderr, "meter-sim: %s\n", text);
}

} // namespace

MeterSim::MeterSim(SimLine& line, const MeterOptions& options, const platform::CancelSignal& stop)
    : m_line(line), m_options(options), m_stop(stop), m_random(options.seed)
{}

int MeterSim::read(uint8_t* buffer, size_t n, uint32_t intervalMs)
{
    const int got = m_line.read(buffer, n, intervalMs);
    if (got > 0)
        m_bytesHeard += static_cast<uint64_t>(got);
    return got;
}

platform::ReadResult MeterSim::readByte(int waitMs)
{
    const platform::ReadResult r = m_line.readByte(waitMs);
    if (r.gotByte())
        ++m_bytesHeard;
    return r;
}

void MeterSim::run()
{
    // Sessions are served back to back. Only Lost, a failed wake-up or a stop leaves the loop;
    // every other outcome waits for the next ESC burst.
    while (!m_stop.raised()) {
        if (!awaitWakeUp())
            return;
        if (m_options.silent) {
            log("awake, staying silent");
            stayQuiet();
            return;
        }
        switch (receiveImage()) {
        case Session::Finished:
            log(writeOut() ? "image received" : "image received, cannot write the output file");
            if (m_stop.sleepUntil(platform::deadlineAfterMs(m_options.flashDelayMs)))
                report();
            break;
        case Session::Cancelled: log("sender cancelled"); break;
        case Session::Refused: log("transfer refused with CAN"); break;
        case Session::Abandoned: log("sender went quiet, transfer abandoned"); break;
        case Session::Lost: return;
        }
    }
}

void MeterSim::stayQuiet()
{
    uint8_t buffer[256];
    // Discards what arrives until stop is raised or the read returns -1. The 200 ms interval makes
    // sure stop gets checked, and discarded bytes still count in bytesHeard.
    while (!m_stop.raised() && read(buffer, sizeof buffer, 200) >= 0) {}
}

// Waits for ESC bytes, then for the stream to stop: the user has pressed
// "TRANSFER SOFTWARE" on the PC and the DOWN key on the meter.
bool MeterSim::awaitWakeUp()
{
    uint8_t buffer[256];
    bool woken = false;
    while (!m_stop.raised()) {
        // Before waking, the line is polled in 200 ms slices and non-ESC bytes are ignored. After
        // the first ESC, the 50 ms interval turns the first empty read into the end of the stream.
        const int n = read(buffer, sizeof buffer, woken ? kQuietMs : 200);
        if (n < 0)
            return false;
        if (n == 0 && woken)
            return true;
        if (n > 0 && std::memchr(buffer, ctl::ESC, static_cast<size_t>(n)))
            woken = true;
    }
    return false;
}

MeterSim::Session MeterSim::receiveImage()
{
    m_received.clear();
    // Per-session reset: the image buffer and the forced-NAK quota start fresh, so --nak-first
    // applies to each transfer.
    m_naksLeft = m_options.nakFirst;
    // Block numbers start at 1 and wrap as uint8_t, so after block 255 the expected number is 0.
    uint8_t expected = 1;
    uint32_t accepted = 0;
    bool started = false;
    bool eotAnswered = false;
    int silentSeconds = 0;
    sendInvite();
    while (!m_stop.raised()) {
        const platform::ReadResult r = readByte(static_cast<int>(kAnswerWaitMs));
        if (r.status == platform::ReadStatus::Error || r.status == platform::ReadStatus::Cancelled)
            return Session::Lost;
        if (r.status == platform::ReadStatus::Timeout) {
            // Until the first block arrives, each second of silence repeats the invite.
            if (!started) {
                sendInvite();
            } else {
                if (++silentSeconds > kGiveUpAfter)
                    return Session::Abandoned;
                answer(ctl::NAK); // our last answer may have been lost
            }
            continue;
        }
        // Any byte resets the silence count, even noise that the switch ignores.
        silentSeconds = 0;
        switch (r.byte) {
        case ctl::SOH:
        case ctl::STX:
            // Checked on the header after N accepted blocks. With --silent-after 3, three blocks
            // are taken, the fourth header turns the meter quiet, and Lost then makes run return;
            // with 0 it goes quiet at the first header.
            if (m_options.silentAfter >= 0 && accepted == static_cast<uint32_t>(m_options.silentAfter)) {
                std::fprintf(stderr, "meter-sim: silent after %u blocks\n", accepted);
                stayQuiet();
                return Session::Lost;
            }
            started = true;
            if (!receiveBlock(r.byte, expected, accepted))
                return Session::Refused;
            break;
        case ctl::EOT:
            // The first EOT is questioned, as careful receivers do.
            if (!eotAnswered) {
                eotAnswered = true;
                m_line.send(ctl::NAK);
            } else {
                m_line.send(ctl::ACK);
                return Session::Finished;
            }
            break;
        case ctl::CAN: return Session::Cancelled;
        default: break; // the tail of the ESC stream, or noise
        }
    }
    return Session::Lost;
}

// False when the block was refused with CAN.
bool MeterSim::receiveBlock(uint8_t header, uint8_t& expected, uint32_t& accepted)
{
    // The header that was already read goes into slot 0, so the validity check sees the whole
    // block.
    std::array<uint8_t, kMaxBlockSize> block{};
    const size_t size = BlockSize(m_options.form);
    block[0] = header;
    // n falls short on a timeout and is -1 on a line failure; both cases, like a failed check, are
    // answered with NAK.
    const int n = read(block.data() + 1, size - 1, kAnswerWaitMs);
    if (n != static_cast<int>(size - 1) || !BlockIsValid(block.data(), size, m_options.form)) {
        answer(ctl::NAK);
        return true;
    }
    const uint8_t number = block[1];
    // accepted > 0 stops block 0 from passing as a repeat at the start, when expected - 1 is 0.
    // After block 1 is accepted, a second block 1 is answered with ACK and is not stored again.
    if (accepted > 0 && number == static_cast<uint8_t>(expected - 1)) {
        answer(ctl::ACK); // a repeat after our ACK was lost
        return true;
    }
    if (number != expected) {
        answer(ctl::NAK);
        return true;
    }
    // Reached only for the next expected block. With --can-after 2, blocks 1 and 2 are accepted,
    // block 3 gets CAN CAN, and the session ends as Refused.
    if (m_options.canAfter >= 0 && accepted == static_cast<uint32_t>(m_options.canAfter)) {
        const uint8_t cancel[2] = {ctl::CAN, ctl::CAN};
        m_line.send(cancel, sizeof cancel);
        return false;
    }
    // Forced NAKs hit only good, in-order blocks; the sender resends the same number, which then
    // goes through every check again.
    if (m_naksLeft > 0) {
        --m_naksLeft;
        answer(ctl::NAK);
        return true;
    }
    // Skips the header, the number and its complement (3 bytes) and keeps DataSize bytes, which
    // leaves out the check bytes; padding is kept as received.
    m_received.insert(m_received.end(), block.begin() + 3,
                      block.begin() + 3 + static_cast<long>(DataSize(m_options.form)));
    ++expected;
    ++accepted;
    answer(ctl::ACK);
    return true;
}

void MeterSim::answer(uint8_t byte)
{
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    // The generator is drawn from only when corruptRate is above zero; a hit flips exactly one
    // randomly chosen bit.
    if (m_options.corruptRate > 0 && chance(m_random) < m_options.corruptRate)
        byte ^= static_cast<uint8_t>(1u << std::uniform_int_distribution<int>(0, 7)(m_random));
    m_line.send(byte);
}

void MeterSim::sendInvite()
{
    // Sends AskCrc for the CRC form and NAK for the checksum form; since it goes through answer,
    // it can be corrupted too.
    answer(m_options.form == BlockForm::Crc1024 ? ctl::AskCrc : ctl::NAK);
}

void MeterSim::report()
{
    if (m_options.report == MeterOptions::Report::None) {
        log("flash written, reporting nothing");
        return;
    }
    const char* text = "Done\r\n";
    if (m_options.report == MeterOptions::Report::Abort)
        text = "Abort\r\n";
    else if (m_options.report == MeterOptions::Report::Prompt)
        text = "\r\n> ";
    m_line.send(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

bool MeterSim::writeOut() const
{
    // Without --out there is nothing to write, and that counts as success.
    if (m_options.outPath.empty())
        return true;
    std::ofstream out(m_options.outPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(m_received.data()), static_cast<std::streamsize>(m_received.size()));
    // A failed open or write leaves the stream failed, and flush keeps that state, so either shows
    // up as false.
    return static_cast<bool>(out.flush());
}
