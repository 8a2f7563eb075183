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

} // namespace db
