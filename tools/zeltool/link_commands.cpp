// zeltool upload / download: the editor's transfers from the command line,
// with Ctrl-C as the Cancel button.
#include "command.h"
#include "db/database.h"
#include "db/image.h"
#include "image_file.h"
#include "link/com_port.h"
#include "link/stb_download.h"
#include "link/stb_upload.h"

#include <csignal>
#include <string>
#include <thread>

namespace zeltool {

namespace {

std::atomic<int>* g_running = nullptr;

void onInterrupt(int)
{
    if (g_running)
        g_running->store(0);
}

// Ctrl-C clears the running flag for as long as this lives.
class CancelOnInterrupt {
public:
    CancelOnInterrupt()
    {
        g_running = &comState().transferRunning;
        struct sigaction action {};
        action.sa_handler = onInterrupt;
        sigaction(SIGINT, &action, &m_previous);
    }
    ~CancelOnInterrupt()
    {
        sigaction(SIGINT, &m_previous, nullptr);
        g_running = nullptr;
    }

private:
    struct sigaction m_previous {};
};

// Runs a worker with the progress on one line of stderr; the text the
// transfer ended with, and whether it completed.
struct Outcome {
    bool completed = false;
    std::string text;
};

Outcome runTransfer(const std::string& port, int (*worker)(), const char* what, std::ostream& err)
{
    platform::StderrPrompt prompt;
    COM_ResetState();
    comState().prompt = &prompt;
    Outcome outcome;
    int total = 0;
    comState().notify = [&](const StbNotice& n) {
        if (n.code == STB_NOTIFY_TEXT && n.text)
            outcome.text = n.text;
        else if (n.code == STB_NOTIFY_DONE)
            outcome.completed = true;
        else if (n.code == STB_NOTIFY_POWER_KEY)
            err << what << ": calling the box on " << comState().deviceName << " (Ctrl-C cancels)\n";
        else if (n.code == STB_NOTIFY_PROGRESS && n.param == kStbProgressRange)
            total = n.value;
        else if (n.code == STB_NOTIFY_PROGRESS && n.value > 0)
            err << '\r' << what << ": " << n.value << '/' << total << " packets" << std::flush;
    };
    if (COM_Open(port) != 0)
        throw Failure("cannot open " + COM_DeviceName(port));
    {
        CancelOnInterrupt cancel;
        std::thread thread(worker);
        thread.join();
    }
    err << '\n';
    COM_ResetState();
    return outcome;
}

void addUploadCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand("upload", "Receive the channel database from the set-top box into a satellite file");
    auto port = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    cmd->add_option("PORT", *port, "COMn, n, or a serial device path")->required();
    cmd->add_option("OUT.bin", *out, "satellite file to write")->required();
    cmd->callback([&streams, port, out] {
        DB_ResetState();
        const Outcome outcome = runTransfer(*port, STB_UploadThread, "upload", streams.err);
        if (!outcome.completed)
            throw Failure(outcome.text);
        DB_RelinkStbData();
        writeOutput(*out, buildImage());
        const DbState& db = dbState();
        streams.out << "Total - [Satellite:" << db.satCount << "] - [TP:" << db.tpCount << "] - [Service:"
                    << db.servCount << "]\n";
    });
}

void addDownloadCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand("download", "Send the channel database of a satellite file to the set-top box");
    auto image = std::make_shared<std::string>();
    auto port = std::make_shared<std::string>();
    cmd->add_option("IMAGE", *image, "satellite file (.bin)")->required();
    cmd->add_option("PORT", *port, "COMn, n, or a serial device path")->required();
    cmd->callback([&streams, image, port] {
        loadDatabase(readImageFile(*image), *image);
        const Outcome outcome = runTransfer(*port, STB_DownloadThread, "download", streams.err);
        if (!outcome.completed)
            throw Failure(outcome.text);
        streams.out << "Download successfully, Please reset your receiver !!\n";
    });
}

const CommandRegistration uploadRegistration{60, addUploadCommand};
const CommandRegistration downloadRegistration{61, addDownloadCommand};

} // namespace

} // namespace zeltool
