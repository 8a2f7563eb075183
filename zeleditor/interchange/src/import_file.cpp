/*
 * Reads a file a user picked, either a JSON database or CSV rows, into a separate DbState and then
 * checks that a flash image can be built from the result. formatOf picks the reader by the first
 * non-space character. readInto seeds `into` from the open document and applies the file.
 * buildRefusal runs only after a clean read. Any message from either step frees `into`, so a
 * caller gets either an empty list and a complete database or the reasons and nothing.
 */
#include "interchange/import_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "db/database.h"
#include "db/image.h"
#include "db/image_file.h"
#include "interchange/csv_import.h"
#include "interchange/database_json.h"
#include "interchange/import_error.h"

namespace interchange {
namespace {

// formatOf skips this prefix, so a JSON file saved with a byte order mark is still recognised as
// JSON.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Why a save would refuse the database: one the box's flash cannot hold is
// no database to import.
std::vector<platform::Message> buildRefusal(DbState& imported)
{
    // The image is built into a throwaway buffer only to learn whether it fits; the bytes are
    // never used.
    std::vector<uint8_t> scratch;
    const int built = db::buildImageCopy(imported, scratch);
    if (built == DB_OK)
        return {};
    return {{db::buildErrorText(built)}};
}

std::vector<platform::Message> readInto(DbState& into, const std::string& bytes, const std::string& name,
                                        const DbState& document)
{
    if (formatOf(bytes) == FileFormat::JsonDatabase) {
        // The groups the file names take its names; the others keep the document's.
        into.favGroups = document.favGroups;
        into.favListAsLoaded = document.favListAsLoaded;
        try {
            // Parse failures and database failures both arrive as one ImportError, whose single
            // message becomes the result.
            databaseFromJson(into, parseJson(bytes, name));
        } catch (const ImportError& e) {
            return {e.message};
        }
        return {};
    }
    // CSV rows are applied to a copy of the open document rather than to an empty database.
    copyDatabaseFrom(into, document);
    const CsvProblems problems = importCsv(into, bytes);
    if (problems.empty())
        return {};
    return csvProblemMessages(problems);
}

} // namespace

FileFormat formatOf(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8ByteOrderMark))
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    // The cast to unsigned char keeps bytes 0x80 and above valid for isspace.
    const auto first = std::find_if_not(bytes.begin(), bytes.end(),
                                        [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    // For example, BOM + "  {" gives JsonDatabase, while an empty or all-whitespace file gives
    // CsvRows.
    return first != bytes.end() && *first == '{' ? FileFormat::JsonDatabase : FileFormat::CsvRows;
}

std::vector<platform::Message> importFile(DbState& into, const std::string& bytes, const std::string& name,
                                          const DbState& document)
{
    std::vector<platform::Message> problem = readInto(into, bytes, name, document);
    if (problem.empty())
        problem = buildRefusal(into);
    if (!problem.empty())
        DB_FreeAll(into);
    return problem;
}

} // namespace interchange
