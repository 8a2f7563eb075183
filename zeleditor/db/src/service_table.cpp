#include "service_table.h"

#include <algorithm>

#include "db/database.h"

int DB_AddServToTable(ServRecord* serv)
{
    DbState& s = dbState();
    if (s.servCount >= kServiceTableSize)
        return DB_ERR_TABLE_FULL;
    s.servTable[s.servCount++] = serv;
    return DB_OK;
}

int DB_RemoveServFromTable(ServRecord* serv)
{
    return db::removeServsFromTable([serv](const ServRecord* p) { return p == serv; });
}

void DB_RebuildServTable()
{
    DbState& s = dbState();
    std::fill(s.servTable.begin(), s.servTable.end(), nullptr);
    s.servCount = 0;
    for (SatRecord* sat = s.satList; sat; sat = sat->next)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                if (DB_AddServToTable(serv) != DB_OK)
                    return; // the channel order ends at the table's size
}

void DB_RenumberServTpIds()
{
    int16_t tpId = 0;
    for (SatRecord* sat = dbState().satList; sat; sat = sat->next)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next, ++tpId)
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                serv->set_tp_id(tpId);
}

namespace db {

int removeServsFromTable(const std::function<bool(const ServRecord*)>& doomed)
{
    DbState& s = dbState();
    // A stable compaction: the table is the channel order.
    auto end = s.servTable.begin() + s.servCount;
    auto kept = std::remove_if(s.servTable.begin(), end, [&](ServRecord* p) { return doomed(p); });
    const int removed = int(end - kept);
    std::fill(kept, end, nullptr);
    s.servCount -= removed;
    return removed;
}

} // namespace db
