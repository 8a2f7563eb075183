/*
 * Opens the port and explains a failed open, builds the byte and flag waits the transfer protocol
 * uses from single reads, and sends the notices that end a transfer. Every wait goes through
 * nextByte, which runs the pump and checks COM_Running before COM_PollByte blocks on the port.
 * Once the box is connected, COM_PollByte also shortens the wait to the silence limit and restarts
 * the silence on each byte. Cancel sets abortRequested and raises the cancel signal the port
 * watches, so a read that is blocked returns at once; a device error clears transferRunning, so
 * every later wait ends like an abort. COM_Open must come first, since it clears that state and
 * binds the signal to the port.
 */
#include "link/com_port.h"

#include "platform/open_failure.h"
#include "platform/trace.h"

#include <grp.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The bytes COM_AwaitFlag takes as the start of what the box sends: the end byte, accept, reject
// and the box's lower-case record flags.
bool isFlag(uint8_t byte)
{
    switch (byte) {
    case 'E':
    case 'N':
    case 'h':
    case 'p':
    case 'r':
    case 's':
    case 't': return true;
    default: return false;
    }
}

} // namespace

bool COM_Running(const ComState& com)
{
    // markLineLost and COM_Finish clear transferRunning, and COM_RequestAbort sets abortRequested;
    // either one ends every wait.
    return com.transferRunning != 0 && !com.abortRequested;
}

void COM_RequestAbort(ComState& com)
{
    // The flag is set before the signal is raised, so a wait that the signal wakes already finds
    // COM_Running false.
    com.abortRequested = true;
    com.cancel.raise();
}

std::string COM_DeviceName(const ComState& com, const std::string& portText)
{
    const std::string device = platform::devicePathForPort(portText, com.portMap);
    // devicePathForPort gives an empty path for text that names no port; the text itself then
    // comes back, so messages show what was typed.
    return device.empty() ? portText : device;
}

namespace {

// The group that may open the device, for the advice to join it.
std::string deviceGroup(const std::string& device)
{
    struct stat info {};
    // When stat fails, the device belongs to gid 0, or the group has no entry, the advice falls
    // back to "dialout".
    if (::stat(device.c_str(), &info) == 0 && info.st_gid != 0)
        if (const group* g = ::getgrgid(info.st_gid))
            return g->gr_name;
    return "dialout";
}

} // namespace

namespace {

// Why a device did not open as two whole wordings: the reason alone, and the
// box that names the device (%1) above it; the reason's inserts follow.
struct OpenFailureText {
    const char* reason;
    const char* box;
    std::vector<std::string> inserts;

    platform::Message reasonMessage() const { return {reason, inserts}; }
    platform::Message boxMessage(const std::string& device) const
    {
        // The device goes first so that it fills %1 and the reason's inserts move up one; for
        // Denied the device is %1 and the group %2.
        std::vector<std::string> boxInserts{device};
        boxInserts.insert(boxInserts.end(), inserts.begin(), inserts.end());
        return {box, std::move(boxInserts)};
    }
};

OpenFailureText openFailureText(const std::string& device, int errorNumber)
{
    // NotTerminal and SettingsRefused share one wording.
    switch (platform::classifyOpenFailure(errorNumber)) {
    case platform::OpenFailure::Denied:
        return {
            QT_TRANSLATE_NOOP("CoreMessage", "Permission denied: add your user to the group %1 and log in again."),
            QT_TRANSLATE_NOOP("CoreMessage",
                              "Can not open %1 !\nPermission denied: add your user to the group %2 and log in again."),
            {deviceGroup(device)}};
    case platform::OpenFailure::Busy:
        return {QT_TRANSLATE_NOOP("CoreMessage", "The port is busy: another program holds it."),
                QT_TRANSLATE_NOOP("CoreMessage", "Can not open %1 !\nThe port is busy: another program holds it."),
                {}};
    case platform::OpenFailure::NotTerminal:
    case platform::OpenFailure::SettingsRefused:
        return {QT_TRANSLATE_NOOP("CoreMessage", "Not a serial device."),
                QT_TRANSLATE_NOOP("CoreMessage", "Can not open %1 !\nNot a serial device."),
                {}};
    case platform::OpenFailure::NoDevice:
        return {QT_TRANSLATE_NOOP("CoreMessage", "No such device."),
                QT_TRANSLATE_NOOP("CoreMessage", "Can not open %1 !\nNo such device."),
                {}};
    case platform::OpenFailure::Other: break;
    }
    // Any other error: the strerror text is the reason's only insert, so it fills %1 alone and %2
    // in the box.
    return {"%1", QT_TRANSLATE_NOOP("CoreMessage", "Can not open %1 !\n%2"), {std::strerror(errorNumber)}};
}

// Used when the text names no port, before any open is tried.
const OpenFailureText kNotAPort{
    QT_TRANSLATE_NOOP("CoreMessage", "Not a port: use COM1 to COM256 or a device path."),
    QT_TRANSLATE_NOOP("CoreMessage", "Can not open %1 !\nNot a port: use COM1 to COM256 or a device path."),
    {}};

} // namespace

