// stb-sim: a set-top box on a pseudo-terminal or a serial device, for trying
// "Upload from STB" and "Download to STB" without the box.
#include "sim_main.h"
#include "stb_box.h"
#include "version_flag.h"

#include "platform/clock.h"
#include "platform/guarded_main.h"
#include "platform/trace.h"

#include <CLI/CLI.hpp>

#include <cstdio>

static int run(int argc, char** argv)
{
    CLI::App app{"Set-top box simulator: answers the editor's calls, serves and receives channel databases"};
    SimLineOptions line;
    BoxOptions box;
    std::string servePath;
    int serviceCopies = 1;
    tooloptions::addVersionFlag(app, "stb-sim");
    addSimLineOptions(app, line);
    // Only stb-sim registers the fault options, so only what the box sends can be garbled or
    // dropped.
    addSimLineFaultOptions(app, line);
    app.add_option("--serve", servePath, "satellite file whose database an upload receives (default: empty)");
    // Limits the copies per service only; servedPackets still rejects a total above 65535 record
    // packets.
    app.add_option("--service-copies", serviceCopies, "serve each service this many times (1)")
        ->check(CLI::Range(1, 65535));
    app.add_option("--receive", box.receivePath, "write what a download sends as this satellite file");
    app.add_option("--reply-delay", box.replyDelayMs, "milliseconds before answering a call with 'C'");
    // Two names for the same option.
    app.add_option("--r-rate,--r-replies", box.rejectRate, "chance of answering a good packet with 'r'")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--silent-after", box.silentAfter, "go silent after N packets of a transfer");
    app.add_flag("--no-count", box.noCount, "send an upload without its count packet");
    app.add_option("--stray-after", box.strayAfter,
                   "in an upload, send the stray byte before packet N (the count packet is 0)");
    app.add_option("--stray-byte", box.strayByte, "the stray byte (69, 'E')")->check(CLI::Range(0, 255));
    app.add_option("--garbage-after", box.garbageAfter,
                   "in an upload, answer with bursts of random bytes (4096 in all) from packet N on");
    app.add_option("--reply-with", box.replyWith, "answer good download packets with this byte instead of 'N' (78)")
        ->check(CLI::Range(0, 255));
    app.add_flag("--once", box.once, "exit after one completed transfer (default: serve forever)");
    CLI11_PARSE(app, argc, argv);
    // The box's random choices start from the same --seed as the line's faults.
    box.seed = line.seed;
    platform::initTraceFromEnv("ZEL_TRACE");
    // Pacing sleeps of a few dozen microseconds would otherwise each run long.
    platform::preferPreciseSleeps();

    std::string error;
    // Built before the handlers and the line exist, so a bad --serve file exits with 1 without
    // creating a pseudo-terminal.
    auto served = servedPackets(servePath, serviceCopies, error);
    if (!served) {
        std::fprintf(stderr, "stb-sim: %s\n", error.c_str());
        return 1;
    }

    const platform::CancelSignal& stop = stopOnSignals();
    SimLine simLine(line);
    if (!openSimLine(simLine, "stb-sim"))
        return 1;
    simLine.stopOn(stop);
    // The served packets are moved into the box, which serves them until it stops.
    const int completed = StbBox(simLine, box, std::move(*served), stop).run();
    // Exits with 1 only under --once when run reports no completed transfer, for example after a
    // stop signal; otherwise it exits with 0.
    return box.once && completed == 0 ? 1 : 0;
}

int main(int argc, char** argv)
{
    return platform::runGuarded("stb-sim", [&] { return run(argc, argv); });
}
