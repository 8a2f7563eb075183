#pragma once
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace platform {

// Answers --help (or -h) and --version by printing the text to out. GUI
// programs call it before they connect to the window system, so that both
// work without a display. Returns the exit status when the arguments ask for
// one of them, nothing otherwise; arguments after "--" are never options.
std::optional<int> answerInfoOption(std::span<char* const> args, std::string_view help, std::string_view version,
                                    std::ostream& out);

} // namespace platform
