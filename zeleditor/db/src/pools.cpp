#include <unordered_set>

#include "db/database.h"
#include "db/tp_chain.h"
#include "service_table.h"

void DB_PoolAppendTp(TpRecord* tp)
{
    db::chain::append(dbState().tpPool, tp);
}

void DB_PoolAppendServ(ServRecord* serv)
{
    db::chain::append(dbState().servPool, serv);
}

// A pooled TP may already hold services (an upload links some before the
// relink): they go with it, out of the table first.
void DB_FreeTpPool()
{
    DbState& s = dbState();
    std::unordered_set<const ServRecord*> doomed;
    for (TpRecord* tp = s.tpPool; tp; tp = tp->next)
        for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
            doomed.insert(serv);
    if (!doomed.empty())
        db::removeServsFromTable([&](const ServRecord* p) { return doomed.count(p) != 0; });
    const int freed = db::freeTpChain(s.tpPool);
    s.tpCount = freed > s.tpCount ? 0 : s.tpCount - freed;
}

void DB_FreeServPool()
{
    DbState& s = dbState();
    std::unordered_set<const ServRecord*> doomed;
    for (ServRecord* serv = s.servPool; serv; serv = serv->next)
        doomed.insert(serv);
    if (!doomed.empty())
        db::removeServsFromTable([&](const ServRecord* p) { return doomed.count(p) != 0; });
    db::chain::freeAll(s.servPool);
}
