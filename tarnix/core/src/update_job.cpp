#include "tarnix/update_job.h"

#include "platform/trace.h"

#include <unistd.h>

namespace tarnix {
namespace {

platform::StderrPrompt& stderrPrompt()
{
    static platform::StderrPrompt prompt;
    return prompt;
}

StderrNotice& stderrNotice()
{
    static StderrNotice notice;
    return notice;
}

void releaseImage(UpdateJobContext& job)
{
    job.imageData = {};
}

bool closeImageFile(UpdateJobContext& job)
{
    const int fd = job.imageFd;
    job.imageFd = -1;
    return fd >= 0 && ::close(fd) == 0;
}

bool closePort(UpdateJobContext& job)
{
    return job.port && job.port->isOpen() && job.port->close();
}

int32_t end(UpdateJobContext& job, int32_t code)
{
    job.resultCode.store(code);
    platform::tracef("RunUpdateJob: result %d in state %d\n", code, job.stateCode.load());
    return code;
}

// A failure inside the conversation: its result is already set.
int32_t endAfterPortFailure(UpdateJobContext& job)
{
    closePort(job);
    releaseImage(job);
    closeImageFile(job);
    return end(job, job.resultCode.load());
}

void tell(UpdateJobContext& job, const char* text)
{
    job.prompt->ask(text, platform::PromptIcon::None, platform::PromptButtons::Ok);
}

} // namespace

UpdateJobContext::UpdateJobContext()
    : prompt(&stderrPrompt())
    , notice(&stderrNotice())
{
}

void UpdateJobContext::requestCancel()
{
    cancelRequested.store(true);
    cancelSignal.raise();
}

void UpdateJobContext::clearRequests()
{
    cancelRequested.store(false);
    transferRequested.store(false);
    cancelSignal.clear();
}

UpdateJobContext::~UpdateJobContext()
{
    closePort(*this);
    closeImageFile(*this);
}

int32_t RunUpdateJob(UpdateJobContext& job)
{
    job.resultCode.store(result::Success);
    job.bytesSent.store(0);
    job.failureDetail.clear();
    job.stateCode.store(state::CheckingAddress);
    if (!CheckAddress(job.inputs.addressText)) {
        job.failureDetail = "\"" + job.inputs.addressText + "\" is not 8 hexadecimal digits from bfc00000 to bfe00000";
        return end(job, result::AddressError);
    }

    job.stateCode.store(state::CheckingImage);
    if (!OpenImageFile(job, job.inputs.imagePath))
        return end(job, result::ImageFileInvalid);
    if (!LoadImage(job)) {
        closeImageFile(job);
        return end(job, result::ImageFileInvalid);
    }

    job.stateCode.store(state::Connecting);
    if (!OpenComPort(job, job.inputs.portName)) {
        job.resultCode.store(result::SerialPortIoError);
        return endAfterPortFailure(job);
    }
    if (!WakeTarget(job))
        return endAfterPortFailure(job);

    job.bytesRemaining.store(static_cast<int32_t>(job.imageSize.load()));
    const bool sent = SendImage(job);
    // Taken however the transfer ended, so that its figures are true to the end.
    job.transferEndTick.store(job.clock->tick());
    if (!sent)
        return endAfterPortFailure(job);

    job.stateCode.store(state::Updating);
    releaseImage(job);
    if (!WaitUpdateEnd(job)) {
        closePort(job);
        closeImageFile(job);
        tell(job, kTextUpdateEndFailed);
        return end(job, job.resultCode.load());
    }

    tell(job, kTextFlashWritten);
    job.stateCode.store(state::Finished);
    if (!closePort(job)) {
        closeImageFile(job);
        return end(job, result::SerialPortIoError);
    }
    if (!closeImageFile(job))
        return end(job, result::ImageFileIoError);
    job.stateCode.store(state::Idle);
    return end(job, result::Success);
}

} // namespace tarnix
