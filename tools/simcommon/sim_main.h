#pragma once
#include "sim_line.h"

#include "platform/cancel_signal.h"

namespace CLI {
class App;
}

// What the simulators' main functions share: the line's options, stopping on
// a signal, and opening the line where a client can find it.

// --link, --device, --baud (115200 unless given) and --seed.
void addSimLineOptions(CLI::App& app, SimLineOptions& line);
// --bit-flip-rate and --drop-rate, for a simulator that garbles what it sends.
void addSimLineFaultOptions(CLI::App& app, SimLineOptions& line);

// Installs handlers for SIGINT and SIGTERM, which raise the returned signal;
// the simulator's waits end at it.
platform::CancelSignal& stopOnSignals();

// Opens the line and prints the path a client connects to; on failure prints
// why on stderr and returns false.
bool openSimLine(SimLine& line, const char* program);
