/*
 * Prints each notice as one line on standard error.
 */
#include "tarnix/notice.h"

#include <cstdio>

namespace tarnix {

void StderrNotice::show(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace tarnix