platform::Message COM_OpenFailureReason(const std::string& device, int errorNumber)
{
    return openFailureText(device, errorNumber).reasonMessage();
}

int COM_Open(ComState& com, const std::string& portText)
{
    const std::string device = COM_DeviceName(com, portText);
    // The state is reset before the open, even one that fails, so a Cancel or a lost line left by
    // the last transfer cannot end the next one.
    com.lineFailed = false;
    com.connected = false;
    com.abortRequested = false;
    com.cancel.clear();
    // The port watches the cancel signal, so COM_RequestAbort ends a read that is blocked on it.
    com.port.watchCancel(&com.cancel);
    com.openFailure = {};
    // Asked again because COM_DeviceName returns the text itself when no port is named, which
    // hides whether one was.
    const bool named = !platform::devicePathForPort(portText, com.portMap).empty();
    if (!named || !com.port.open(device, 115200)) {
        const OpenFailureText failure = named ? openFailureText(device, com.port.errorNumber()) : kNotAPort;
        com.openFailure = failure.reasonMessage();
        COM_Trace("open %s: %s\n", device.c_str(), com.port.errorText().c_str());
        if (com.prompt) {
            com.prompt->beep();
            com.prompt->tell(failure.boxMessage(device), platform::PromptIcon::Critical);
        }
        return -1;
    }
    // Kept only after a successful open; COM_FinishAborted names it in the lost-line message.
    com.deviceName = device;
    return 0;
}

namespace {

// The device failed: every wait then ends at once, like an abort.
void markLineLost(ComState& com)
{
    com.lineFailed = true;
    // COM_Running turns false, so nextByte and each loop that checks it return Cancelled from now
    // on.
    com.transferRunning = 0;
}

// One step of every wait: the worker's pump, then a wait for a byte up to
// the deadline, unless the transfer has ended meanwhile.
platform::ReadResult nextByte(ComState& com, platform::Deadline deadline)
{
    // The pump runs first, so a Cancel that it dispatches is seen by the check before the read
    // blocks.
    COM_PumpMessages(com);
    if (!COM_Running(com))
        return {platform::ReadStatus::Cancelled, 0};
    return COM_PollByte(com, deadline);
}

} // namespace

void COM_RestartSilence(ComState& com)
{
    com.silenceStart = com.clock->tick();
}

uint32_t COM_SilenceMs(const ComState& com)
{
    // Unsigned subtraction keeps the span right when the tick wraps around.
    return com.connected ? com.clock->tick() - com.silenceStart : 0;
}

bool COM_SilenceLimitReached(const ComState& com)
{
    const uint32_t limit = com.silenceLimitMs;
    // A limit of 0 is never reached.
    return limit != 0 && COM_SilenceMs(com) >= limit;
}

