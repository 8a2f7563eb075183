#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/message.h"

namespace db {

// Writes the bytes to a temporary file beside `target`, then renames it over
// the target, so a failure never leaves a half-written file behind.
//
// A symbolic link is followed: the file it names is replaced and the link
// stays. An existing file keeps its mode (and its owner where the process may
// set it). Refused, with nothing at the path changed: anything but a regular
// file or a new name, a file the user cannot write, and a file in a folder
// the user cannot write. For the superuser, who passes every permission check,
// "cannot write" means no write bit set at all.
//
// On failure returns false and, when `error` is given, a one-line reason
// naming the file.
// Whether writeFileSafely would take `target`, checked before work whose
// result is written there; false with the same reason it would give.
[[nodiscard]] bool mayWriteFileSafely(const std::filesystem::path& target, platform::Message* error = nullptr);

[[nodiscard]] bool writeFileSafely(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                                   platform::Message* error = nullptr);

} // namespace db
