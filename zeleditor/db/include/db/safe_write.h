#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace db {

// Writes the bytes to a temporary file beside `target`, then renames it over
// the target, so a failure never leaves a half-written file behind. On failure
// returns false and, when `error` is given, a one-line reason.
bool writeFileSafely(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                     std::string* error = nullptr);

} // namespace db
