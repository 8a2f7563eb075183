/*
 * Scans the arguments for --help, -h or --version. The first one found prints its text and gives
 * exit status 0; otherwise nullopt lets the caller go on.
 */
#include "platform/info_option.h"

namespace platform {

std::optional<int> answerInfoOption(std::span<char* const> args, std::string_view help, std::string_view version,
                                    std::ostream& out)
{
    // args[0] is skipped, and "--" ends the scan, so a later "--help" counts as an operand.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            out << help;
            return 0;
        }
        if (arg == "--version") {
            out << version << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace platform
