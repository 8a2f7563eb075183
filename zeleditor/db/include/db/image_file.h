#pragma once
// Reading a satellite file, the one way every program and tool does it:
// once, through the reader that refuses pipes and devices, and only when it
// holds a whole image.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/message.h"

struct DbState;

namespace db {

// The image a satellite file begins with (FS_IMAGE_SIZE bytes); nullopt
// with the reason in `error`: the reader's, or tooShortForImage's.
std::optional<std::vector<uint8_t>> readImageFile(const std::filesystem::path& path, platform::Message& error);

// "N bytes, too short for a satellite file (327680 bytes)".
platform::Message tooShortForImage(size_t size);

// Decodes an image into `db` through a file system of its own; a
// DB_LoadImage result. The load writes into the image it is given, so it
// takes its own (move one in when the caller is done with it).
[[nodiscard]] int loadImageCopy(DbState& db, std::vector<uint8_t> image);

// Builds `db` into `image`, made FS_IMAGE_SIZE erased bytes first, through a
// file system of its own; a DB_BuildImage result.
[[nodiscard]] int buildImageCopy(DbState& db, std::vector<uint8_t>& image);

} // namespace db
