#pragma once
// The files File > Import and File > Export exchange: the CSV of the export
// and the JSON channel database of `zeltool dump`.
#include "platform/message.h"

#include <QString>

#include <filesystem>

struct DbState;

namespace ui {

enum class InterchangeFormat { Csv, Json };

// The dialogs' file types; the CSV comes first, as Export always wrote it.
extern const char* const kExportFilter;
extern const char* const kImportFilter;

// The type the user chose in the dialog; under "All files", the name's suffix.
InterchangeFormat exportFormat(const QString& chosenType, const QString& path);

// Writes the database; false with the reason.
bool writeInterchangeFile(DbState& db, const std::filesystem::path& path, InterchangeFormat format,
                          platform::Message& error);

} // namespace ui
