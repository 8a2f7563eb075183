// zeltool upload / download: the editor's transfers from the command line,
// with Ctrl-C as the Cancel button.
#include <CLI/CLI.hpp>

#include "command.h"
#include "db/database.h"
#include "db/image.h"
#include "db/safe_write.h"
#include "image_file.h"
#include "link/com_port.h"
#include "link/stb_download.h"
#include "link/stb_upload.h"
#include "wait_limit_option.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

namespace zeltool {

namespace {

// The transfer Ctrl-C cancels; the handler can reach it only through a global.
std::atomic<ComState*> interruptedTransfer{nullptr};

void onInterrupt(int)
{
    if (ComState* com = interruptedTransfer.load())
        COM_RequestAbort(*com);
}

// Ctrl-C is the Cancel button of the transfer for as long as this lives.
class CancelOnInterrupt {
public:
    explicit CancelOnInterrupt(ComState& com)
    {
        interruptedTransfer = &com;
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigaction(SIGINT, &action, &m_previous);
    }
    ~CancelOnInterrupt()
    {
        sigaction(SIGINT, &m_previous, nullptr);
        interruptedTransfer = nullptr;
    }
    CancelOnInterrupt(const CancelOnInterrupt&) = delete;
    CancelOnInterrupt& operator=(const CancelOnInterrupt&) = delete;

private:
    struct sigaction m_previous {};
};

// Runs a worker with the progress on one line of stderr; the text the
// transfer ended with, and whether it completed.
struct Outcome {
    bool completed = false;
    std::string text;
};

// What both transfer commands take besides their files.
struct LinkOptions {
    std::string port;
    // 0: wait for the box until Ctrl-C.
    uint32_t timeoutMs = 0;
    uint32_t byteGapMs = kComByteGapMs;
};

void addLinkOptions(CLI::App* cmd, LinkOptions& options)
{
    tooloptions::addWaitLimitOption(*cmd, options.timeoutMs,
                                    "give up when the box has not answered the call within SECONDS, or has said "
                                    "nothing for SECONDS during the transfer: exit status 1 and a line naming the "
                                    "step (default: wait until Ctrl-C)");
}

// Only the download sends packets.
void addByteGapOption(CLI::App* cmd, LinkOptions& options)
{
    cmd->add_option("--byte-gap-ms", options.byteGapMs,
                    "milliseconds between the bytes of a packet sent to the box (default: 1, what the box needs; "
                    "0 suits a simulator that is not paced)")
        ->type_name("MS");
}

// The transfer's failures end the command with their text as its one line;
// the prompt shows only what comes besides, such as warnings.
class ToolPrompt final : public platform::Prompt {
public:
    explicit ToolPrompt(std::ostream& err) : m_err(err) {}
    platform::PromptAnswer ask(const std::string& text, platform::PromptIcon icon, platform::PromptButtons) override
    {
        if (icon != platform::PromptIcon::Critical)
            m_err << "\nzeltool: " << text << '\n';
        return platform::PromptAnswer::Ok;
    }

private:
    std::ostream& m_err;
};

using Worker = int (*)(ComState&, DbState&);

Outcome runTransfer(const LinkOptions& options, Worker worker, DbState& db, const char* what, std::ostream& err)
{
    const std::string& port = options.port;
    ToolPrompt prompt(err);
    ComState com;
    com.prompt = &prompt;
    com.callLimitMs = options.timeoutMs;
    com.silenceLimitMs = options.timeoutMs;
    com.byteGapMs = options.byteGapMs;
    Outcome outcome;
    int total = 0;
    com.notify = [&](const StbNotice& n) {
        if (n.code == STB_NOTIFY_TEXT && !n.text.empty())
            outcome.text = n.text.english();
        else if (n.code == STB_NOTIFY_DONE)
            outcome.completed = true;
        else if (n.code == STB_NOTIFY_POWER_KEY)
            err << what << ": calling the box on " << com.deviceName << " (Ctrl-C cancels)\n";
        else if (n.code == STB_NOTIFY_PROGRESS && n.param == kStbProgressRange)
            total = n.value;
        else if (n.code == STB_NOTIFY_PROGRESS && n.value > 0)
            err << '\r' << what << ": " << n.value << '/' << total << " packets" << std::flush;
    };
    if (COM_Open(com, port) != 0)
        throw Failure("cannot open " + COM_DeviceName(com, port) + ": " + com.openFailure.english());
    {
        CancelOnInterrupt cancel(com);
        int exitCode = 0;
        std::thread thread([&exitCode, worker, &com, &db] { exitCode = worker(com, db); });
        thread.join();
        COM_Trace("transfer worker ended with %d\n", exitCode);
    }
    err << '\n';
    return outcome;
}

// A whole transfer can go before the output: make sure it can be written first.
void checkOutput(const std::filesystem::path& out)
{
    if (platform::Message error; !db::mayWriteFileSafely(out, &error))
        throw Failure(error.english());
}

bool buildsImage(DbState& db)
{
    try {
        (void)buildImage(db);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// How many of the received services a satellite file holds beside all their
// satellites and TPs (the first ones in channel order); -1 when those alone
// do not fit.
int servicesThatFit(DbState& db)
{
    const int all = db.servCount;
    int fits = -1;
    for (int low = 0, high = all; low <= high;) {
        const int middle = low + (high - low) / 2;
        db.servCount = middle;
        if (buildsImage(db)) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    db.servCount = all;
    return fits;
}

std::vector<uint8_t> imageOfReceived(DbState& db)
{
    if (buildsImage(db))
        return buildImage(db);
    const int fits = servicesThatFit(db);
    throw Failure("the box sent " + std::to_string(db.satCount) + " satellites, " + std::to_string(db.tpCount) +
                  " TPs and " + std::to_string(db.servCount) + " services, more than a satellite file holds: " +
                  (fits < 0 ? std::string("the satellites and TPs alone do not fit")
                            : "beside the satellites and TPs there is room for " + std::to_string(fits) + " services"));
}

void addUploadCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand("upload", "Receive the channel database from the set-top box into a satellite file");
    auto options = std::make_shared<LinkOptions>();
    auto out = std::make_shared<std::string>();
    cmd->add_option("PORT", options->port, "COMn, n, or a serial device path")->required();
    cmd->add_option("OUT.bin", *out, "satellite file to write")->required();
    addLinkOptions(cmd, *options);
    cmd->callback([&streams, options, out] {
        checkOutput(*out);
        DbState db;
        const Outcome outcome = runTransfer(*options, STB_UploadThread, db, "upload", streams.err);
        if (!outcome.completed)
            throw Failure(outcome.text);
        if (DB_RelinkStbData(db) != DB_OK)
            throw Failure("cannot link the records the box sent");
        writeOutput(*out, imageOfReceived(db));
        streams.out << "Total - [Satellite:" << db.satCount << "] - [TP:" << db.tpCount
                    << "] - [Service:" << db.servCount << "]\n";
    });
}

void addDownloadCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand("download", "Send the channel database of a satellite file to the set-top box");
    auto image = std::make_shared<std::string>();
    auto options = std::make_shared<LinkOptions>();
    cmd->add_option("IMAGE", *image, "satellite file (.bin)")->required();
    cmd->add_option("PORT", options->port, "COMn, n, or a serial device path")->required();
    addLinkOptions(cmd, *options);
    addByteGapOption(cmd, *options);
    cmd->callback([&streams, image, options] {
        DbState db;
        loadDatabase(db, readImageFile(*image), *image);
        if (const platform::Message refusal = STB_CheckSendable(db); !refusal.empty())
            throw Failure(refusal.english());
        const Outcome outcome = runTransfer(*options, STB_DownloadThread, db, "download", streams.err);
        if (!outcome.completed)
            throw Failure(outcome.text);
        streams.out << "Download successfully, Please reset your receiver !!\n";
    });
}

const CommandRegistration uploadRegistration{60, addUploadCommand};
const CommandRegistration downloadRegistration{61, addDownloadCommand};

} // namespace

} // namespace zeltool
