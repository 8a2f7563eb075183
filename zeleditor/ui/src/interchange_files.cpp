#include "ui/interchange_files.h"

#include "db/database.h"
#include "db/safe_write.h"
#include "db/text_export.h"
#include "interchange/database_json.h"

#include <QFileInfo>

namespace ui {

// Translated where the dialogs open; the chosen type is told by its pattern.
//: File types of the export and import dialogs: keep the patterns in brackets.
const char* const kExportFilter =
    QT_TRANSLATE_NOOP("CMainFrame", "Text files (*.txt);;JSON channel database (*.json);;All files (*.*)");
//: File types of the export and import dialogs: keep the patterns in brackets.
const char* const kImportFilter =
    QT_TRANSLATE_NOOP("CMainFrame", "Text files (*.txt *.csv);;JSON channel database (*.json);;All files (*.*)");

namespace {

bool isJsonType(const QString& chosenType)
{
    return chosenType.contains(QLatin1String("*.json"));
}

bool isAllFiles(const QString& chosenType)
{
    return chosenType.contains(QLatin1String("*.*"));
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

bool writeInterchangeFile(DbState& db, const std::filesystem::path& path, InterchangeFormat format,
                          platform::Message& error)
{
    if (format == InterchangeFormat::Csv)
        return DB_ExportText(db, path, &error) == 0;
    const std::string text = interchange::databaseJsonText(db);
    return db::writeFileSafely(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &error);
}

} // namespace ui
