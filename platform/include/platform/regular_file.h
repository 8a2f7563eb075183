#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The first bytes of a file the user names, at most `limit`. Only a regular
// file is read: a named pipe, a device or a folder is refused before opening
// it could block or reading it could go on for ever. Nothing on failure, with
// the reason in `error` ("Permission denied", "not a regular file").
std::optional<std::vector<uint8_t>> readRegularFile(const std::filesystem::path& path, size_t limit,
                                                    std::string& error);

} // namespace platform
