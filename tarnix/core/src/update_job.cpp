/*
 * Runs one firmware update from start to end on whatever thread calls it. It checks the address,
 * loads the image, opens the port and wakes the target, sends the image, then waits for the target
 * to finish writing the flash. Each stage stores its state code before it runs, and end traces the
 * result with that state. A step that fails records its code and detail through fail and returns
 * false. RunUpdateJob then frees the port, image data and file through endFailed. The context's
 * atomic fields are the state that other code reads while the job runs.
 */
#include "tarnix/update_job.h"

#include "job_failure.h"

#include "platform/trace.h"

namespace tarnix {
namespace {

platform::StderrPrompt& stderrPrompt()
{
    // Function-local statics are built once, on first use and thread-safely, and outlive every
    // context that points at them as its default prompt and notice.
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

bool closePort(UpdateJobContext& job)
{
    // Short-circuits, so it is false both when there is no open port and when close itself fails.
    return job.port && job.port->isOpen() && job.port->close();
}

int32_t end(UpdateJobContext& job, int32_t code)
{
    job.resultCode.store(code);
    platform::tracef("RunUpdateJob: result %d in state %d\n", code, job.stateCode.load());
    return code;
}

// A failed step has set the result; releases whatever the job holds.
int32_t endFailed(UpdateJobContext& job)
{
    closePort(job);
    releaseImage(job);
    job.imageFile.close();
    // Passes on the code that fail already stored, so that end traces it with the current state.
    return end(job, job.resultCode.load());
}

void tell(UpdateJobContext& job, const char* text)
{
    job.prompt->ask(text, platform::PromptIcon::None, platform::PromptButtons::Ok);
}

} // namespace

// Always returns false, so a step can end with return fail(...). An empty detail keeps any earlier
// failureDetail and skips the trace.
bool fail(UpdateJobContext& job, int32_t code, const std::string& detail)
{
    job.resultCode.store(code);
    if (!detail.empty()) {
        job.failureDetail = detail;
        platform::tracef("job fails with %d: %s\n", code, detail.c_str());
    }
    return false;
}

UpdateJobContext::UpdateJobContext() : prompt(&stderrPrompt()), notice(&stderrNotice())
{}

void UpdateJobContext::requestCancel()
{
    // The flag is set before the signal is raised, so a step woken by the signal can already read
    // it.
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
}

int32_t RunUpdateJob(UpdateJobContext& job)
{
    // Clears the outputs of an earlier run, since one context serves every run of the program.
    job.resultCode.store(result::Success);
    job.bytesSent.store(0);
    job.failureDetail.clear();
    job.stateCode.store(state::CheckingAddress);
    if (!CheckAddress(job.inputs.addressText)) {
        fail(job, result::AddressError,
             "\"" + job.inputs.addressText + "\" is not 8 hexadecimal digits from bfc00000 to bfe00000");
        return endFailed(job);
    }

    job.stateCode.store(state::CheckingImage);
    if (!OpenImageFile(job, job.inputs.imagePath) || !LoadImage(job))
        return endFailed(job);

    job.stateCode.store(state::Connecting);
    if (!OpenComPort(job, job.inputs.portName) || !WakeTarget(job))
        return endFailed(job);

    // Starts at the whole image, read after LoadImage has succeeded.
    job.bytesRemaining.store(static_cast<int32_t>(job.imageSize.load()));
    const bool sent = SendImage(job);
    // Taken however the transfer ended, so that its figures are true to the end.
    job.transferEndTick.store(job.clock->tick());
    if (!sent)
        return endFailed(job);

    job.stateCode.store(state::Updating);
    // The sent image is not needed during the wait for the target, so its memory is freed first.
    releaseImage(job);
    // Unlike earlier failures, this one is also told to the user through the prompt, and the
    // result code already stored is kept.
    if (!WaitUpdateEnd(job)) {
        closePort(job);
        job.imageFile.close();
        tell(job, kTextUpdateEndFailed);
        return end(job, job.resultCode.load());
    }

    tell(job, kTextFlashWritten);
    job.stateCode.store(state::Finished);
    // The flash is written by now. A failed close of port or file still ends with an I/O error
    // code, with stateCode left at Finished.
    if (!closePort(job)) {
        job.imageFile.close();
        return end(job, result::SerialPortIoError);
    }
    if (!job.imageFile.close())
        return end(job, result::ImageFileIoError);
    job.stateCode.store(state::Idle);
    return end(job, result::Success);
}

} // namespace tarnix
