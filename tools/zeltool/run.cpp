/*
 * Collects and runs zeltool's subcommands: each CommandRegistration appends its add function with
 * an order number, and run sorts a copy by that number, adds them all and parses. Exceptions
 * become exit statuses: help and version use CLI11's output and code, parse errors 2, a Failure
 * its own status, an ImportError 1, and ExitWith its status.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "command.h"
#include "interchange/import_error.h"
#include "version_flag.h"

namespace zeltool {

namespace {

// Because the registry is a function-local static, registrations made from other files' static
// initialisers find it constructed whatever the initialisation order.
std::vector<std::pair<int, AddCommand>>& registry()
{
    static std::vector<std::pair<int, AddCommand>> commands;
    return commands;
}

} // namespace

CommandRegistration::CommandRegistration(int order, AddCommand add)
{
    registry().emplace_back(order, add);
}

int run(int argc, const char* const* argv, Streams& streams)
{
    CLI::App app{"Checks, dumps, builds and exports zelEditor satellite files.", "zeltool"};
    tooloptions::addVersionFlag(app, "zeltool");
    app.require_subcommand(1);
    // Sorting a copy leaves the registry in registration order; std::sort is not stable, so
    // commands with equal order numbers may be added in either order.
    auto commands = registry();
    std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, add] : commands)
        add(app, streams);
    try {
        // parse also runs the chosen subcommand's callback, which is why Failure and the other
        // exceptions are caught around it.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) // --help, of the program or of a subcommand, or --version
            return app.exit(e, streams.out, streams.err);
        streams.err << "zeltool: " << e.what() << "\nRun with --help for more information.\n";
        return 2;
    } catch (const Failure& e) {
        streams.err << "zeltool: " << e.what() << '\n';
        return e.status;
    } catch (const interchange::ImportError& e) {
        streams.err << "zeltool: " << e.what() << '\n';
        return 1;
    } catch (const ExitWith& e) {
        return e.status;
    }
    return 0;
}

} // namespace zeltool
