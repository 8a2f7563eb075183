#include <algorithm>
#include <string_view>

#include "command.h"
#include "db/compare.h"
#include "db/database.h"
#include "db/image.h"
#include "flash/fs.h"
#include "image_file.h"
#include "interchange/database_json.h"
#include "platform/regular_file.h"

namespace zeltool {

namespace {

// diff's own status for what it cannot do: 1 already means "different".
constexpr int kDiffError = 3;

// A JSON database begins with '{', after a byte order mark and blanks;
// anything else is taken for a satellite file.
bool isJsonText(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

// Read once, through the one reader that refuses pipes and devices.
std::vector<uint8_t> readInput(const std::string& path)
{
    std::string error;
    auto bytes = platform::readRegularFile(path, std::max<size_t>(FS_IMAGE_SIZE, interchange::kLargestJsonFile), error);
    if (!bytes)
        throw Failure("cannot open " + path + ": " + error);
    return std::move(*bytes);
}

void loadSide(const std::string& path, std::vector<uint8_t> bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (isJsonText(text)) {
        interchange::databaseFromJson(interchange::parseJson(text, path));
        return;
    }
    if (bytes.size() < FS_IMAGE_SIZE)
        throw Failure(path + ": " + std::to_string(bytes.size()) + " bytes, too short for a satellite file (" +
                      std::to_string(FS_IMAGE_SIZE) + " bytes)");
    bytes.resize(FS_IMAGE_SIZE);
    loadDatabase(bytes, path);
}

db::DatabaseCopy readDatabase(const std::string& path, std::ostream& err)
{
    try {
        loadSide(path, readInput(path));
    } catch (const std::runtime_error& e) { // Failure or ImportError
        throw Failure(e.what(), kDiffError);
    }
    // Records a side could not read are missing from the comparison, not removed.
    if (const DbLoadLoss& loss = dbState().loadLoss; loss.any())
        err << "zeltool: warning: " << path << ": " << db::describeLoadLoss(loss) << '\n';
    db::DatabaseCopy copy = db::copyDatabase();
    DB_FreeAll();
    return copy;
}

void addDiffCommand(CLI::App& app, Streams& streams)
{
    auto* cmd = app.add_subcommand(
        "diff", "List the satellites, TPs and services that B adds, removes or changes against A (exit 1 when any)");
    auto from = std::make_shared<std::string>();
    auto to = std::make_shared<std::string>();
    cmd->add_option("A", *from, "satellite file (.bin) or JSON channel database")->required();
    cmd->add_option("B", *to, "satellite file (.bin) or JSON channel database")->required();
    cmd->callback([from, to, &streams] {
        // Output that does not arrive is diff's error too, not "different".
        streams.outputFailureStatus = kDiffError;
        const db::DatabaseCopy a = readDatabase(*from, streams.err);
        const db::DatabaseCopy b = readDatabase(*to, streams.err);
        const auto differences = db::compareDatabases(a, b);
        for (const db::Difference& difference : differences)
            streams.out << interchange::latin1ToUtf8(db::describe(difference)) << '\n';
        if (!differences.empty())
            throw ExitWith{1};
    });
}

const CommandRegistration registration{35, addDiffCommand};

} // namespace

} // namespace zeltool
