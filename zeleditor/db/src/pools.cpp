#include <unordered_set>

#include "db/database.h"
#include "db/tp_chain.h"
#include "service_table.h"

void DB_PoolAppendTp(DbState& db, TpRecord* tp)
{
    db::chain::append(db.tpPool, tp);
}

void DB_PoolAppendServ(DbState& db, ServRecord* serv)
{
    db::chain::append(db.servPool, serv);
}

// A pooled TP may already hold services (an upload links some before the
// relink): they go with it, out of the table first.
void DB_FreeTpPool(DbState& db)
{
    std::unordered_set<const ServRecord*> doomed;
    for (TpRecord* tp = db.tpPool; tp; tp = tp->next)
        for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
            doomed.insert(serv);
    if (!doomed.empty())
        db::removeServsFromTable(db, [&](const ServRecord* p) { return doomed.count(p) != 0; });
    const int freed = db::freeTpChain(db.tpPool);
    db.tpCount = freed > db.tpCount ? 0 : db.tpCount - freed;
}

void DB_FreeServPool(DbState& db)
{
    std::unordered_set<const ServRecord*> doomed;
    for (ServRecord* serv = db.servPool; serv; serv = serv->next)
        doomed.insert(serv);
    if (!doomed.empty())
        db::removeServsFromTable(db, [&](const ServRecord* p) { return doomed.count(p) != 0; });
    db::chain::freeAll(db.servPool);
}
