#include "db/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace db {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40; // as the kernel's own limit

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

fs::path folderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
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

// The rename is only lasting once the folder's entry is on disk.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The file a save of `target` replaces or creates, with its status when it
// exists; nothing when the save would be refused.
struct SaveTarget {
    fs::path file;
    struct stat old {};
    bool exists = false;
};

std::optional<SaveTarget> saveTargetOf(const fs::path& target, std::string* error)
{
    const std::optional<fs::path> file = resolveLinks(target);
    if (!file) {
        fail(error, "cannot write", target, errno);
        return std::nullopt;
    }
    SaveTarget t{*file};
    t.exists = ::stat(file->c_str(), &t.old) == 0;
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

bool mayWriteFileSafely(const fs::path& target, std::string* error)
{
    return saveTargetOf(target, error).has_value();
}

bool writeFileSafely(const fs::path& target, std::span<const uint8_t> bytes, std::string* error)
{
    const std::optional<SaveTarget> saved = saveTargetOf(target, error);
    if (!saved)
        return false;
    const fs::path& file = saved->file;
    const struct stat& old = saved->old;
    const bool exists = saved->exists;

    std::string temp;
    const int fd = createTemporaryBeside(file, exists ? &old : nullptr, temp);
    if (fd < 0)
        return fail(error, "cannot create a temporary file beside", target, errno);
    // The mode after the owner: a change of owner clears the set-id bits.
    if (exists)
        keepOwner(fd, old);
    const bool written = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeErr = errno;
    if (::close(fd) != 0 || !written) {
        const int err = written ? errno : writeErr;
        ::unlink(temp.c_str());
        return fail(error, "cannot write", target, err);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail(error, "cannot replace", target, err);
    }
    syncFolder(folderOf(file));
    return true;
}

} // namespace db
