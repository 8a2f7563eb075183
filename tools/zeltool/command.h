#pragma once
// The pieces every zeltool subcommand shares: where it writes, how it fails,
// and how it gets into the program.
#include <ostream>
#include <stdexcept>
#include <string>

namespace CLI {
class App;
}

namespace zeltool {

struct Streams {
    std::ostream& out;
    std::ostream& err;
    // What the program ends with when its standard output does not arrive;
    // a command whose 1 means something else sets its own.
    int outputFailureStatus = 1;
};

// Thrown by a command: the message as the one line on stderr, and the exit
// status (1 unless the command gives its failures their own).
struct Failure : std::runtime_error {
    explicit Failure(const std::string& what, int exitStatus = 1) : std::runtime_error(what), status(exitStatus) {}
    int status;
};

// Thrown by a command that has written all it has to say and ends with a
// status of its own.
struct ExitWith {
    int status;
};

using AddCommand = void (*)(CLI::App& app, Streams& streams);

// A command file registers itself with one static instance; `order` fixes
// where it appears in --help.
struct CommandRegistration {
    CommandRegistration(int order, AddCommand add);
};

// Parses and runs; returns the exit status (0 done, 1 failed, 2 usage error,
// or what a command ends with).
int run(int argc, const char* const* argv, Streams& streams);

} // namespace zeltool
