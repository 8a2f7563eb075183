#pragma once
#include <functional>

struct DbState;
struct ServRecord;

namespace db {

// Removes every table entry the predicate picks in one pass, keeping the
// order of the rest; returns how many went.
int removeServsFromTable(DbState& db, const std::function<bool(const ServRecord*)>& doomed);

} // namespace db
