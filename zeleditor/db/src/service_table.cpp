/*
 * Keeps DbState's flat service table, whose order is the channel order, in step with the
 * satellite, TP and service chains: it appends to it, removes from it with compaction, rebuilds it
 * from the chains, and renumbers each service's TP id by the TP's position.
 */
#include "service_table.h"

#include <algorithm>

#include "db/database.h"

int DB_AddServToTable(DbState& db, ServRecord* serv)
{
    // When the table is full, the service is left out and the caller gets DB_ERR_TABLE_FULL.
    if (db.servCount >= kServiceTableSize)
        return DB_ERR_TABLE_FULL;
    db.servTable[db.servCount++] = serv;
    return DB_OK;
}

int DB_RemoveServFromTable(DbState& db, ServRecord* serv)
{
    return db::removeServsFromTable(db, [serv](const ServRecord* p) { return p == serv; });
}

void DB_RebuildServTable(DbState& db)
{
    // Rebuilding discards the previous channel order; the new one is chain order, satellite by
    // satellite.
    std::fill(db.servTable.begin(), db.servTable.end(), nullptr);
    db.servCount = 0;
    for (SatRecord* sat = db.satList; sat; sat = sat->next)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                if (DB_AddServToTable(db, serv) != DB_OK)
                    return; // the channel order ends at the table's size
}

void DB_RenumberServTpIds(DbState& db)
{
    // TP ids count every TP across all satellites from 0 in chain order, TPs without services
    // included, so ids do not restart for each satellite.
    int16_t tpId = 0;
    for (SatRecord* sat = db.satList; sat; sat = sat->next)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next, ++tpId)
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                serv->set_tp_id(tpId);
}

namespace db {

int removeServsFromTable(DbState& db, const std::function<bool(const ServRecord*)>& doomed)
{
    // A stable compaction: the table is the channel order.
    auto end = db.servTable.begin() + db.servCount;
    // remove_if keeps the order of the entries it keeps; the freed slots after them are set to
    // null, and servCount drops by the number removed.
    auto kept = std::remove_if(db.servTable.begin(), end, [&](ServRecord* p) { return doomed(p); });
    const int removed = int(end - kept);
    std::fill(kept, end, nullptr);
    db.servCount -= removed;
    return removed;
}

} // namespace db
