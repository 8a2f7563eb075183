#pragma once
// The CSV of the export, read back: one service a row, placed on a TP the
// database already holds. The rows replace every service of the database,
// or nothing changes at all.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/message.h"

struct DbState;

namespace interchange {

struct CsvProblem {
    size_t line; // from 1
    platform::Message what; // names in UTF-8
};

// The rows that cannot be placed: the first ones with their reasons, the
// next ones by line number as ranges ("7, 9-12"), the rest only counted, so
// that a file of nothing but bad rows costs no more than a good one.
class CsvProblems {
public:
    static constexpr size_t kWithReasons = 20;
    static constexpr size_t kLineRanges = 200;

    void add(size_t line, platform::Message what);
    bool empty() const { return m_count == 0; }
    // Every problem, listed or not.
    size_t size() const { return m_count; }
    // The problems with their reasons, in line order.
    const std::vector<CsvProblem>& listed() const { return m_listed; }
    const CsvProblem& operator[](size_t i) const { return m_listed[i]; }
    std::vector<CsvProblem>::const_iterator begin() const { return m_listed.begin(); }
    std::vector<CsvProblem>::const_iterator end() const { return m_listed.end(); }
    // First and last line of each run of problems after the listed ones.
    const std::vector<std::pair<size_t, size_t>>& laterLines() const { return m_laterLines; }
    // Problems in neither.
    size_t uncounted() const;

private:
    std::vector<CsvProblem> m_listed;
    std::vector<std::pair<size_t, size_t>> m_laterLines;
    size_t m_inLaterLines = 0;
    size_t m_count = 0;
};

// Reads the rows against the satellites and TPs of the database. With no
// problem, the rows' services replace the database's: the rows' order is
// the channel order and each TP's service order; a row takes over the
// first service not yet taken with its SID on its TP (keeping what the CSV
// has no column for: PCR, PMT, CAS, and lock, skip and favourites unless
// the file has their columns), and other rows
// make new services. Otherwise every row that cannot be placed is returned
// with its line and the database is left as it was. Names in the reasons
// are UTF-8 whatever the file's own encoding.
CsvProblems importCsv(DbState& db, std::string_view text);

// The problems, one line each: how many, the first ones with their
// reasons, then the others by line number. Names are UTF-8.
std::vector<platform::Message> csvProblemMessages(const CsvProblems& problems);
// Those lines in English.
std::string describeCsvProblems(const CsvProblems& problems);

// Fills the empty database with copies of `from`'s satellites, TPs and
// services in the same lists and channel order, and its favourite groups.
void copyDatabaseFrom(DbState& db, const DbState& from);

} // namespace interchange
