#include "tarnix/completion_line.h"
#include "tarnix/update_job.h"

#include "job_failure.h"

#include "platform/trace.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tarnix {
namespace {

constexpr uint32_t kLineBytesPerSecond = 11520; // 115200 baud, 10 bits a byte
constexpr size_t kWakeBurst = 128; // about 11 ms on the line

enum class Answer { Byte, Timeout, PortFailed };

Answer readAnswer(UpdateJobContext& job, uint8_t& byte)
{
    const int n = job.port->read(&byte, 1);
    if (n == 1)
        return Answer::Byte;
    return n < 0 ? Answer::PortFailed : Answer::Timeout;
}

enum class Wait { Byte, Cancelled, PortFailed, Quiet };

constexpr uint32_t kNoQuietLimit = UINT32_MAX;

// The next byte from the target; time-outs are waited out until the target
// has been silent for quietMs, and cancel is looked at before every read.
Wait nextByte(UpdateJobContext& job, uint8_t& byte, uint32_t quietMs = kNoQuietLimit)
{
    const uint32_t start = job.clock->tick();
    for (;;) {
        if (job.cancelRequested.load())
            return Wait::Cancelled;
        const Answer answer = readAnswer(job, byte);
        if (answer == Answer::PortFailed)
            return Wait::PortFailed;
        if (answer == Answer::Byte)
            return Wait::Byte;
        if (quietMs != kNoQuietLimit && job.clock->tick() - start >= quietMs)
            return Wait::Quiet;
    }
}

void sendCancel(UpdateJobContext& job)
{
    const uint8_t cancel[2] = {ctl::CAN, ctl::CAN};
    SendBytes(job, cancel, sizeof cancel);
}

// Keeps the ESC stream continuous on the line without queueing seconds of it
// in the driver: at most two bursts ahead of what the line has carried.
class WakeStream {
public:
    explicit WakeStream(platform::Clock& clock) : m_clock(clock), m_start(clock.tick()) { m_burst.fill(ctl::ESC); }

