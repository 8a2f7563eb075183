#pragma once
// The editor's serial layer: the context of one transfer (its port, the abort
// flag the transfer dialog clears, its limits and hooks), the waits the
// transfer protocol is built from, and the end of a transfer. Whoever starts
// a transfer owns its ComState and passes it to every call. Inside, a wait for a byte ends in a platform::ReadResult: the
// byte, or how the wait ended without one. The COM_ functions the transfer
// protocol names keep its codes: waits return 0 / 1 (time-out) / -1
// (aborted); single-byte waits 254 for a time-out and 255 for an abort.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "link/stb_notify.h"
#include "platform/cancel_signal.h"
#include "platform/clock.h"
#include "platform/port_name.h"
#include "platform/prompt.h"
#include "platform/serial_port.h"

constexpr int kComTimeout = 254;
constexpr int kComAborted = 255;
constexpr uint32_t kComFlagWaitMs = 1000;
// The drain takes at most this many bytes' line time, as many as its polls
// could take bytes, and ends once the line has been quiet for one byte.
constexpr uint32_t kComDrainBytes = 1000;
constexpr uint32_t kComDrainQuietBytes = 1;
// What the box needs between the bytes of a packet it is sent.
constexpr uint32_t kComByteGapMs = 1;

struct ComState {
    platform::SerialPort port;
    std::string deviceName;
    // Why the last COM_Open failed.
    platform::Message openFailure;
    // Non-zero while a transfer runs.
    std::atomic<int> transferRunning{0};
    // Cancel's request, apart from transferRunning so that it holds even
    // before the worker has started; cleared when a port is opened.
    std::atomic<bool> abortRequested{false};
    // The same request as a descriptor, so that a wait blocked on the port
    // ends at once.
    platform::CancelSignal cancel;
    // The call gives up after this long without an answer; 0 calls until Cancel.
    uint32_t callLimitMs = 0;
    // Once the box has answered the call, the transfer gives up when it has
    // been silent this long; 0 waits until Cancel.
    uint32_t silenceLimitMs = 0;
    // Set when the box answers the call, cleared when the transfer ends.
    std::atomic<bool> connected{false};
    // The tick the box's silence counts from: its last byte, or the end of
    // what it was last sent.
    std::atomic<uint32_t> silenceStart{0};
    // Set when the device failed (unplugged adapter, hang-up): waits then end
    // like an abort, and the transfer reports the lost line instead of a Cancel.
    std::atomic<bool> lineFailed{false};

    StbNotifyFn notify;
    platform::Prompt* prompt = nullptr;
    platform::PortMap portMap;
    platform::Clock* clock = &platform::SystemClock::instance();
    // Called where a worker would dispatch its own pending messages.
    std::function<void()> pump;
    // Each packet byte of a download goes at least this long after the one
    // before, or after the box's answer. A line that takes bytes as fast as
    // they come (a simulator that is not paced) needs none.
    uint32_t byteGapMs = kComByteGapMs;
};

// "3", "COM3" or a device path; COMn maps through com.portMap, else to
// /dev/ttyS{n-1}. 0, or -1 after "Can not open %s !" and the reason went to
// the prompt.
[[nodiscard]] int COM_Open(ComState& com, const std::string& portText);
// The device a port text names, as COM_Open opens it; the text itself when
// it names none.
std::string COM_DeviceName(const ComState& com, const std::string& portText);
// Why a device did not open, for a person: what to do about it where we know.
platform::Message COM_OpenFailureReason(const std::string& device, int errorNumber);

// Cancel: ends the transfer's wait at once, whenever it is pressed after the
// port was opened. Safe in a signal handler.
void COM_RequestAbort(ComState& com);

// One read that blocks until a byte, the deadline (passed: only what is
// buffered), the silence limit or a Cancel. A failed device marks the line
// lost and clears transferRunning.
platform::ReadResult COM_PollByte(ComState& com, platform::Deadline deadline);
// The box's silence counts from now: it has answered, or has just been sent
// what it must answer.
void COM_RestartSilence(ComState& com);
// How long the connected box has been silent; 0 before it answered the call.
uint32_t COM_SilenceMs(const ComState& com);
// The connected box has been silent for silenceLimitMs.
bool COM_SilenceLimitReached(const ComState& com);
// When a wait that began at the clock's tick `start` runs out after timeoutMs.
platform::Deadline COM_WaitEnd(const ComState& com, uint32_t start, uint32_t timeoutMs);
// 0, or -1 when the device failed or the transfer was aborted meanwhile.
int COM_Write(ComState& com, const uint8_t* data, size_t n);
int COM_WriteByte(ComState& com, uint8_t byte);
int COM_WaitForByte(ComState& com, uint8_t expected, uint32_t timeoutMs);
// A byte; Cancelled when the transfer ends first, Timeout only when the
// silence limit is reached.
platform::ReadResult COM_AwaitByte(ComState& com);
// COM_AwaitByte as 0-255; 255 also for an abort: check COM_Running where
// that matters.
int COM_ReadByte(ComState& com);
int COM_DrainInput(ComState& com);
// Sleeps on the protocol's clock unless Cancel comes first: 0, or -1 when the
// transfer was aborted meanwhile.
int COM_Sleep(ComState& com, uint32_t ms);
// Up to kComFlagWaitMs for a packet flag ('E', 'N', 'h', 'p', 'r', 's' or
// 't'; other bytes are skipped): the flag, Timeout, or Cancelled when the
// transfer ended or the line was lost.
platform::ReadResult COM_AwaitFlag(ComState& com);
// COM_AwaitFlag as the flag, kComTimeout or kComAborted.
int COM_WaitForFlag(ComState& com);
void COM_PumpMessages(const ComState& com);
bool COM_Running(const ComState& com);

void COM_Notify(const ComState& com, int code, int value, intptr_t param = 0, const platform::Message& text = {});
// status 0 after a successful upload, 1 otherwise.
void COM_Finish(ComState& com, int status, const platform::Message& text);
// Ends a transfer that failed: the text goes to the prompt and ends it.
void COM_FinishFailed(ComState& com, const platform::Message& text);
// Ends an aborted transfer: "Abort by user!", or the lost-line message when
// the device failed.
void COM_FinishAborted(ComState& com);

void COM_Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline constexpr const char* kAbortByUserText = QT_TRANSLATE_NOOP("CoreMessage", "Abort by user!");
inline platform::Message abortByUser()
{
    return {kAbortByUserText};
}
