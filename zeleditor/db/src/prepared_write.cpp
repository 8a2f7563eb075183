#include "prepared_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

namespace db::detail {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40; // as the kernel's own limit

std::atomic<WriteStepGate> g_gate{nullptr};

bool fail(std::string* error, std::string_view what, const fs::path& path, std::string_view reason)
{
    if (error)
        *error = std::string(what) + " " + path.string() + ": " + std::string(reason);
    return false;
}

bool fail(std::string* error, std::string_view what, const fs::path& path, int err)
{
    return fail(error, what, path, std::strerror(err));
}

// The file a chain of symbolic links ends at; the path itself when it is no
// link. Errors come back in errno.
std::optional<fs::path> resolveLinks(fs::path path)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0)
            return errno == ENOENT ? std::optional(path) : std::nullopt;
        if (!S_ISLNK(st.st_mode))
            return path;
        std::error_code ec;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) {
            errno = ec.value();
            return std::nullopt;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    errno = ELOOP;
    return std::nullopt;
}

// access() says yes to the superuser whatever the mode: for it, something
// without a single write bit is what the user made read-only.
bool userMayWrite(const fs::path& path, mode_t mode)
{
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return false;
    }
    return true;
}

// Why the file may be neither replaced nor created; empty when it may.
std::string refusalOf(const fs::path& file, const struct stat* old)
{
    if (old && S_ISDIR(old->st_mode))
        return std::strerror(EISDIR);
    if (old && !S_ISREG(old->st_mode))
        return "not a regular file";
    if (old && !userMayWrite(file, old->st_mode))
        return std::strerror(errno);
    const fs::path folder = folderOf(file);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !userMayWrite(folder, st.st_mode))
        return "folder " + folder.string() + ": " + std::strerror(errno);
    return {};
}

bool writeAll(int fd, std::span<const uint8_t> bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        if (!stepMayRun(WriteStep::Write))
            return false;
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// A new file gets what a plain create gives it (open() applies the umask);
// a replacement starts private and takes the old file's owner and mode.
int createTemporaryBeside(const fs::path& target, const struct stat* existing, std::string& temp)
{
    static std::atomic<unsigned> counter{0};
    const mode_t mode = existing ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!stepMayRun(WriteStep::Create))
            return -1;
        temp = target.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Giving a file away takes privileges: failing that its group, failing that
// it stays the user's own, as any editor's save would leave it.
bool keepOwner(int fd, const struct stat& old)
{
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, uid_t(-1), old.st_gid) == 0;
}

// The file a write of `target` replaces or creates, with its status when it
// exists; nothing when the write would be refused.
struct Target {
    fs::path file;
    struct stat old {};
    bool exists = false;
};

std::optional<Target> targetOf(const fs::path& target, PreparedWrite::Links links, std::string* error)
{
    const std::optional<fs::path> file =
        links == PreparedWrite::Links::Follow ? resolveLinks(target) : std::optional(target);
    if (!file) {
        fail(error, "cannot write", target, errno);
        return std::nullopt;
    }
    Target t{*file};
    t.exists = ::lstat(file->c_str(), &t.old) == 0;
    if (!t.exists && errno != ENOENT) {
        fail(error, "cannot write", target, errno);
        return std::nullopt;
    }
    if (const std::string reason = refusalOf(*file, t.exists ? &t.old : nullptr); !reason.empty()) {
        fail(error, "cannot write", target, reason);
        return std::nullopt;
    }
    return t;
}

} // namespace

void setWriteStepGate(WriteStepGate gate)
{
    g_gate = gate;
}

bool stepMayRun(WriteStep step)
{
    const WriteStepGate gate = g_gate;
    if (!gate || gate(step))
        return true;
    errno = EIO;
    return false;
}

fs::path folderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

void syncFolder(const fs::path& folder)
{
    if (!stepMayRun(WriteStep::SyncFolder))
        return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool PreparedWrite::mayReplace(const fs::path& target, Links links, std::string* error)
{
    return targetOf(target, links, error).has_value();
}

std::optional<PreparedWrite> PreparedWrite::prepare(const fs::path& target, std::span<const uint8_t> bytes, Links links,
                                                    std::string* error)
{
    const std::optional<Target> t = targetOf(target, links, error);
    if (!t)
        return std::nullopt;
    std::string temp;
    const int fd = createTemporaryBeside(t->file, t->exists ? &t->old : nullptr, temp);
    if (fd < 0) {
        fail(error, "cannot create a temporary file beside", target, errno);
        return std::nullopt;
    }
    PreparedWrite prepared(target, t->file, temp);
    // The mode after the owner: a change of owner clears the set-id bits.
    if (t->exists)
        keepOwner(fd, t->old);
    const bool written = (!t->exists || ::fchmod(fd, t->old.st_mode & 07777) == 0) && writeAll(fd, bytes) &&
                         stepMayRun(WriteStep::Sync) && ::fsync(fd) == 0;
    const int writeErr = errno;
    const bool mayClose = stepMayRun(WriteStep::Close);
    const bool closed = ::close(fd) == 0 && mayClose;
    if (!closed || !written) {
        fail(error, "cannot write", target, written ? errno : writeErr);
        return std::nullopt;
    }
    return prepared;
}

bool PreparedWrite::commit(std::string* error)
{
    if (!stepMayRun(WriteStep::Rename) || ::rename(m_temp.c_str(), m_file.c_str()) != 0)
        return fail(error, "cannot replace", m_target, errno);
    m_temp.clear();
    syncFolder(folderOf(m_file));
    return true;
}

PreparedWrite::PreparedWrite(fs::path target, fs::path file, std::string temp)
    : m_target(std::move(target)), m_file(std::move(file)), m_temp(std::move(temp))
{}

PreparedWrite::PreparedWrite(PreparedWrite&& other) noexcept
    : m_target(std::move(other.m_target)), m_file(std::move(other.m_file)), m_temp(std::exchange(other.m_temp, {}))
{}

PreparedWrite& PreparedWrite::operator=(PreparedWrite&& other) noexcept
{
    if (this != &other) {
        discard();
        m_target = std::move(other.m_target);
        m_file = std::move(other.m_file);
        m_temp = std::exchange(other.m_temp, {});
    }
    return *this;
}

PreparedWrite::~PreparedWrite()
{
    discard();
}

void PreparedWrite::discard()
{
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
}

} // namespace db::detail
