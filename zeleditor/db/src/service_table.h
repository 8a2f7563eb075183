#pragma once
#include <functional>

struct ServRecord;

namespace db {

// Removes every table entry the predicate picks in one pass, keeping the
// order of the rest; returns how many went.
int removeServsFromTable(const std::function<bool(const ServRecord*)>& doomed);

} // namespace db
