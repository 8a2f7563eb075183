#include "db/backup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <system_error>

#include "platform/regular_file.h"
#include "prepared_write.h"

namespace db {

namespace {

namespace fs = std::filesystem;
using detail::PreparedWrite;

// Why a backup may not be written at its name; empty when it may.
platform::Message refusalOfBackupName(const fs::path& backup)
{
    struct stat st {};
    if (::lstat(backup.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    const char* wording = S_ISLNK(st.st_mode)   ? QT_TRANSLATE_NOOP("CoreMessage", "%1 is a symbolic link")
                          : S_ISDIR(st.st_mode) ? QT_TRANSLATE_NOOP("CoreMessage", "%1 is a folder")
                                                : QT_TRANSLATE_NOOP("CoreMessage", "%1 is no regular file");
    return {wording, {backup.string()}};
}

// The backup's new bytes, prepared; nothing when there is nothing to keep
// or the name is left alone. False when the file cannot be read or the
// backup not written.
bool prepareBackup(const fs::path& file, std::optional<PreparedWrite>& backup, platform::Message* error,
                   platform::Message* skipped)
{
    // A new name has nothing to keep; a folder or a device is the save's to refuse.
    std::error_code code;
    if (!fs::is_regular_file(file, code))
        return true;
    const fs::path backupPath = backupPathOf(file);
    if (platform::Message refusal = refusalOfBackupName(backupPath); !refusal.empty()) {
        if (skipped)
            *skipped = std::move(refusal);
        return true;
    }
    const auto size = fs::file_size(file, code);
    platform::Message reason;
    // A file that grows while it is read is cut at the size seen first.
    const auto bytes = platform::readRegularFile(file, size_t(size), reason);
    if (!bytes) {
        if (error)
            *error = {QT_TRANSLATE_NOOP("CoreMessage", "cannot read %1 to keep it as %2: %3"),
                      {file.string(), backupPath.string(), reason.english()}};
        return false;
    }
    backup = PreparedWrite::prepare(backupPath, *bytes, PreparedWrite::Links::Replace, error);
    return backup.has_value();
}

// A second name for the backup there was, kept until the save is in place.
class OlderBackup {
public:
    explicit OlderBackup(fs::path backup) : m_backup(std::move(backup))
    {
        struct stat st {};
        if (::lstat(m_backup.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return;
        m_aside = m_backup.string() + ".old" + std::to_string(::getpid());
        // Without a second name the older backup cannot come back; the save goes on all the same.
        if (!detail::stepMayRun(detail::WriteStep::Link) || ::link(m_backup.c_str(), m_aside.c_str()) != 0)
            m_aside.clear();
    }
    OlderBackup(const OlderBackup&) = delete;
    OlderBackup& operator=(const OlderBackup&) = delete;
    ~OlderBackup()
    {
        if (!m_aside.empty())
            ::unlink(m_aside.c_str());
    }

    void restore()
    {
        if (!m_aside.empty() && ::rename(m_aside.c_str(), m_backup.c_str()) == 0)
            m_aside.clear();
    }

private:
    fs::path m_backup;
    std::string m_aside;
};

} // namespace

fs::path backupPathOf(const fs::path& file)
{
    fs::path backup = file;
    backup += ".bak";
    return backup;
}

bool saveWithBackup(const fs::path& file, std::span<const uint8_t> bytes, platform::Message* error,
                    platform::Message* skipped)
{
    std::optional<PreparedWrite> save = PreparedWrite::prepare(file, bytes, PreparedWrite::Links::Follow, error);
    if (!save)
        return false;
    std::optional<PreparedWrite> backup;
    if (!prepareBackup(file, backup, error, skipped))
        return false;
    if (!backup)
        return save->commit(error);
    OlderBackup older(backupPathOf(file));
    if (!backup->commit(error))
        return false;
    if (save->commit(error))
        return true;
    older.restore();
    return false;
}

} // namespace db
