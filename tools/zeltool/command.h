#pragma once
// The pieces every zeltool subcommand shares: where it writes, how it fails,
// and how it gets into the program.
#include <CLI/CLI.hpp>

#include <ostream>
#include <stdexcept>
#include <string>

namespace zeltool {

struct Streams {
    std::ostream& out;
    std::ostream& err;
};

// Thrown by a command: exit status 1 and the message as the one line on stderr.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using AddCommand = void (*)(CLI::App& app, Streams& streams);

// A command file registers itself with one static instance; `order` fixes
// where it appears in --help.
struct CommandRegistration {
    CommandRegistration(int order, AddCommand add);
};

// Parses and runs; returns the exit status (0 done, 1 failed, 2 usage error).
int run(int argc, const char* const* argv, Streams streams);

} // namespace zeltool