    bool sendBurst(UpdateJobContext& job)
    {
        if (SendBytes(job, m_burst.data(), m_burst.size()) < 0)
            return false;
        m_sent += m_burst.size();
        const uint64_t lineMs = m_sent * 1000 / kLineBytesPerSecond;
        const uint64_t elapsed = m_clock.tick() - m_start;
        const uint64_t burstMs = kWakeBurst * 1000 / kLineBytesPerSecond;
        // A Cancel ends the sleep; the caller looks at it next.
        if (lineMs > elapsed + 2 * burstMs)
            m_clock.sleep(static_cast<uint32_t>(lineMs - elapsed - burstMs), job.cancelSignal);
        return true;
    }

private:
    platform::Clock& m_clock;
    uint32_t m_start;
    uint64_t m_sent = 0;
    std::array<uint8_t, kWakeBurst> m_burst{};
};

// Both forms show their progress alike. The 128-byte form is only told: the
// target is waiting for the first block.
void startTransfer(UpdateJobContext& job, BlockForm form)
{
    job.form = form;
    job.stateCode.store(state::Transferring);
    job.transferStartTick.store(job.clock->tick());
    platform::tracef("SendImage: target asks for %zu-byte blocks\n", DataSize(form));
    if (form == BlockForm::Checksum128)
        job.notice->show(kText128Modem);
}

// ESC stream until the user asks for the transfer, then the target's first
// answer, which fixes the form. Cancel here sends nothing.
bool awaitFirstAnswer(UpdateJobContext& job)
{
    WakeStream wake(*job.clock);
    for (;;) {
        if (!job.transferRequested.load()) {
            if (!wake.sendBurst(job))
                return fail(job, result::SerialPortIoError);
        } else {
            job.stateCode.store(state::WaitingForTarget);
            uint8_t byte = 0;
            const Answer answer = readAnswer(job, byte);
            if (answer == Answer::PortFailed)
                return fail(job, result::SerialPortIoError);
            if (answer == Answer::Byte && (byte == ctl::AskCrc || byte == ctl::NAK)) {
                startTransfer(job, byte == ctl::AskCrc ? BlockForm::Crc1024 : BlockForm::Checksum128);
                return true;
            }
        }
        if (job.cancelRequested.load()) {
            platform::tracef("SendImage: cancelled before the target answered\n");
            return fail(job, result::Cancelled);
        }
    }
}

// Sends until the target accepts: NAK repeats the same bytes, CAN refuses,
// cancel answers with CAN CAN. There is no retry limit.
bool sendUntilAccepted(UpdateJobContext& job, const uint8_t* data, size_t n)
{
    for (;;) {
        // An answer repeated, or noise, must not pass for this pass's answer.
        job.port->discardInput();
        SendBytes(job, data, n);
        for (;;) {
            uint8_t byte = 0;
            const Wait wait = nextByte(job, byte);
            if (wait == Wait::Cancelled) {
                sendCancel(job);
                return fail(job, result::Cancelled);
            }
            if (wait == Wait::PortFailed)
                return fail(job, result::SerialPortIoError);
            if (byte == ctl::ACK)
                return true;
            if (byte == ctl::CAN) {
                platform::tracef("SendImage: target cancelled\n");
                return fail(job, result::TransferFail);
            }
            if (byte == ctl::NAK) {
                platform::tracef("SendImage: NAK, sending %zu bytes again\n", n);
                break;
            }
        }
    }
}

// Cuts the next block into the packet buffer; false when the image is used up.
bool buildNextBlock(UpdateJobContext& job)
{
    const size_t n = DataSize(job.form);
    const int32_t remaining = job.bytesRemaining.load();
    const size_t k = std::min(static_cast<size_t>(std::max<int32_t>(remaining, 0)), n);
    if (k == 0)
        return false;
    const size_t offset = job.imageSize.load() - static_cast<uint32_t>(remaining);
    job.bytesRemaining.store(remaining - static_cast<int32_t>(k));
    job.packetLength = BuildBlock(job.packet.data(), job.form, job.blockNumber, job.imageData.data() + offset, k);
    job.blockNumber = static_cast<uint8_t>(job.blockNumber + 1);
    job.bytesSent.fetch_add(static_cast<uint32_t>(k));
    return true;
}

} // namespace

bool WakeTarget(UpdateJobContext& job)
{
    if (!SetComTimeouts(job, 10) || !ConfigureComPort(job))
        return fail(job, result::SerialPortIoError);
    const uint8_t lineEnd[2] = {ctl::CR, ctl::LF};
    SendByte(job, ctl::ESC);
    SendBytes(job, lineEnd, sizeof lineEnd);
    if (!SetComTimeouts(job, 100))
        return fail(job, result::ImageFileIoError);
    return true;
}

bool SendImage(UpdateJobContext& job)
{
    if (!SetComTimeouts(job, 100))
        return fail(job, result::SerialPortIoError);
    job.blockNumber = 1;
    job.stateCode.store(state::WakeUpStream);
    if (!awaitFirstAnswer(job))
        return false;
    while (buildNextBlock(job)) {
        if (!sendUntilAccepted(job, job.packet.data(), job.packetLength))
            return false;
    }
    const uint8_t eot = ctl::EOT;
    return sendUntilAccepted(job, &eot, 1);
}

bool WaitUpdateEnd(UpdateJobContext& job)
{
    CompletionLineParser parser;
    for (;;) {
        uint8_t byte = 0;
        const Wait wait = nextByte(job, byte, job.completionQuietMs);
        if (wait == Wait::Cancelled)
            return fail(job, result::Cancelled);
        if (wait == Wait::PortFailed)
            return fail(job, result::SerialPortIoError);
        if (wait == Wait::Quiet)
            return fail(job, result::UpdateFail,
                        "the signal finder said nothing for " + std::to_string(job.completionQuietMs / 1000) + " s");
        switch (parser.feed(byte)) {
        case CompletionLineParser::Outcome::Done: return true;
        case CompletionLineParser::Outcome::Abort:
            platform::tracef("WaitUpdateEnd: target reports Abort\n");
            return fail(job, result::UpdateFail);
        case CompletionLineParser::Outcome::Pending: break;
        }
    }
}

} // namespace tarnix
