#pragma once
// The CSV of the export, read back: one service a row, placed on a TP the
// database already holds. The rows replace every service of the database,
// or nothing changes at all.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct DbState;

namespace interchange {

struct CsvProblem {
    size_t line; // from 1
    std::string what;
};

// Reads the rows against the satellites and TPs of the database. With no
// problem, the rows' services replace the database's: the rows' order is
// the channel order and each TP's service order; a row takes over the
// first service not yet taken with its SID on its TP (keeping what the CSV
// has no column for: PCR, PMT, lock, skip, favourites, CAS), and other rows
// make new services. Otherwise every row that cannot be placed is returned
// with its line and the database is left as it was.
std::vector<CsvProblem> importCsv(std::string_view text);

// One message naming every problem's line: the first ones with their
// reasons, the others by line number.
std::string describeCsvProblems(const std::vector<CsvProblem>& problems);

// Fills the empty database with copies of `from`'s satellites, TPs and
// services in the same lists and channel order.
void copyDatabaseFrom(const DbState& from);

} // namespace interchange
