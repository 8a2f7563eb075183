/*
 * Finds the satellite and TP a service is linked under, either by one walk per call or through a
 * map built in one walk for many lookups. A service under no TP gets two null pointers.
 */
#include "db/owners.h"

#include "db/database.h"

namespace db {

std::pair<SatRecord*, TpRecord*> ownersOf(const DbState& db, const ServRecord* serv)
{
    for (SatRecord* sat = db.satList; sat; sat = sat->next)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            for (const ServRecord* s = tp->firstServ; s; s = s->next)
                if (s == serv)
                    return {sat, tp};
    return {nullptr, nullptr};
}

std::unordered_map<const ServRecord*, std::pair<SatRecord*, TpRecord*>> ownersOfAll(const DbState& db)
{
    std::unordered_map<const ServRecord*, std::pair<SatRecord*, TpRecord*>> owners;
    owners.reserve(size_t(db.servCount));
    // emplace keeps the first owner met if a service is reached twice.
    for (SatRecord* sat = db.satList; sat; sat = sat->next)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                owners.emplace(serv, std::pair{sat, tp});
    return owners;
}

} // namespace db
