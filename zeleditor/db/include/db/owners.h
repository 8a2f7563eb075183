#pragma once
// Which satellite and TP hold a record: the lists link downwards only.
#include <unordered_map>
#include <utility>

#include "db/records.h"

struct DbState;

namespace db {

// The satellite and TP whose list holds the very record; both null when
// none does (a pooled service, or one already taken out).
std::pair<SatRecord*, TpRecord*> ownersOf(const DbState& db, const ServRecord* serv);
// The owners of every service in the lists, in one walk: for views that
// show the owners of many services at once.
std::unordered_map<const ServRecord*, std::pair<SatRecord*, TpRecord*>> ownersOfAll(const DbState& db);

} // namespace db
