#pragma once
#include "platform/cancel_signal.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/regular_file.h"
#include "tarnix/job_codes.h"
#include "tarnix/notice.h"
#include "tarnix/target_port.h"
#include "tarnix/xmodem.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tarnix {

// What the main dialog captured at START; unchanged while a job runs.
struct JobInputs {
    std::string imagePath;
    std::string addressText = "bfc10000";
    // "COM1".."COM8" (see PortNameForIndex), "COMn" in general, or a device
    // path such as /dev/ttyUSB0 or a simulator's link; COMn maps through
    // platform::devicePathForPort.
    std::string portName = "COM1";
};

// "COM" + (index + 1): the port list's item for a selection index.
std::string PortNameForIndex(int index);

// Texts of the worker's messages, exactly as the user sees them; the first is
// a notice, the others are message boxes the worker waits for.
inline constexpr const char* kText128Modem = "128 modem";
inline constexpr const char* kTextUpdateEndFailed = " could not wait update end !!";
inline constexpr const char* kTextFlashWritten = " Write the flash successfully!!";

// The largest image a signal finder takes. The address check admits the boot
// region from 0xBFC00000, and that segment of the address space ends at
// 0xC0000000: 4 MiB, which no image for the boot loader can exceed. The
// check keeps a wrong file from being read whole into memory.
inline constexpr uint32_t kMaxImageSize = 0xC0000000u - 0xBFC00000u;

// How long the target may stay silent while it writes its flash before the
// job gives up on it: erasing and programming the largest image takes about
// a minute and a half on common NOR flash; twice that is left for slow parts.
inline constexpr uint32_t kCompletionQuietMs = 180000;

// The update job context: one per program, reused by every job. The fields in
// the first group are shared by the worker and the progress dialog without
// locks; the dialog writes only the two requests, the worker everything else.
struct UpdateJobContext {
    // Set by the dialog (cleared by it before it starts a job).
    std::atomic<bool> cancelRequested{false};
    std::atomic<bool> transferRequested{false};
    // The cancel request again, as the descriptor the port's waits block on.
    platform::CancelSignal cancelSignal;
    // Written by the worker, read by the dialog's timer.
    std::atomic<int32_t> stateCode{state::Idle};
    std::atomic<int32_t> resultCode{result::Success};
    std::atomic<uint32_t> imageSize{0};
    std::atomic<int32_t> bytesRemaining{0}; // image bytes not yet cut into blocks
    std::atomic<uint32_t> bytesSent{0}; // image bytes in built blocks, fill not counted
    std::atomic<uint32_t> transferStartTick{0}; // when the target asked for 1024-byte blocks
    std::atomic<uint32_t> transferEndTick{0};
    // The tick the target's silence counts from: its last byte, or the end
    // of what it was last asked.
    std::atomic<uint32_t> silenceStart{0};

    JobInputs inputs;
    // Why the job failed, where it knows more than its result code: the
    // device and reason for a port that does not open, the file's problem.
    // Written by the worker; read once the worker has ended.
    std::string failureDetail;

    // Hooks, set up by the program (or a test) before the first job.
    // prompt: the worker's message boxes; blocks the worker until answered.
    platform::Prompt* prompt; // a platform::StderrPrompt unless replaced
    Notice* notice; // a StderrNotice unless replaced
    uint32_t completionQuietMs = kCompletionQuietMs;
    // How long the target may stay silent when it has been asked for the
    // transfer, or sent a block or EOT, before the job gives up on it;
    // 0 waits until cancel.
    uint32_t answerLimitMs = 0;
    platform::Clock* clock = &platform::SystemClock::instance();
    std::unique_ptr<TargetPort> port; // nullptr: a SerialTargetPort is made on open

    // Worker only.
    std::vector<uint8_t> imageData;
    platform::RegularFile imageFile;
    uint8_t blockNumber = 1;
    BlockForm form = BlockForm::Crc1024;
    std::array<uint8_t, kMaxBlockSize> packet{};
    size_t packetLength = 0;

    UpdateJobContext();
    ~UpdateJobContext();
    // The dialog's CANCEL or Ctrl-C: a wait on the port ends at once. Safe
    // in a signal handler.
    void requestCancel();
    // Before a job starts: no request stands.
    void clearRequests();
    UpdateJobContext(const UpdateJobContext&) = delete;
    UpdateJobContext& operator=(const UpdateJobContext&) = delete;
};

// The job's steps return true when they succeed. A step that fails stores
// the job's result code in resultCode and, where it knows more, why in
// failureDetail, and returns false; the job then ends with that code.

// --- The serial conversation (worker thread) -----------------------------
// portName as in JobInputs::portName. Opens, configures, sets 100 ms time-outs.
// Fails with 3; when the device does not open, failureDetail names it and the
// reason.
bool OpenComPort(UpdateJobContext& job, const std::string& portName);
// The port operations below only answer their caller: false (or -1) when the
// port failed. The steps that call them record the failure.
bool ConfigureComPort(UpdateJobContext& job);
bool SetComTimeouts(UpdateJobContext& job, uint32_t constantMs);
bool SendByte(UpdateJobContext& job, uint8_t byte);
// n, the count so far when a cancel came between writes, or -1 on failure.
int SendBytes(UpdateJobContext& job, const uint8_t* data, size_t n);
bool ReceiveByte(UpdateJobContext& job, uint8_t& byte);
// Fails with 3 when the port refuses its settings, 2 when the time-outs
// after the wake-up bytes do not apply.
bool WakeTarget(UpdateJobContext& job);
// Fails with 1 (cancel), 3 (port) or 7: the target sent CAN, or stayed
// silent for answerLimitMs (failureDetail names the step).
bool SendImage(UpdateJobContext& job);
// Fails with 1 (cancel), 3 (port) or 8: the target reported "Abort", or
// stayed silent for completionQuietMs (failureDetail says so).
bool WaitUpdateEnd(UpdateJobContext& job);

// --- The job ---------------------------------------------------------------
// Exactly 8 hexadecimal digits, value 0xBFC00000..0xBFE00000.
bool CheckAddress(std::string_view text);
// Only a regular file is opened, so that a pipe or a device cannot block the
// job, and it is locked for the job. Fails with 4; failureDetail says what is
// wrong ("not a regular file", "in use by another program", the system's text).
bool OpenImageFile(UpdateJobContext& job, const std::string& path);
// Reads the open file whole into imageData. Fails with 4, and no data, for an
// empty image, one above kMaxImageSize (refused before reading) and one that
// does not read whole.
bool LoadImage(UpdateJobContext& job);
// The whole job on the calling thread; returns (and stores) the result code.
int32_t RunUpdateJob(UpdateJobContext& job);

// Runs RunUpdateJob on its own std::thread. The owner polls running() (for
// instance from a 100 ms timer) and reads exitCode() once it is false.
// Message boxes of the worker go through job.prompt and block only the worker,
// so the owner must keep its event loop running until running() is false.
class UpdateJobThread {
public:
    UpdateJobThread() = default;
    ~UpdateJobThread(); // joins a worker that is still running
    UpdateJobThread(const UpdateJobThread&) = delete;
    UpdateJobThread& operator=(const UpdateJobThread&) = delete;

    // False when a job is still running. Does not clear the job's requests.
    bool start(UpdateJobContext& job);
    bool running() const { return m_running.load(); }
    int32_t exitCode() const { return m_exitCode.load(); }
    // Waits for the worker's end (after running() is false this returns at once).
    void join();

private:
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<int32_t> m_exitCode{0};
};

} // namespace tarnix
