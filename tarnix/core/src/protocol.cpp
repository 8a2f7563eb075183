#include "tarnix/completion_line.h"
#include "tarnix/update_job.h"

#include "job_failure.h"

#include "platform/port_name.h"
#include "platform/trace.h"
#include "platform/wait_limit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tarnix {
namespace {

constexpr uint32_t kLineBytesPerSecond = 11520; // 115200 baud, 10 bits a byte
constexpr size_t kWakeBurst = 128; // about 11 ms on the line

enum class Answer { Byte, Timeout, PortFailed };

// The target's silence counts from now: it has spoken, or has just been
// asked something.
void listenFromNow(UpdateJobContext& job)
{
    job.silenceStart.store(job.clock->tick());
}

uint32_t silenceMs(UpdateJobContext& job)
{
    return job.clock->tick() - job.silenceStart.load();
}

Answer readAnswer(UpdateJobContext& job, uint8_t& byte)
{
    const int n = job.port->read(&byte, 1);
    if (n == 1) {
        listenFromNow(job);
        return Answer::Byte;
    }
    return n < 0 ? Answer::PortFailed : Answer::Timeout;
}

// The device and, where the port knows it, why it failed.
bool failLostLine(UpdateJobContext& job)
{
    const std::string device = platform::devicePathForPort(job.inputs.portName);
    const std::string reason = job.port->lineFailure();
    return fail(job, result::SerialPortIoError,
                "lost the connection to " + (device.empty() ? job.inputs.portName : device) +
                    (reason.empty() ? std::string() : ": " + reason));
}

enum class Wait { Byte, Cancelled, PortFailed, Quiet };

constexpr uint32_t kNoQuietLimit = UINT32_MAX;

// The next byte from the target; time-outs are waited out until the target
// has been silent for quietMs since job.silenceStart, and cancel is looked
// at before every read.
Wait nextByte(UpdateJobContext& job, uint8_t& byte, uint32_t quietMs = kNoQuietLimit)
{
    for (;;) {
        if (job.cancelRequested.load())
            return Wait::Cancelled;
        const Answer answer = readAnswer(job, byte);
        if (answer == Answer::PortFailed)
            return Wait::PortFailed;
        if (answer == Answer::Byte)
            return Wait::Byte;
        if (quietMs != kNoQuietLimit && silenceMs(job) >= quietMs)
            return Wait::Quiet;
    }
}

bool answerLimitReached(UpdateJobContext& job)
{
    return job.answerLimitMs != 0 && silenceMs(job) >= job.answerLimitMs;
}

// What the target did not answer, for the failure line: "block 3 of 40"; 0 is EOT.
std::string stepName(const UpdateJobContext& job, size_t block)
{
    if (block == 0)
        return "the end of the transfer";
    const size_t n = DataSize(job.form);
    return "block " + std::to_string(block) + " of " + std::to_string((job.imageSize.load() + n - 1) / n);
}

bool failSilent(UpdateJobContext& job, const std::string& step)
{
    return fail(job, result::TransferFail,
                "the signal finder did not answer " + step + " within " + platform::secondsText(job.answerLimitMs) +
                    " s");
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
                return failLostLine(job);
        } else {
            if (job.stateCode.exchange(state::WaitingForTarget) != state::WaitingForTarget)
                listenFromNow(job);
            uint8_t byte = 0;
            const Answer answer = readAnswer(job, byte);
            if (answer == Answer::PortFailed)
                return failLostLine(job);
            if (answer == Answer::Byte && (byte == ctl::AskCrc || byte == ctl::NAK)) {
                startTransfer(job, byte == ctl::AskCrc ? BlockForm::Crc1024 : BlockForm::Checksum128);
                return true;
            }
            if (answerLimitReached(job))
                return failSilent(job, "the request for the image");
        }
        if (job.cancelRequested.load()) {
            platform::tracef("SendImage: cancelled before the target answered\n");
            return fail(job, result::Cancelled);
        }
    }
}

// How long the target may stay silent after n bytes: the limit, and the
// time the line takes to carry them, since it cannot answer before.
uint32_t quietLimitAfter(const UpdateJobContext& job, size_t n)
{
    if (job.answerLimitMs == 0)
        return kNoQuietLimit;
    const uint64_t limit = job.answerLimitMs + uint64_t{n} * 1000 / kLineBytesPerSecond;
    return static_cast<uint32_t>(std::min<uint64_t>(limit, kNoQuietLimit - 1));
}

// Sends until the target accepts: NAK repeats the same bytes, CAN refuses,
// cancel answers with CAN CAN, and so does a target silent for the answer
// limit. There is no retry limit. `block` names the step (0: EOT).
bool sendUntilAccepted(UpdateJobContext& job, const uint8_t* data, size_t n, size_t block)
{
    for (;;) {
        // An answer repeated, or noise, must not pass for this pass's answer.
        job.port->discardInput();
        SendBytes(job, data, n);
        listenFromNow(job);
        for (;;) {
            uint8_t byte = 0;
            const Wait wait = nextByte(job, byte, quietLimitAfter(job, n));
            if (wait == Wait::Cancelled) {
                sendCancel(job);
                return fail(job, result::Cancelled);
            }
            if (wait == Wait::Quiet) {
                sendCancel(job);
                return failSilent(job, stepName(job, block));
            }
            if (wait == Wait::PortFailed)
                return failLostLine(job);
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
    for (size_t block = 1; buildNextBlock(job); ++block) {
        if (!sendUntilAccepted(job, job.packet.data(), job.packetLength, block))
            return false;
    }
    const uint8_t eot = ctl::EOT;
    return sendUntilAccepted(job, &eot, 1, 0);
}

bool WaitUpdateEnd(UpdateJobContext& job)
{
    CompletionLineParser parser;
    listenFromNow(job);
    for (;;) {
        uint8_t byte = 0;
        const Wait wait = nextByte(job, byte, job.completionQuietMs);
        if (wait == Wait::Cancelled)
            return fail(job, result::Cancelled);
        if (wait == Wait::PortFailed)
            return failLostLine(job);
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