platform::ReadResult COM_PollByte(ComState& com, platform::Deadline deadline)
{
    // Read once, so that the shortened deadline and the silence restart agree even if another
    // thread sets connected during the read.
    const bool connected = com.connected;
    if (connected && com.silenceLimitMs != 0)
        deadline = std::min(deadline, COM_WaitEnd(com, com.silenceStart, com.silenceLimitMs));
    const platform::ReadResult r = com.port.readByte(deadline);
    // An Error loses the line; a time-out or a Cancel leaves the silence count alone.
    if (r.status == platform::ReadStatus::Error)
        markLineLost(com);
    else if (r.gotByte() && connected)
        COM_RestartSilence(com);
    return r;
}

platform::Deadline COM_WaitEnd(const ComState& com, uint32_t start, uint32_t timeoutMs)
{
    // Measured on the clock the protocol runs on, waited out in real time.
    const uint32_t elapsed = com.clock->tick() - start;
    // With start 200 ms ago and timeoutMs 1000, the deadline is 800 ms away; once the time is
    // past, it is now, so the read returns only buffered bytes.
    return platform::deadlineAfterMs(elapsed < timeoutMs ? timeoutMs - elapsed : 0);
}

int COM_Write(ComState& com, const uint8_t* data, size_t n)
{
    // Blocks only while the driver's queue is full, and a Cancel ends that.
    const int written = com.port.write(data, n);
    // A negative count is a device error; a short write returns -1 but leaves the line marked as
    // working.
    if (written < 0) {
        markLineLost(com);
        return -1;
    }
    return static_cast<size_t>(written) == n ? 0 : -1;
}

int COM_WriteByte(ComState& com, uint8_t byte)
{
    return COM_Write(com, &byte, 1);
}

// 0 when the expected byte arrives, 1 on a time-out, -1 when the transfer ended or the line was
// lost.
int COM_WaitForByte(ComState& com, uint8_t expected, uint32_t timeoutMs)
{
    platform::Clock& clock = *com.clock;
    const uint32_t start = clock.tick();
    // The clock counts too: a line that keeps sending other bytes times out
    // like a silent one.
    while (clock.tick() - start <= timeoutMs) {
        const platform::ReadResult r = nextByte(com, COM_WaitEnd(com, start, timeoutMs));
        // A read that runs out of time ends the wait at once, without checking the clock again.
        if (r.status == platform::ReadStatus::Timeout)
            return 1;
        // Cancelled or Error.
        if (!r.gotByte())
            return -1;
        if (r.byte == expected)
            return 0;
        COM_Trace("%c", r.byte);
    }
    return 1;
}

platform::ReadResult COM_AwaitByte(ComState& com)
{
    for (;;) {
        // With no deadline of its own, the read is capped only by COM_PollByte's silence limit
        // once the box is connected, and before that waits for a byte or a Cancel.
        const platform::ReadResult r = nextByte(com, platform::Deadline::max());
        if (r.gotByte())
            return r;
        if (!COM_Running(com))
            return {platform::ReadStatus::Cancelled, 0};
        // A time-out short of the silence limit starts the read again.
        if (COM_SilenceLimitReached(com))
            return {platform::ReadStatus::Timeout, 0};
    }
}

int COM_ReadByte(ComState& com)
{
    const platform::ReadResult r = COM_AwaitByte(com);
    return r.gotByte() ? r.byte : kComAborted;
}

