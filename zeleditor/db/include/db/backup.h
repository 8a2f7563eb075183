#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/message.h"

namespace db {

// "FILE.bak" beside the file, for a name as the user gave it.
std::filesystem::path backupPathOf(const std::filesystem::path& file);

// Saves the bytes to `file` as writeFileSafely does and keeps the file as it
// was as its backup. Nothing to keep when there is no regular file by that
// name (a link to one counts).
//
// The backup is written with the same care, but its own name is never
// followed: where a symbolic link, a folder or anything else that is no
// regular file stands there, it is left as it is and the file is saved
// without a new backup; `skipped` then says why.
//
// Both are written and synced aside before either is put in place, and the
// older backup comes back should the save's own rename fail: a save that is
// refused or fails leaves the file and its backup as they were.
// On failure returns false and, when `error` is given, a one-line reason.
[[nodiscard]] bool saveWithBackup(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                  platform::Message* error, platform::Message* skipped);

} // namespace db
