// meter-sim: a signal finder's boot loader on a pseudo-terminal or a serial
// device, for trying the updater without the hardware.
#include "meter_sim.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int)
{
    g_stop.store(true);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Signal-finder simulator: takes a firmware image by XMODEM"};
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    SimLineOptions line;
    MeterOptions meter;
    line.baud = 115200;
    std::string form = "crc";
    std::string report = "done";
    app.add_option("--link", line.link, "symlink to create for the pseudo-terminal");
    app.add_option("--device", line.device, "serve on this serial device instead of a pseudo-terminal");
    app.add_option("--form", form, "crc: 1024-byte blocks with CRC-16; checksum: 128-byte blocks with checksum")
        ->check(CLI::IsMember({"crc", "checksum"}));
    app.add_option("--out", meter.outPath, "write the received image (with fill) to this file");
    app.add_option("--flash-delay", meter.flashDelayMs, "milliseconds of \"flash writing\" before the report");
    app.add_option("--report", report, "the line after writing: done, abort or prompt")
        ->check(CLI::IsMember({"done", "abort", "prompt"}));
    app.add_option("--nak-first", meter.nakFirst, "NAK the first K good blocks");
    app.add_option("--can-after", meter.canAfter, "refuse with CAN after N blocks");
    app.add_option("--corrupt-rate", meter.corruptRate, "chance that an answer goes out with a flipped bit")
        ->check(CLI::Range(0.0, 1.0));
    app.add_flag("--silent", meter.silent, "wake up but never answer");
    app.add_option("--baud", line.baud, "pace both directions at this rate; 0 for no pacing");
    app.add_option("--seed", meter.seed, "seed for the faults");
    CLI11_PARSE(app, argc, argv);

    meter.form = form == "crc" ? tarnix::BlockForm::Crc1024 : tarnix::BlockForm::Checksum128;
    meter.report = report == "abort"    ? MeterOptions::Report::Abort
                   : report == "prompt" ? MeterOptions::Report::Prompt
                                        : MeterOptions::Report::Done;
    line.seed = meter.seed;

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    // Pacing sleeps are shorter than a block; the default slack would stretch them.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    SimLine simLine(line);
    if (!simLine.open()) {
        std::fprintf(stderr, "meter-sim: %s\n", simLine.errorText().c_str());
        return 1;
    }
    std::printf("meter-sim: connect to %s\n", simLine.clientPath().c_str());
    std::fflush(stdout);
    MeterSim(simLine, meter, g_stop).run();
    return 0;
}
