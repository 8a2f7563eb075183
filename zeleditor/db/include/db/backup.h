#pragma once
#include <filesystem>
#include <string>

namespace db {

// "FILE.bak" beside the file, for a name as the user gave it.
std::filesystem::path backupPathOf(const std::filesystem::path& file);

// Copies the file as it is now to its backup path, with writeFileSafely's
// care and refusals. True, with nothing written, when there is no regular
// file by that name (a link to one counts).
// On failure returns false and, when `error` is given, a one-line reason.
[[nodiscard]] bool keepBackup(const std::filesystem::path& file, std::string* error = nullptr);

} // namespace db
