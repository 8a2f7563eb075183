#include "db/backup.h"

#include "db/safe_write.h"
#include "platform/regular_file.h"

#include <system_error>

namespace db {

std::filesystem::path backupPathOf(const std::filesystem::path& file)
{
    std::filesystem::path backup = file;
    backup += ".bak";
    return backup;
}

bool keepBackup(const std::filesystem::path& file, std::string* error)
{
    // A new name has nothing to keep; a folder or a device is the save's to refuse.
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code))
        return true;
    const auto size = std::filesystem::file_size(file, code);
    std::string reason;
    // A file that grows while it is read is cut at the size seen first.
    const auto bytes = platform::readRegularFile(file, size_t(size), reason);
    if (!bytes) {
        if (error)
            *error = "cannot read " + file.string() + " to keep it as " + backupPathOf(file).string() + ": " + reason;
        return false;
    }
    return writeFileSafely(backupPathOf(file), *bytes, error);
}

} // namespace db
