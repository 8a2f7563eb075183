// tarnix-cli: the updater's job without a window.
#include "progress_line.h"
#include "tarnix/update_job.h"
#include "version_flag.h"
#include "wait_limit_option.h"

#include "platform/clock.h"
#include "platform/guarded_main.h"
#include "platform/trace.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace {

// Set before the handler is installed; until then the handler does nothing.
tarnix::UpdateJobContext* g_job = nullptr;

// Only asks the job to cancel; the main loop sees the worker end and reports it.
void onInterrupt(int)
{
    if (g_job)
        g_job->requestCancel();
}

// States with no text return nullptr, so changing to them prints no line.
const char* stepText(int32_t state)
{
    switch (state) {
    case tarnix::state::CheckingAddress: return "Checking the address...";
    case tarnix::state::CheckingImage: return "Checking the image file...";
    case tarnix::state::Connecting: return "Connecting to the signal finder...";
    case tarnix::state::WakeUpStream:
        return "Power on the signal finder and press its TRANSFER SOFTWARE button, then press Enter here.";
    case tarnix::state::WaitingForTarget: return "Press the DOWN key on the signal finder.";
    case tarnix::state::Transferring: return "Transferring the image...";
    case tarnix::state::Updating: return "The signal finder is writing its flash...";
    default: return nullptr;
    }
}

// Enter (or the end of input) is the "TRANSFER SOFTWARE" button.
void checkForEnter(tarnix::UpdateJobContext& job, bool& inputOpen)
{
    pollfd p{STDIN_FILENO, POLLIN, 0};
    // The zero timeout keeps the 100 ms loop from ever blocking. Once input has closed, the check
    // is skipped.
    if (!inputOpen || ::poll(&p, 1, 0) <= 0)
        return;
    char buffer[256];
    // The bytes are thrown away. Any input counts as the button press, and so does end of input,
    // which also marks input closed so that it counts only once.
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0)
        inputOpen = false;
    job.transferRequested.store(true);
}

// The transfer line, rewritten in place while the blocks go out, and ended
// with the true figures once the transfer is over.
class Progress {
public:
    explicit Progress(const tarnix::UpdateJobContext& job) : m_job(job) {}

    void showLive()
    {
        const uint32_t sent = m_job.bytesSent.load();
        // Nothing is drawn before the first byte, and the line is not redrawn while the count
        // stays the same.
        if (sent == 0 || sent == m_shownBytes)
            return;
        show(sent, platform::tickCount(), false);
    }

    // Once the job has left the transfer, or has ended in it.
    void finish()
    {
        const uint32_t sent = m_job.bytesSent.load();
        // Runs at most once, and does nothing when no byte was sent.
        if (m_finished || sent == 0)
            return;
        // Uses the job's own end tick, so the final rate covers the real transfer rather than the
        // moment the loop noticed it.
        show(sent, m_job.transferEndTick.load(), true);
        std::fputc('\n', stderr);
        m_finished = true;
    }

private:
    void show(uint32_t sent, uint32_t now, bool finished)
    {
        // Unsigned subtraction keeps elapsed right even across a tick wraparound.
        const uint32_t elapsed = now - m_job.transferStartTick.load();
        // \r redraws in place; the trailing spaces cover the tail of a longer earlier line.
        std::fprintf(stderr, "\r%s   ", ProgressLine(sent, m_job.imageSize.load(), elapsed, finished).c_str());
        m_shownBytes = sent;
    }

    const tarnix::UpdateJobContext& m_job;
    uint32_t m_shownBytes = 0;
    bool m_finished = false;
};

constexpr char kUsage[] = "usage: tarnix-cli [--port PORT] [--address HEX] [--now] [--timeout SECONDS] IMAGE";

} // namespace

static int run(int argc, char** argv)
{
    CLI::App app{"Sends a firmware image to a signal finder over a serial port"};
    tarnix::UpdateJobContext job;
    bool now = false;
    tooloptions::addVersionFlag(app, "tarnix-cli");
    app.add_option("--port", job.inputs.portName, "COM1..COM8, COMn or a device path")->capture_default_str();
    app.add_option("--address", job.inputs.addressText, "target address, 8 hex digits")->capture_default_str();
    app.add_flag("--now", now, "the signal finder is already waiting: skip the wake-up stream");
    tooloptions::addWaitLimitOption(
        app, job.answerLimitMs,
        "give up when the signal finder has said nothing for SECONDS after being asked for the image or sent a "
        "block: exit status 7 and a line naming the step (default: wait until Ctrl-C)");
    app.add_option("IMAGE", job.inputs.imagePath, "the image file")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports help and version as a parse error with exit code 0; app.exit prints them.
        if (e.get_exit_code() == 0) // --help or --version
            return app.exit(e);
        std::fprintf(stderr, "tarnix-cli: %s\n%s\n", e.what(), kUsage);
        // Any other parse error exits with the usage status 2.
        return 2;
    }

    platform::initTraceFromEnv("TARNIX_TRACE");
    g_job = &job;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigaction(SIGINT, &action, nullptr);

    // --now presses the button up front, so the wake-up step needs no Enter.
    job.transferRequested.store(now);
    tarnix::UpdateJobThread worker;
    worker.start(job);

    bool inputOpen = true;
    int32_t shownState = -1;
    Progress progress(job);
    while (worker.running()) {
        const int32_t state = job.stateCode.load();
        if (state != shownState) {
            // A fast transfer may pass unseen between two looks: show where it ended.
            if (state != tarnix::state::Transferring)
                progress.finish();
            shownState = state;
            if (const char* text = stepText(state))
                std::fprintf(stderr, "%s\n", text);
        }
        // Input typed before this step stays unread until the step begins, then counts at once.
        if (state == tarnix::state::WakeUpStream)
            checkForEnter(job, inputOpen);
        if (state == tarnix::state::Transferring)
            progress.showLive();
        platform::sleepMs(100);
    }
    worker.join();
    // Ends a transfer line that was still open when the worker stopped.
    progress.finish();

    const int32_t code = worker.exitCode();
    // Cancelled prints its own word; other codes print only when their message is not empty.
    if (code == tarnix::result::Cancelled)
        std::fprintf(stderr, "Cancelled\n");
    else if (*tarnix::ResultMessage(code))
        std::fprintf(stderr, "%s\n", tarnix::ResultText(code, job.failureDetail).c_str());
    // The job's result code is the exit status, for example 7 when the wait limit runs out.
    return code;
}

int main(int argc, char** argv)
{
    return platform::runGuarded("tarnix-cli", [&] { return run(argc, argv); });
}
