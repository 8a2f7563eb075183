/*
 * Runs a program's main body so that no exception escapes. A caught exception is printed to stderr
 * after the program name, and the exit status becomes 1.
 */
#include "platform/guarded_main.h"

#include <cstdio>
#include <exception>

namespace platform {

int runGuarded(const char* program, const std::function<int()>& body) noexcept
{
    try {
        return body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: failed without a reason\n", program);
    }
    return 1;
}

} // namespace platform
