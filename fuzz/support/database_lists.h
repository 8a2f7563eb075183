#pragma once
#include "db/records.h"

#include <functional>

struct DbState;

// What to check of each record on the database lists; nothing by default.
struct RecordChecks {
    std::function<void(const SatRecord&)> sat = [](const SatRecord&) {};
    std::function<void(const TpRecord&)> tp = [](const TpRecord&) {};
    std::function<void(const SatRecord&, const ServRecord&)> serv = [](const SatRecord&, const ServRecord&) {};
};

// Walks the lists with the checks, then checks that the counters agree with
// what the lists reach and that no record waits in a pool.
void checkDatabaseLists(const DbState& db, const RecordChecks& checks);