int COM_DrainInput(ComState& com)
{
    COM_PumpMessages(com);
    if (!COM_Running(com))
        return -1;
    // Anything still on its way arrives within a byte's line time; a line
    // that keeps talking is cut off after as many bytes as the drain takes.
    const uint32_t byteUs = com.port.byteTimeUs();
    // With a byte time of 87 µs, the drain ends after 87 µs of quiet or 87 ms at most.
    const auto status =
        com.port.discardInput(kComDrainQuietBytes * byteUs, platform::deadlineAfterUs(kComDrainBytes * byteUs));
    if (status == platform::WaitStatus::Error)
        markLineLost(com);
    // Checked again, because an Error has just cleared transferRunning.
    return COM_Running(com) ? 0 : -1;
}

int COM_Sleep(ComState& com, uint32_t ms)
{
    // -1 also when the sleep ran its full time but the transfer ended meanwhile.
    return com.clock->sleep(ms, com.cancel) && COM_Running(com) ? 0 : -1;
}

platform::ReadResult COM_AwaitFlag(ComState& com)
{
    constexpr platform::ReadResult kCancelled{platform::ReadStatus::Cancelled, 0};
    // The start is taken first, and the whole wait, however many bytes are skipped, counts from
    // it.
    const uint32_t start = com.clock->tick();
    if (!COM_Running(com))
        return kCancelled;
    for (;;) {
        const platform::ReadResult r = nextByte(com, COM_WaitEnd(com, start, kComFlagWaitMs));
        if (r.gotByte() && isFlag(r.byte))
            return r;
        // An Error has already lost the line in COM_PollByte.
        if (r.status == platform::ReadStatus::Cancelled || r.status == platform::ReadStatus::Error)
            return kCancelled;
        // A line that keeps sending other bytes times out like a silent one.
        if (r.status == platform::ReadStatus::Timeout || com.clock->tick() - start > kComFlagWaitMs)
            return {platform::ReadStatus::Timeout, 0};
        COM_Trace("*");
    }
}

int COM_WaitForFlag(ComState& com)
{
    const platform::ReadResult r = COM_AwaitFlag(com);
    if (r.gotByte())
        return r.byte;
    // kComAborted covers both a Cancel and a lost line.
    return r.status == platform::ReadStatus::Timeout ? kComTimeout : kComAborted;
}

void COM_PumpMessages(const ComState& com)
{
    if (const auto& pump = com.pump)
        pump();
}

void COM_Notify(const ComState& com, int code, int value, intptr_t param, const platform::Message& text)
{
    if (const auto& notify = com.notify)
        notify(StbNotice{code, value, param, text});
}

void COM_Finish(ComState& com, int status, const platform::Message& text)
{
    // The status goes first, then the text, and the port closes before the idle state is sent.
    COM_Notify(com, STB_NOTIFY_FINISHED, status);
    COM_Notify(com, STB_NOTIFY_TEXT, 0, intptr_t{0}, text);
    com.port.close();
    // Cleared so that the box's silence is no longer counted.
    com.connected = false;
    COM_Notify(com, STB_NOTIFY_STATE, 1);
    // param 0 is not kStbProgressRange, so this sets the position to 0.
    COM_Notify(com, STB_NOTIFY_PROGRESS, 0, 0);
    // Cleared last, so COM_Running holds while every notice above is sent.
    com.transferRunning = 0;
}

void COM_FinishFailed(ComState& com, const platform::Message& text)
{
    if (const auto prompt = com.prompt)
        prompt->tell(text, platform::PromptIcon::Critical);
    COM_Finish(com, 1, text);
}

void COM_FinishAborted(ComState& com)
{
    // lineFailed tells a lost device from a Cancel; both reach here.
    if (!com.lineFailed) {
        COM_Finish(com, 1, abortByUser());
        return;
    }
    const platform::Message text{QT_TRANSLATE_NOOP("CoreMessage", "Lost the connection on %1 !"), {com.deviceName}};
    COM_Trace("%s %s\n", text.english().c_str(), com.port.errorText().c_str());
    COM_FinishFailed(com, text);
}

void COM_Trace(const char* format, ...)
{
    if (!platform::traceEnabled())
        return;
    char text[200];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 199 characters.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    platform::traceText(text);
}
