#pragma once
// The files File > Import and File > Export exchange: the CSV of the export
// and the JSON channel database of `zeltool dump`.
#include <QString>

#include <filesystem>
#include <string>

struct DbState;

namespace ui {

enum class InterchangeFormat { Csv, Json };

// The dialogs' file types; the CSV comes first, as Export always wrote it.
extern const char* const kExportFilter;
extern const char* const kImportFilter;

// The type the user chose in the dialog; under "All files", the name's suffix.
InterchangeFormat exportFormat(const QString& chosenType, const QString& path);
// What an imported file holds, whichever type the dialog showed: its first
// character tells.
InterchangeFormat importFormat(const std::string& bytes);

// Writes the database; false with the reason.
bool writeInterchangeFile(DbState& db, const std::filesystem::path& path, InterchangeFormat format, std::string& error);

// Builds the file's database in the empty `into`: the JSON's, or
// `document`'s with the CSV's services. Empty when it is in place;
// otherwise what is wrong, naming the element or every line, with `into`
// left empty. A trial build of the import, on an image of its own, refuses
// what the box's flash cannot hold.
QString importInterchangeFile(DbState& into, const std::string& bytes, const QString& name, InterchangeFormat format,
                              const DbState& document);

} // namespace ui
