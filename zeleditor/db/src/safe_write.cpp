#include "db/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace db {

namespace {

bool fail(std::string* error, std::string_view what, const std::filesystem::path& path, int err)
{
    if (error)
        *error = std::string(what) + " " + path.string() + ": " + std::strerror(err);
    return false;
}

bool writeAll(int fd, std::span<const uint8_t> bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// Unlike mkstemp, open() applies the umask, so the saved file gets the
// permissions a plain create would give it.
int createTemporaryBeside(const std::filesystem::path& target, std::string& temp)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool writeFileSafely(const std::filesystem::path& target, std::span<const uint8_t> bytes, std::string* error)
{
    std::string temp;
    const int fd = createTemporaryBeside(target, temp);
    if (fd < 0)
        return fail(error, "cannot create a temporary file beside", target, errno);

    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeErr = errno;
    if (::close(fd) != 0 || !written) {
        const int err = written ? errno : writeErr;
        ::unlink(temp.c_str());
        return fail(error, "cannot write", target, err);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail(error, "cannot replace", target, err);
    }
    return true;
}

} // namespace db
