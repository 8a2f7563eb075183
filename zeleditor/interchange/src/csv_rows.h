#pragma once
// The rows of a service list in the CSV of the export, or with a header
// line naming its columns, each read and checked on its own.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv_reader.h"
#include "interchange/csv_import.h"

namespace interchange::csv {

struct Row {
    size_t line = 0;
    std::optional<bool> radio; // from the type column
    std::string name; // Latin-1
    int32_t frequency = 0;
    std::optional<int32_t> symbolRate;
    bool horizontal = false;
    int16_t sid = 0;
    int16_t vid = 0;
    int16_t aid = 0;
    std::optional<bool> flag;
    std::optional<std::string> satellite; // Latin-1
};

// A short, printable quote of what a field held.
std::string quoted(std::string_view field);

// The rows that read; every line that does not is a problem with its
// reason, in line order. A header that cannot be used is the one problem.
std::vector<Row> readRows(std::string_view text, std::vector<CsvProblem>& problems);

} // namespace interchange::csv
