#pragma once
#include <functional>

namespace platform {

// Runs a program's main body. An exception that gets this far ends the
// program with "program: what went wrong" on stderr and status 1, instead of
// an abort without a word.
int runGuarded(const char* program, const std::function<int()>& body) noexcept;

} // namespace platform
