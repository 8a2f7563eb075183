/*
 * Helpers that the simulators' main functions call in this order: register the line's options,
 * install the stop handlers, then open the line and print where a client connects.
 */
#include "sim_main.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

void addSimLineOptions(CLI::App& app, SimLineOptions& line)
{
    // Set before registering, so 115200 stays in place when --baud is absent; --baud 0 turns
    // pacing off.
    line.baud = 115200;
    app.add_option("--link", line.link, "symlink to create for the pseudo-terminal");
    app.add_option("--device", line.device, "serve on this serial device instead of a pseudo-terminal");
    app.add_option("--baud", line.baud, "pace both directions at this rate; 0 for no pacing");
    app.add_option("--seed", line.seed, "seed for the faults");
}

void addSimLineFaultOptions(CLI::App& app, SimLineOptions& line)
{
    app.add_option("--bit-flip-rate", line.bitFlipRate, "chance per sent byte of one flipped bit")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--bit-flip-spacing", line.bitFlipSpacing, "sent bytes at least between two flipped bits");
    app.add_option("--drop-rate", line.dropRate, "chance per sent byte of losing it")->check(CLI::Range(0.0, 1.0));
}

namespace {

// One process-wide signal, and stopOnSignals returns this same object on every call.
platform::CancelSignal g_stop;

void onSignal(int)
{
    g_stop.raise();
}

} // namespace

platform::CancelSignal& stopOnSignals()
{
    // The zeroed action has an empty mask and no SA_RESTART, so a system call interrupted by the
    // signal fails with EINTR instead of restarting.
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return g_stop;
}

bool openSimLine(SimLine& line, const char* program)
{
    if (!line.open()) {
        std::fprintf(stderr, "%s: %s\n", program, line.errorText().c_str());
        return false;
    }
    // Flushed at once so that a script reading stdout through a pipe gets the path before the
    // simulator blocks.
    std::printf("%s: connect to %s\n", program, line.clientPath().c_str());
    std::fflush(stdout);
    return true;
}
