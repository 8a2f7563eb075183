// meter-sim: a signal finder's boot loader on a pseudo-terminal or a serial
// device, for trying the updater without the hardware.
#include "meter_sim.h"
#include "sim_main.h"
#include "version_flag.h"

#include "platform/clock.h"
#include "platform/guarded_main.h"

#include <CLI/CLI.hpp>

#include <cstdio>

static int run(int argc, char** argv)
{
    CLI::App app{"Signal-finder simulator: takes a firmware image by XMODEM"};
    // TakeLast means an option given twice keeps its last value instead of failing the parse.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    SimLineOptions line;
    MeterOptions meter;
    std::string form = "crc";
    std::string report = "done";
    tooloptions::addVersionFlag(app, "meter-sim");
    addSimLineOptions(app, line);
    app.add_option("--form", form, "crc: 1024-byte blocks with CRC-16; checksum: 128-byte blocks with checksum")
        ->check(CLI::IsMember({"crc", "checksum"}));
    app.add_option("--out", meter.outPath, "write the received image (with fill) to this file");
    app.add_option("--flash-delay", meter.flashDelayMs, "milliseconds of \"flash writing\" before the report");
    app.add_option("--report", report, "the line after writing: done, abort, prompt or none (stay silent)")
        ->check(CLI::IsMember({"done", "abort", "prompt", "none"}));
    app.add_option("--nak-first", meter.nakFirst, "NAK the first K good blocks");
    app.add_option("--can-after", meter.canAfter, "refuse with CAN after N blocks");
    app.add_option("--corrupt-rate", meter.corruptRate, "chance that an answer goes out with a flipped bit")
        ->check(CLI::Range(0.0, 1.0));
    app.add_flag("--silent", meter.silent, "wake up but never answer");
    app.add_option("--silent-after", meter.silentAfter, "stop answering after N accepted blocks (never)");
    CLI11_PARSE(app, argc, argv);

    // IsMember has already rejected any other word, so anything but "crc" is "checksum", and the
    // report falls through to Done only for "done".
    meter.form = form == "crc" ? tarnix::BlockForm::Crc1024 : tarnix::BlockForm::Checksum128;
    meter.report = report == "abort"    ? MeterOptions::Report::Abort
                   : report == "prompt" ? MeterOptions::Report::Prompt
                   : report == "none"   ? MeterOptions::Report::None
                                        : MeterOptions::Report::Done;
    // The meter's answer corruption starts from the same --seed as the line.
    meter.seed = line.seed;

    // The handlers are installed before the line opens; once stopOn is called, a SIGINT or SIGTERM
    // ends the line's waits and the meter's loops.
    const platform::CancelSignal& stop = stopOnSignals();
    // Pacing sleeps are shorter than a block; the default slack would stretch them.
    platform::preferPreciseSleeps();
    SimLine simLine(line);
    if (!openSimLine(simLine, "meter-sim"))
        return 1;
    simLine.stopOn(stop);
    MeterSim sim(simLine, meter, stop);
    sim.run();
    std::fprintf(stderr, "meter-sim: %llu bytes heard from the sender\n",
                 static_cast<unsigned long long>(sim.bytesHeard()));
    // Returns 0 however the sessions ended; only a failed open returns 1.
    return 0;
}

int main(int argc, char** argv)
{
    return platform::runGuarded("meter-sim", [&] { return run(argc, argv); });
}
