#pragma once
// The rows of a service list in the CSV of the export, or with a header
// line naming its columns, each read and checked on its own.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
    std::optional<bool> lock;
    std::optional<bool> skip;
    std::optional<uint16_t> favourites; // the attribute bits of the groups named
};

// A short, printable quote of a field or a name, in UTF-8 for the message:
// `utf8` says what the text is in, UTF-8 or Latin-1.
std::string quoted(std::string_view text, bool utf8);

// Reads the rows one line at a time, so that a long file costs no more than
// its line at hand: each row that reads goes to `take`, each line that does
// not is added to `problems` with its reason as it comes, so that problems
// `take` adds stay in line order too. A header that cannot be used is the
// one problem. Names are UTF-8 when the whole text reads as UTF-8, else
// Latin-1; rows hold them in Latin-1.
void readRows(std::string_view text, CsvProblems& problems, const std::function<void(const Row&)>& take);

} // namespace interchange::csv
