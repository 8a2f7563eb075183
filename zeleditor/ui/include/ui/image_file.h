#pragma once
// Reading and writing satellite files: the whole image or nothing.
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

// The first `size` bytes of the file; nothing when it cannot be opened or
// is shorter. A longer file's rest is ignored.
std::optional<std::vector<uint8_t>> readImageFile(const QString& path, size_t size);
// Through a temporary file beside the target, so a failed save leaves the
// old file whole.
bool writeImageFile(const QString& path, const std::vector<uint8_t>& image);

} // namespace ui
