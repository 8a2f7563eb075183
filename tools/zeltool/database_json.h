#pragma once
// The channel database as JSON: satellites with their TPs in list order,
// services in channel order, favourite groups. Names are Latin-1 bytes,
// carried as JSON strings; `raw` is each record's stored bytes in hex.
#include <nlohmann/json.hpp>

namespace zeltool {

using Json = nlohmann::ordered_json;

// Also numbers every service's tp_id from the lists, as a rebuild would.
Json databaseToJson();

// Replaces the database with the JSON's; throws Failure with a message that
// names the offending element, leaving the database empty.
void databaseFromJson(const Json& json);

} // namespace zeltool
