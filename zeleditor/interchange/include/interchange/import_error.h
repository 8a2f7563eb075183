#pragma once
#include <stdexcept>
#include <string>

#include "platform/message.h"

namespace interchange {

// A file that cannot become the database; the message names what is wrong
// and where. what() is its English.
struct ImportError : std::runtime_error {
    explicit ImportError(platform::Message said) : std::runtime_error(said.english()), message(std::move(said)) {}
    // A text no catalog holds, such as a parser's own.
    explicit ImportError(const std::string& what) : ImportError(platform::verbatim(what)) {}

    platform::Message message;
};

} // namespace interchange
