#pragma once
#include <filesystem>

// Writes every service as a CSV row, TV services first, then radio services.
// 0 when written, -1 when the file cannot be written.
int DB_ExportText(const std::filesystem::path& path);
