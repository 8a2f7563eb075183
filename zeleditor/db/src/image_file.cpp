/*
 * Reads a satellite image file from disk and rejects one shorter than FS_IMAGE_SIZE. It runs the
 * database load or build on an image buffer by pointing a flash::FileSystem at the buffer's bytes
 * with FS_SetImage.
 */
#include "db/image_file.h"

#include "db/image.h"
#include "flash/file_system.h"
#include "platform/regular_file.h"

namespace db {

std::optional<std::vector<uint8_t>> readImageFile(const std::filesystem::path& path, platform::Message& error)
{
    auto image = platform::readRegularFile(path, FS_IMAGE_SIZE, error);
    if (!image)
        return std::nullopt;
    // readRegularFile is capped at FS_IMAGE_SIZE bytes, so a file that is too short is the only
    // case that fails here.
    if (image->size() < FS_IMAGE_SIZE) {
        error = tooShortForImage(image->size());
        return std::nullopt;
    }
    return image;
}

platform::Message tooShortForImage(size_t size)
{
    return {QT_TRANSLATE_NOOP("CoreMessage", "%1 bytes, too short for a satellite file (%2 bytes)"),
            {std::to_string(size), std::to_string(FS_IMAGE_SIZE)}};
}

int loadImageCopy(DbState& db, std::vector<uint8_t> image)
{
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    return DB_LoadImage(db, fs);
}

int buildImageCopy(DbState& db, std::vector<uint8_t>& image)
{
    image.assign(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    return DB_BuildImage(db, fs);
}

} // namespace db
