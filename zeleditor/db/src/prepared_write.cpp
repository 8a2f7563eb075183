#include "prepared_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace db::detail {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40; // as the kernel's own limit

std::atomic<WriteStepGate> g_gate{nullptr};

bool fail(platform::Message* error, platform::Message reason)
{
    if (error)
        *error = std::move(reason);
    return false;
}

// `wording` has the path as %1 and what the system said as %2.
platform::Message systemFailure(const char* wording, const fs::path& path, int err)
{
    return {wording, {path.string(), std::strerror(err)}};
}

platform::Message cannotWrite(const fs::path& path, int err)
{
    return systemFailure(QT_TRANSLATE_NOOP("CoreMessage", "cannot write %1: %2"), path, err);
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

// Why the file may be neither replaced nor created, naming `target`; empty
// when it may.
platform::Message refusalOf(const fs::path& target, const fs::path& file, const struct stat* old)
{
    if (old && S_ISDIR(old->st_mode))
        return cannotWrite(target, EISDIR);
    if (old && !S_ISREG(old->st_mode))
        return {QT_TRANSLATE_NOOP("CoreMessage", "cannot write %1: not a regular file"), {target.string()}};
    if (old && !userMayWrite(file, old->st_mode))
        return cannotWrite(target, errno);
    const fs::path folder = folderOf(file);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !userMayWrite(folder, st.st_mode))
        return {QT_TRANSLATE_NOOP("CoreMessage", "cannot write %1: folder %2: %3"),
                {target.string(), folder.string(), std::strerror(errno)}};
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

std::optional<Target> targetOf(const fs::path& target, PreparedWrite::Links links, platform::Message* error)
{
    const std::optional<fs::path> file =
        links == PreparedWrite::Links::Follow ? resolveLinks(target) : std::optional(target);
    if (!file) {
        fail(error, cannotWrite(target, errno));
        return std::nullopt;
    }
    Target t{*file};
    t.exists = ::lstat(file->c_str(), &t.old) == 0;
    if (!t.exists && errno != ENOENT) {
        fail(error, cannotWrite(target, errno));
        return std::nullopt;
    }
    if (platform::Message refusal = refusalOf(target, *file, t.exists ? &t.old : nullptr); !refusal.empty()) {
        fail(error, std::move(refusal));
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

bool PreparedWrite::mayReplace(const fs::path& target, Links links, platform::Message* error)
{
    return targetOf(target, links, error).has_value();
}

std::optional<PreparedWrite> PreparedWrite::prepare(const fs::path& target, std::span<const uint8_t> bytes, Links links,
                                                    platform::Message* error)
{
    const std::optional<Target> t = targetOf(target, links, error);
    if (!t)
        return std::nullopt;
    std::string temp;
    const int fd = createTemporaryBeside(t->file, t->exists ? &t->old : nullptr, temp);
    if (fd < 0) {
        fail(error, systemFailure(QT_TRANSLATE_NOOP("CoreMessage", "cannot create a temporary file beside %1: %2"),
                                  target, errno));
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
        fail(error, cannotWrite(target, written ? errno : writeErr));
        return std::nullopt;
    }
    return prepared;
}

bool PreparedWrite::commit(platform::Message* error)
{
    if (!stepMayRun(WriteStep::Rename) || ::rename(m_temp.c_str(), m_file.c_str()) != 0)
        return fail(error, systemFailure(QT_TRANSLATE_NOOP("CoreMessage", "cannot replace %1: %2"), m_target, errno));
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
