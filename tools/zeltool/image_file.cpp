/*
 * Gives the zeltool commands their shared file steps. Each step reads, loads, builds or writes
 * through the db and interchange layers and turns every error into a Failure naming the file.
 * loadInputDatabase reads the file once and tells JSON from an image by its content. Before a
 * command writes, refuseOutputOverInput compares device and inode.
 */
#include "image_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <ostream>
#include <string_view>

#include "command.h"
#include "db/database.h"
#include "db/image.h"
#include "db/image_file.h"
#include "db/safe_write.h"
#include "interchange/database_json.h"
#include "interchange/import_file.h"
#include "platform/regular_file.h"

namespace zeltool {

namespace {

// Read once, through the one reader that refuses pipes and devices.
std::vector<uint8_t> readInput(const std::string& path)
{
    platform::Message error;
    // The cap is the larger of the image size and the largest JSON file, so either format fits in
    // the one read.
    auto bytes = platform::readRegularFile(path, std::max<size_t>(FS_IMAGE_SIZE, interchange::kLargestJsonFile), error);
    if (!bytes)
        throw Failure("cannot open " + path + ": " + error.english());
    return std::move(*bytes);
}

void loadInput(DbState& db, const std::string& path, std::vector<uint8_t> bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (interchange::formatOf(text) == interchange::FileFormat::JsonDatabase) {
        interchange::databaseFromJson(db, interchange::parseJson(text, path));
        return;
    }
    // A shorter image is refused, and a longer one is cut to FS_IMAGE_SIZE, so trailing bytes are
    // ignored.
    if (bytes.size() < FS_IMAGE_SIZE)
        throw Failure(path + ": " + db::tooShortForImage(bytes.size()).english());
    bytes.resize(FS_IMAGE_SIZE);
    loadDatabase(db, bytes, path);
}

} // namespace

std::vector<uint8_t> readImageFile(const std::filesystem::path& path)
{
    platform::Message error;
    auto image = db::readImageFile(path, error);
    if (!image)
        throw Failure("cannot open " + path.string() + ": " + error.english());
    return std::move(*image);
}

void loadDatabase(DbState& db, const std::vector<uint8_t>& image, const std::filesystem::path& path)
{
    if (db::loadImageCopy(db, image) != DB_OK)
        throw Failure(path.string() + ": bad file system, no channel database");
}

void loadInputDatabase(DbState& db, const std::string& path, std::ostream& err, int failureStatus)
{
    try {
        loadInput(db, path, readInput(path));
    } catch (const std::runtime_error& e) { // Failure or ImportError
        throw Failure(e.what(), failureStatus);
    }
    // The warning is written only after the load has succeeded.
    if (const DbLoadLoss& loss = db.loadLoss; loss.any())
        err << "zeltool: warning: " << path << ": " << db::describeLoadLoss(loss) << '\n';
}

std::vector<uint8_t> buildImage(DbState& db)
{
    std::vector<uint8_t> image;
    if (const int result = db::buildImageCopy(db, image); result != DB_OK)
        throw Failure(db::buildErrorText(result));
    return image;
}

void refuseOutputOverInput(const std::filesystem::path& input, const std::filesystem::path& output)
{
    struct stat in {
    }, out{};
    // When either stat fails, for example because the output does not exist yet, nothing is
    // refused. Matching device and inode catch the same file reached through links or other
    // spellings.
    if (::stat(input.c_str(), &in) == 0 && ::stat(output.c_str(), &out) == 0 && in.st_dev == out.st_dev &&
        in.st_ino == out.st_ino)
        throw Failure("cannot write " + output.string() + ": it is the input file " + input.string());
}

void writeOutput(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    platform::Message error;
    if (!db::writeFileSafely(path, bytes, &error))
        throw Failure(error.english());
}

} // namespace zeltool
