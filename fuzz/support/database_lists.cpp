/*
 * Walks the sat list, each sat's tp list and each tp's serv list through the given checks while
 * counting each kind, then traps unless the database counters match those counts and both pools
 * are empty.
 */
#include "database_lists.h"

#include "db/database.h"
#include "fuzz_check.h"

void checkDatabaseLists(const DbState& db, const RecordChecks& checks)
{
    int sats = 0, tps = 0, servs = 0;
    for (const SatRecord* sat = db.satList; sat; sat = sat->next, ++sats) {
        checks.sat(*sat);
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next, ++tps) {
            checks.tp(*tp);
            // Each serv check also receives the sat that owns its tp.
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next, ++servs)
                checks.serv(*sat, *serv);
        }
    }
    check(db.satCount == sats && db.tpCount == tps && db.servCount == servs);
    check(!db.tpPool && !db.servPool);
}
