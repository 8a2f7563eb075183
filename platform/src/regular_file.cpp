/*
 * Reads a regular file up to a byte limit and refuses directories and other non-regular files. The
 * type is checked with stat before opening and again with fstat on the open descriptor. FileFault
 * carries a kind and an errno, and readRegularFile turns it into a Message. RegularFile owns one
 * descriptor: moves hand it over with exchange, and close and the destructor release it.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

namespace {

FileFault systemFault()
{
    // Reads errno at the time of the call, so it must come straight after the failing call.
    return {FileFault::Kind::System, errno};
}

// None for a regular file.
FileFault faultOfType(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return {};
    // errorNumber is 0 here because no call failed.
    return {S_ISDIR(info.st_mode) ? FileFault::Kind::Directory : FileFault::Kind::NotRegular, 0};
}

} // namespace

RegularFile::~RegularFile()
{
    close();
}

RegularFile::RegularFile(RegularFile&& other) noexcept : m_fd(std::exchange(other.m_fd, -1))
{}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileFault RegularFile::open(const std::filesystem::path& path)
{
    close();
    struct stat info {};
    // Checking first means a FIFO or device node is never opened at all.
    if (::stat(path.c_str(), &info) != 0)
        return systemFault();
    if (const FileFault fault = faultOfType(info))
        return fault;
    // Without blocking all the same, in case something else took the name since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemFault();
    m_fd = fd;
    // The second check applies to the object that was actually opened.
    if (::fstat(m_fd, &info) != 0) {
        // The fault is taken before close, which could change errno.
        const FileFault fault = systemFault();
        close();
        return fault;
    }
    if (const FileFault fault = faultOfType(info)) {
        close();
        return fault;
    }
    return {};
}

std::optional<uint64_t> RegularFile::size() const
{
    struct stat info {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return std::nullopt;
    return static_cast<uint64_t>(info.st_size);
}

FileFault RegularFile::read(std::vector<uint8_t>& bytes, size_t limit) const
{
    bytes.clear();
    const std::optional<uint64_t> fileSize = size();
    if (!fileSize)
        return systemFault();
    // Reading starts at the current offset. Example: with limit 4096, a 100-byte file gets a
    // 100-byte buffer and a 10000-byte file gets 4096 bytes.
    bytes.resize(static_cast<size_t>(std::min<uint64_t>(limit, *fileSize)));
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(m_fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const FileFault fault = systemFault();
            bytes.clear();
            return fault;
        }
        // A file that shrank ends the loop early, and the resize below trims the buffer to what
        // was read.
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return {};
}

bool RegularFile::close()
{
    // m_fd is cleared first, so a second close does nothing and returns false.
    const int fd = std::exchange(m_fd, -1);
    return fd >= 0 && ::close(fd) == 0;
}

std::optional<std::vector<uint8_t>> readRegularFile(const std::filesystem::path& path, size_t limit, Message& error)
{
    RegularFile file;
    std::vector<uint8_t> bytes;
    FileFault fault = file.open(path);
    if (!fault)
        fault = file.read(bytes, limit);
    switch (fault.kind) {
    case FileFault::Kind::None: return bytes;
    case FileFault::Kind::System: error = verbatim(std::strerror(fault.errorNumber)); break;
    // No call set errno for a directory, so EISDIR supplies the text.
    case FileFault::Kind::Directory: error = verbatim(std::strerror(EISDIR)); break;
    // QT_TRANSLATE_NOOP only marks the string for the "CoreMessage" context; translation happens
    // later.
    case FileFault::Kind::NotRegular: error = {QT_TRANSLATE_NOOP("CoreMessage", "not a regular file")}; break;
    }
    return std::nullopt;
}

} // namespace platform
