// stb-sim: a set-top box on a pseudo-terminal or a serial device, for trying
// "Upload from STB" and "Download to STB" without the box.
#include "stb_box.h"

#include "platform/clock.h"
#include "platform/trace.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int)
{
    g_stop.store(true);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Set-top box simulator: answers the editor's calls, serves and receives channel databases"};
    SimLineOptions line;
    BoxOptions box;
    std::string servePath;
    line.baud = 115200;
    app.add_option("--link", line.link, "symlink to create for the pseudo-terminal");
    app.add_option("--device", line.device, "serve on this serial device instead of a pseudo-terminal");
    app.add_option("--serve", servePath, "satellite file whose database an upload receives (default: empty)");
    app.add_option("--receive", box.receivePath, "write what a download sends as this satellite file");
    app.add_option("--reply-delay", box.replyDelayMs, "milliseconds before answering a call with 'C'");
    app.add_option("--bit-flip-rate", line.bitFlipRate, "chance per sent byte of one flipped bit")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--drop-rate", line.dropRate, "chance per sent byte of losing it")->check(CLI::Range(0.0, 1.0));
    app.add_option("--r-rate,--r-replies", box.rejectRate, "chance of answering a good packet with 'r'")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--silent-after", box.silentAfter, "go silent after N packets of a transfer");
    app.add_option("--baud", line.baud, "pace both directions at this rate; 0 for no pacing");
    app.add_option("--seed", line.seed, "seed for the faults");
    app.add_flag("--once", box.once, "exit after one completed transfer (default: serve forever)");
    CLI11_PARSE(app, argc, argv);
    box.seed = line.seed;
    platform::initTraceFromEnv("ZEL_TRACE");
    // Pacing sleeps of a few dozen microseconds would otherwise each run long.
    platform::preferPreciseSleeps();

    std::string error;
    auto served = servedPackets(servePath, error);
    if (!served) {
        std::fprintf(stderr, "stb-sim: %s\n", error.c_str());
        return 1;
    }

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    SimLine simLine(line);
    if (!simLine.open()) {
        std::fprintf(stderr, "stb-sim: %s\n", simLine.errorText().c_str());
        return 1;
    }
    std::printf("stb-sim: connect to %s\n", simLine.clientPath().c_str());
    std::fflush(stdout);
    const int completed = StbBox(simLine, box, std::move(*served), g_stop).run();
    return box.once && completed == 0 ? 1 : 0;
}
