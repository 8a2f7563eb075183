#pragma once
#include <string>

namespace platform {

// For a command-line program whose standard output or error was closed by
// its caller: those descriptors are taken by /dev/null opened for reading,
// so that a file the program opens never lands on them and writes to them
// fail, as writes to a closed stream do.
void holdClosedStandardStreams();

// Flushes standard output and closes its descriptor; false, with the reason in `error`,
// when anything the program wrote there did not reach it (a full disk,
// /dev/full, a closed descriptor).
bool finishStandardOutput(std::string& error);

} // namespace platform
