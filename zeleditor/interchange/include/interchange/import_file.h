#pragma once
// File > Import's rules: what a file holds, and the database it gives,
// checked as a save would check it before the document takes it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/message.h"

struct DbState;

namespace interchange {

enum class FileFormat { CsvRows, JsonDatabase };

// A JSON database is an object: '{' first, after a UTF-8 byte order mark and
// blanks. Anything else is read as the export's CSV rows.
FileFormat formatOf(std::string_view bytes);

// Builds the file's database in the empty `into`: the JSON's, or
// `document`'s with the CSV's services. None when it is in place;
// otherwise what is wrong, one line each, naming the element or every
// line, with `into` left empty. A trial build, on an image of its own,
// refuses what the box's flash cannot hold.
std::vector<platform::Message> importFile(DbState& into, const std::string& bytes, const std::string& name,
                                          const DbState& document);

} // namespace interchange
