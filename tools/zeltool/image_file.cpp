#include "image_file.h"

#include <fstream>

#include "command.h"
#include "db/database.h"
#include "db/image.h"
#include "db/safe_write.h"
#include "flash/fs.h"

namespace zeltool {

namespace {

// Attaches an image to the data manager for one scope.
class AttachedImage {
public:
    explicit AttachedImage(std::vector<uint8_t>& image) { FS_SetImage(image.data()); }
    ~AttachedImage() { FS_SetImage(nullptr); }
    AttachedImage(const AttachedImage&) = delete;
    AttachedImage& operator=(const AttachedImage&) = delete;
};

std::string buildFailure(int result)
{
    switch (result) {
    case DB_ERR_FILE:
        return "cannot create the database files in the image";
    case DB_ERR_SHORT:
        return "the database does not fit the flash";
    default:
        return "cannot mount the image";
    }
}

} // namespace

std::vector<uint8_t> readImageFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure("cannot open " + path.string());
    std::vector<uint8_t> image(FS_IMAGE_SIZE);
    in.read(reinterpret_cast<char*>(image.data()), std::streamsize(image.size()));
    const auto got = size_t(in.gcount());
    if (got < image.size())
        throw Failure(path.string() + ": " + std::to_string(got) + " bytes, too short for a satellite file (" +
                      std::to_string(image.size()) + " bytes)");
    return image;
}

void loadDatabase(const std::vector<uint8_t>& image, const std::filesystem::path& path)
{
    std::vector<uint8_t> copy = image;
    AttachedImage attached(copy);
    if (DB_LoadImage() != DB_OK)
        throw Failure(path.string() + ": bad file system, no channel database");
}

std::vector<uint8_t> buildImage()
{
    std::vector<uint8_t> image(FS_IMAGE_SIZE, 0xFF);
    AttachedImage attached(image);
    if (const int result = DB_BuildImage(); result != DB_OK)
        throw Failure(buildFailure(result));
    return image;
}

void writeOutput(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::string error;
    if (!db::writeFileSafely(path, bytes, &error))
        throw Failure(error);
}

} // namespace zeltool
