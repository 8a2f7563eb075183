#include "ui/interchange_files.h"

#include "db/database.h"
#include "db/image.h"
#include "db/safe_write.h"
#include "db/text_export.h"
#include "flash/file_system.h"
#include "interchange/csv_import.h"
#include "interchange/database_json.h"
#include "interchange/import_error.h"

#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace ui {

const char* const kExportFilter = "Text files (*.txt);;JSON channel database (*.json);;All files (*.*)";
const char* const kImportFilter = "Text files (*.txt *.csv);;JSON channel database (*.json);;All files (*.*)";

namespace {

bool isJsonType(const QString& chosenType)
{
    return chosenType.contains(QLatin1String("*.json"));
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool isAllFiles(const QString& chosenType)
{
    return chosenType.contains(QLatin1String("*.*"));
}

// Why a save would refuse the database: one the box's flash cannot hold is
// no database to import. The trial build leaves the document's image alone.
std::string buildRefusal(DbState& imported)
{
    std::vector<uint8_t> scratch(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem fs;
    FS_SetImage(fs, scratch.data());
    const int built = DB_BuildImage(imported, fs);
    return built == DB_OK ? std::string() : db::buildErrorText(built);
}

} // namespace

InterchangeFormat exportFormat(const QString& chosenType, const QString& path)
{
    if (isAllFiles(chosenType))
        return QFileInfo(path).suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0
                   ? InterchangeFormat::Json
                   : InterchangeFormat::Csv;
    return isJsonType(chosenType) ? InterchangeFormat::Json : InterchangeFormat::Csv;
}

InterchangeFormat importFormat(const std::string& bytes)
{
    // A CSV row starts with its kind letter; the JSON database is an object.
    std::string_view text = bytes;
    if (text.starts_with(kUtf8ByteOrderMark))
        text.remove_prefix(kUtf8ByteOrderMark.size());
    const auto first = std::find_if_not(text.begin(), text.end(),
                                        [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    return first != text.end() && *first == '{' ? InterchangeFormat::Json : InterchangeFormat::Csv;
}

bool writeInterchangeFile(DbState& db, const std::filesystem::path& path, InterchangeFormat format, std::string& error)
{
    if (format == InterchangeFormat::Csv)
        return DB_ExportText(db, path, &error) == 0;
    const std::string text = interchange::databaseJsonText(db);
    return db::writeFileSafely(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &error);
}

QString importInterchangeFile(DbState& into, const std::string& bytes, const QString& name, InterchangeFormat format,
                              const DbState& document)
{
    QString problem;
    if (format == InterchangeFormat::Json) {
        try {
            interchange::databaseFromJson(into, interchange::parseJson(bytes, name.toStdString()));
        } catch (const interchange::ImportError& e) {
            problem = QString::fromStdString(e.what());
        }
    } else {
        interchange::copyDatabaseFrom(into, document);
        if (const auto problems = interchange::importCsv(into, bytes); !problems.empty())
            problem = QString::fromStdString(interchange::describeCsvProblems(problems));
    }
    if (problem.isEmpty())
        if (const std::string refusal = buildRefusal(into); !refusal.empty())
            problem = QString::fromStdString(refusal);
    if (!problem.isEmpty())
        DB_FreeAll(into);
    return problem;
}

} // namespace ui
