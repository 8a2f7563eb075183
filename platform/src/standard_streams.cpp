#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace platform {

void holdClosedStandardStreams()
{
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free descriptor: the closed one below it is taken first.
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

bool finishStandardOutput(std::string& error)
{
    // A write that failed while the program ran fails again here with its reason.
    // The descriptor, not the stream, is closed: the library still flushes
    // the stream at exit, when nothing is left in it.
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout;
    const int flushErr = errno;
    const bool closed = flushed && ::close(STDOUT_FILENO) == 0;
    if (closed)
        return true;
    const int err = !flushed ? flushErr : errno;
    error = err != 0 ? std::strerror(err) : "write error";
    return false;
}

} // namespace platform
