#include "tarnix/update_job.h"

#include "platform/trace.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnix {
namespace {

constexpr char kNotRegular[] = "not a regular file";

bool refuse(UpdateJobContext& job, const std::string& reason)
{
    platform::tracef("image file refused: %s\n", reason.c_str());
    job.failureDetail = reason;
    return false;
}

} // namespace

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
    // Anything but a regular file could block the open or the read for ever
    // (a pipe without writer, a terminal) or never end (a device).
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return refuse(job, std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return refuse(job, kNotRegular);
    // Without blocking all the same: the name may have changed hands since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(job, std::strerror(errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(job, kNotRegular);
    }
    // Not shared: a program that holds the file locked keeps us out, and we
    // keep a writer that asks out while the job runs.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return refuse(job, "in use by another program");
    }
    job.imageFd = fd;
    return true;
}

bool LoadImage(UpdateJobContext& job)
{
    job.imageData = {};
    struct stat info {};
    if (job.imageFd < 0 || ::fstat(job.imageFd, &info) != 0 || !S_ISREG(info.st_mode))
        return refuse(job, kNotRegular);
    // An empty image would leave the signal finder without firmware.
    if (info.st_size == 0)
        return refuse(job, "the file is empty");
    if (info.st_size > kMaxImageSize)
        return refuse(job, "larger than the " + std::to_string(kMaxImageSize / (1024 * 1024))
                               + " MiB a signal finder takes");
    const size_t size = static_cast<size_t>(info.st_size);
    job.imageData.assign(size, 0);
    size_t got = 0;
    ssize_t n = 0;
    while (got < size) {
        n = ::read(job.imageFd, job.imageData.data() + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    if (got != size) {
        job.imageData = {};
        return refuse(job, n < 0 ? std::strerror(errno) : "the file got shorter while it was read");
    }
    job.imageSize.store(static_cast<uint32_t>(size));
    return true;
}

} // namespace tarnix
