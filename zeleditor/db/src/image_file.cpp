#include "db/image_file.h"

#include "db/image.h"
#include "flash/file_system.h"
#include "platform/regular_file.h"

namespace db {

std::optional<std::vector<uint8_t>> readImageFile(const std::filesystem::path& path, std::string& error)
{
    auto image = platform::readRegularFile(path, FS_IMAGE_SIZE, error);
    if (image && image->size() < FS_IMAGE_SIZE) {
        error = tooShortForImage(image->size());
        return std::nullopt;
    }
    return image;
}

std::string tooShortForImage(size_t size)
{
    return std::to_string(size) + " bytes, too short for a satellite file (" + std::to_string(FS_IMAGE_SIZE) +
           " bytes)";
}

int loadImageCopy(DbState& db, const std::vector<uint8_t>& image)
{
    // The load appends a control record to the image it mounts.
    std::vector<uint8_t> copy = image;
    flash::FileSystem fs;
    FS_SetImage(fs, copy.data());
    return DB_LoadImage(db, fs);
}

} // namespace db
