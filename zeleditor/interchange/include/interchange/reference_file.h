#pragma once
// A reference list read from a file while a database is open: a satellite
// file, a JSON database or a CSV of the export (with a header naming its
// columns, or the export's own), told apart by their contents.
#include <filesystem>
#include <string>

#include "db/listed_service.h"

namespace interchange {

// Every service of the file in its channel order. The program's database
// is left as it was; a satellite file is read on a file system of its own.
// A CSV has no positions. Throws ImportError naming the file and what is
// wrong.
db::ServiceList readReferenceFile(const std::filesystem::path& path);
// The same for bytes already read; `name` names them in a message.
db::ServiceList readReference(const std::string& bytes, const std::string& name);

} // namespace interchange
