#pragma once
#include <stdexcept>
#include <string>

namespace interchange {

// A file that cannot become the database; the message names what is wrong
// and where.
struct ImportError : std::runtime_error {
    explicit ImportError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace interchange
