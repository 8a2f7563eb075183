/*
 * Reads a reference channel list in one of three formats and returns its services as a
 * db::ServiceList. The formats are a raw flash image, a JSON database and CSV rows.
 * referenceFormat checks for an image first, by its first byte, and otherwise defers to formatOf.
 * Each reader throws ImportError with the file name in the text. readReferenceFile loads the bytes
 * with a size limit and then hands them to readReference.
 */
#include "interchange/reference_file.h"

#include <algorithm>
#include <vector>

#include "csv_rows.h"
#include "db/compare.h"
#include "db/database.h"
#include "db/image_file.h"
#include "flash/control_record.h"
#include "flash/file_system.h"
#include "interchange/database_json.h"
#include "interchange/import_error.h"
#include "interchange/import_file.h"
#include "platform/regular_file.h"

namespace interchange {
namespace {

// A JSON or CSV reference larger than this is no channel list.
constexpr size_t kLargestReference = size_t(64) << 20;

enum class Format { Image, Json, Csv };

// An image starts with a control record or an erased control block.
Format referenceFormat(const std::string& bytes)
{
    // Either an erased first byte or the control magic marks an image; only when neither matches
    // does the text sniffing decide between JSON and CSV.
    if (!bytes.empty() && (static_cast<uint8_t>(bytes[0]) == 0xFF ||
                           bytes.compare(0, flash::kCtrlMagicSize, flash::kCtrlMagic, flash::kCtrlMagicSize) == 0))
        return Format::Image;
    return formatOf(bytes) == FileFormat::JsonDatabase ? Format::Json : Format::Csv;
}

db::ServiceList fromImage(const std::string& bytes, const std::string& name)
{
    // Longer input is accepted: only the first FS_IMAGE_SIZE bytes are copied, and anything after
    // them is ignored.
    if (bytes.size() < FS_IMAGE_SIZE)
        throw ImportError(platform::Message{
            QT_TRANSLATE_NOOP("CoreMessage", "%1: %2 bytes, too short for a satellite file (%3 bytes)"),
            {name, std::to_string(bytes.size()), std::to_string(FS_IMAGE_SIZE)}});
    std::vector<uint8_t> image(bytes.begin(), bytes.begin() + FS_IMAGE_SIZE);
    // `fs` is given a pointer into the local `image`, so the copy must be taken while both are
    // alive, as it is here.
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    const std::optional<db::DatabaseCopy> copy = db::copyAttachedImage(fs);
    if (!copy)
        throw ImportError(
            platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1: bad file system, no channel database"), {name}});
    return db::listServices(*copy);
}

db::ServiceList fromJson(const std::string& bytes, const std::string& name)
{
    const Json json = parseJson(bytes, name);
    DbState db;
    try {
        databaseFromJson(db, json);
    } catch (const ImportError& e) {
        // The inner message fills slot %2, so the text reads as the file name followed by the
        // database reason.
        throw ImportError(platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1: %2"), {name}}.nest(2, e.message));
    }
    return db::listServices(db);
}

db::ListedService fromRow(const csv::Row& row)
{
    // A row without a satellite gets an empty satellite name.
    db::ListedService listed{std::nullopt, row.satellite.value_or(""), row.frequency, row.horizontal, {}};
    ServRecord& serv = listed.service;
    serv.set_prog_name(row.name);
    serv.set_sid(row.sid);
    serv.set_vid(row.vid);
    serv.set_aid(row.aid);
    // A missing flag is stored as 0.
    serv.set_flag(row.flag.value_or(false) ? 1 : 0);
    return listed;
}

db::ServiceList fromCsv(const std::string& bytes, const std::string& name)
{
    CsvProblems problems;
    db::ServiceList list;
    // Once a line fails, the rows are not kept: the file is refused.
    csv::readRows(bytes, problems, [&](const csv::Row& row) {
        if (problems.empty())
            list.push_back(fromRow(row));
    });
    if (!problems.empty())
        throw ImportError(
            platform::Message{problems.size() > 1 ? QT_TRANSLATE_NOOP("CoreMessage", "%1: line %2: %3 (and %4 more)")
                                                  : QT_TRANSLATE_NOOP("CoreMessage", "%1: line %2: %3"),
                              {name, std::to_string(problems[0].line), "", std::to_string(problems.size() - 1)}}
                .nest(3, problems[0].what));
    // A file that parses cleanly but holds no rows is refused too.
    if (list.empty())
        throw ImportError(platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1: no service rows"), {name}});
    return list;
}

} // namespace

db::ServiceList readReference(const std::string& bytes, const std::string& name)
{
    switch (referenceFormat(bytes)) {
    case Format::Image: return fromImage(bytes, name);
    case Format::Json: return fromJson(bytes, name);
    case Format::Csv: break;
    }
    // CSV is the fallback when the bytes are neither an image nor JSON.
    return fromCsv(bytes, name);
}

db::ServiceList readReferenceFile(const std::filesystem::path& path)
{
    platform::Message error;
    // The size limit applies to every format, images included.
    const auto bytes = platform::readRegularFile(path, kLargestReference, error);
    if (!bytes)
        throw ImportError("cannot open " + path.string() + ": " + error.english());
    return readReference(std::string(bytes->begin(), bytes->end()), path.string());
}

} // namespace interchange
