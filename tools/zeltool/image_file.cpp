#include "image_file.h"

#include <sys/stat.h>

#include <cctype>
#include <fstream>

#include "command.h"
#include "db/database.h"
#include "db/image.h"
#include "db/safe_write.h"
#include "flash/fs.h"
#include "interchange/database_json.h"
#include "platform/regular_file.h"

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

// A JSON database begins with '{'; anything else is taken for a satellite file.
bool looksLikeJson(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char c = 0;
    while (in.get(c) && std::isspace(static_cast<unsigned char>(c))) {}
    return in && c == '{';
}

} // namespace

std::vector<uint8_t> readImageFile(const std::filesystem::path& path)
{
    std::string error;
    auto image = platform::readRegularFile(path, FS_IMAGE_SIZE, error);
    if (!image)
        throw Failure("cannot open " + path.string() + ": " + error);
    if (image->size() < FS_IMAGE_SIZE)
        throw Failure(path.string() + ": " + std::to_string(image->size()) +
                      " bytes, too short for a satellite file (" + std::to_string(FS_IMAGE_SIZE) + " bytes)");
    return std::move(*image);
}

void loadDatabase(const std::vector<uint8_t>& image, const std::filesystem::path& path)
{
    std::vector<uint8_t> copy = image;
    AttachedImage attached(copy);
    if (DB_LoadImage() != DB_OK)
        throw Failure(path.string() + ": bad file system, no channel database");
}

void loadInputDatabase(const std::string& path, int failureStatus)
{
    try {
        if (looksLikeJson(path))
            interchange::databaseFromJson(interchange::readJsonFile(path));
        else
            loadDatabase(readImageFile(path), path);
    } catch (const std::runtime_error& e) { // Failure or ImportError
        throw Failure(e.what(), failureStatus);
    }
}

std::vector<uint8_t> buildImage()
{
    std::vector<uint8_t> image(FS_IMAGE_SIZE, 0xFF);
    AttachedImage attached(image);
    if (const int result = DB_BuildImage(); result != DB_OK)
        throw Failure(db::buildErrorText(result));
    return image;
}

void refuseOutputOverInput(const std::filesystem::path& input, const std::filesystem::path& output)
{
    struct stat in {
    }, out{};
    if (::stat(input.c_str(), &in) == 0 && ::stat(output.c_str(), &out) == 0 && in.st_dev == out.st_dev &&
        in.st_ino == out.st_ino)
        throw Failure("cannot write " + output.string() + ": it is the input file " + input.string());
}

void writeOutput(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::string error;
    if (!db::writeFileSafely(path, bytes, &error))
        throw Failure(error);
}

} // namespace zeltool
