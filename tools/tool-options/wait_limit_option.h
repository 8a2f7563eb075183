#pragma once
// --timeout SECONDS, as zeltool's transfers and tarnix-cli take it.
#include "platform/wait_limit.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace tooloptions {

// Stores the limit in milliseconds into limitMs; left as it is without the
// option. A value that is no time is a usage error saying why.
inline CLI::Option* addWaitLimitOption(CLI::App& app, uint32_t& limitMs, const std::string& help)
{
    const auto check = [](const std::string& text) {
        std::string problem;
        return platform::parseWaitLimitMs(text, problem) ? std::string() : problem;
    };
    const auto store = [&limitMs](const std::string& text) {
        std::string problem;
        limitMs = platform::parseWaitLimitMs(text, problem).value_or(0);
    };
    return app.add_option_function<std::string>("--timeout", store, help)
        ->type_name("SECONDS")
        ->check(CLI::Validator(check, ""));
}

} // namespace tooloptions
