#pragma once
#include <filesystem>

#include "platform/message.h"

struct DbState;

// Writes every service as a CSV row, TV services first, then radio services.
// 0 when written, -1 when the file cannot be written, with the reason in
// `error` when given.
[[nodiscard]] int DB_ExportText(const DbState& db, const std::filesystem::path& path,
                                platform::Message* error = nullptr);
