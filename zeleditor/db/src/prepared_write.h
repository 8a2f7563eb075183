#pragma once
// The two halves of a safe write: new bytes written and synced under a
// temporary name beside the file, then renamed into place. A save that also
// keeps a backup prepares both before it commits either.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/message.h"

namespace db::detail {

// Every call of a write that a crash could fall between.
enum class WriteStep { Create, Write, Sync, Close, Link, Rename, SyncFolder };

// Asked before each step; false fails the step as the system would (EIO).
// Null, the default, lets every step run. For the tests that cut a write
// short at each step.
using WriteStepGate = bool (*)(WriteStep step);
void setWriteStepGate(WriteStepGate gate);
// False, with errno EIO, when the gate stops the step.
bool stepMayRun(WriteStep step);

class PreparedWrite {
public:
    // Follow: a symbolic link at the target is followed and the file it names
    // replaced. Replace: the name itself is replaced, whatever it is now.
    enum class Links { Follow, Replace };

    // Whether prepare would take the target; false with the same reason.
    [[nodiscard]] static bool mayReplace(const std::filesystem::path& target, Links links, platform::Message* error);
    // Nothing, with the reason naming the target, when the target is refused
    // (see writeFileSafely) or the temporary file cannot be written.
    static std::optional<PreparedWrite> prepare(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                                                Links links, platform::Message* error);
    // Renames the new bytes into place and syncs the folder. False, with the
    // temporary file gone and the old file in place, when the rename fails.
    [[nodiscard]] bool commit(platform::Message* error);

    PreparedWrite(PreparedWrite&& other) noexcept;
    PreparedWrite& operator=(PreparedWrite&& other) noexcept;
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;
    // Removes the temporary file unless committed.
    ~PreparedWrite();

private:
    PreparedWrite(std::filesystem::path target, std::filesystem::path file, std::string temp);
    void discard();

    std::filesystem::path m_target; // as the caller named it
    std::filesystem::path m_file; // what the rename replaces
    std::string m_temp; // empty once committed or moved from
};

// The folder a file's entry lives in.
std::filesystem::path folderOf(const std::filesystem::path& file);
// Puts the rename of a folder's entries on disk.
void syncFolder(const std::filesystem::path& folder);

} // namespace db::detail
