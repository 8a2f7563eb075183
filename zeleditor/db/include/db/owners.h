#pragma once
// Which satellite and TP hold a record: the lists link downwards only.
#include <utility>

#include "db/records.h"

struct DbState;

namespace db {

// The satellite and TP whose list holds the very record; both null when
// none does (a pooled service, or one already taken out).
std::pair<SatRecord*, TpRecord*> ownersOf(const DbState& db, const ServRecord* serv);

} // namespace db
