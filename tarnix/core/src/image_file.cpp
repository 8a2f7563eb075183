#include "tarnix/update_job.h"

#include "platform/trace.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnix {

bool CheckAddress(std::string_view text)
{
    if (text.size() != 8)
        return false;
    uint32_t value = 0;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value >= 0xBFC00000u && value <= 0xBFE00000u;
}

bool OpenImageFile(UpdateJobContext& job, const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        platform::tracef("OpenImageFile: cannot open \"%s\"\n", path.c_str());
        return false;
    }
    // Not shared: a program that holds the file locked keeps us out, and we
    // keep a writer that asks out while the job runs.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        platform::tracef("OpenImageFile: \"%s\" is in use\n", path.c_str());
        ::close(fd);
        return false;
    }
    job.imageFd = fd;
    return true;
}

bool LoadImage(UpdateJobContext& job)
{
    struct stat info {};
    // The counters are 32-bit signed words: a larger file cannot be counted down.
    if (job.imageFd < 0 || ::fstat(job.imageFd, &info) != 0 || !S_ISREG(info.st_mode)
        || info.st_size > INT32_MAX) {
        job.imageData.clear();
        return false;
    }
    const size_t size = static_cast<size_t>(info.st_size);
    job.imageData.assign(size, 0);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(job.imageFd, job.imageData.data() + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    if (got != size) {
        job.imageData = {};
        return false;
    }
    job.imageSize.store(static_cast<uint32_t>(size));
    return true;
}

} // namespace tarnix
