#pragma once
// The channel database as JSON: satellites with their TPs in list order,
// services in channel order, favourite groups. Names are Latin-1 bytes,
// carried as JSON strings; `raw` is each record's stored bytes in hex.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

struct DbState;

namespace interchange {

using Json = nlohmann::ordered_json;

// No channel database comes near this; a JSON file past it is refused unread.
inline constexpr size_t kLargestJsonFile = size_t(64) << 20;

// Throws ImportError when the file cannot be read (a pipe or a device is
// refused without waiting), is larger than kLargestJsonFile, holds no JSON
// or names a key twice in one object.
Json readJsonFile(const std::string& path);
// The same for text already read; `source` names it in the message. A UTF-8
// byte order mark at the start is skipped.
Json parseJson(std::string_view text, const std::string& source);

// Names are stored as Latin-1; JSON and the terminal take UTF-8.
std::string latin1ToUtf8(const std::string& latin1);

// Also numbers every service's tp_id from the lists, as a rebuild would.
Json databaseToJson(DbState& db);
// The file `zeltool dump` prints and the editor exports.
std::string databaseJsonText(DbState& db);

// Replaces the database with the JSON's; throws ImportError with a message
// that names the offending element, leaving the database empty.
void databaseFromJson(DbState& db, const Json& json);

} // namespace interchange
