#include "linking.h"

#include <unordered_map>
#include <vector>

#include "db/database.h"
#include "db/record_chain.h"

namespace db {

namespace {

uint32_t servKey(ServMatch match, int16_t satId, int16_t tpId)
{
    const uint32_t tp = uint16_t(tpId);
    return match == ServMatch::SatAndTp ? (uint32_t(uint16_t(satId)) << 16) | tp : tp;
}

void placeTp(SatRecord* sat, TpRecord* tp)
{
    const int position = DB_InsertTp(sat->firstTp, tp);
    if (position == 0)
        sat->firstTp = tp;
    if (position >= 0)
        return;
    // A duplicate from the box's own file or line is kept, not lost.
    chain::append(sat->firstTp, tp);
}

void appendServices(DbState& db, TpRecord* tp, const std::vector<ServRecord*>& services)
{
    ServRecord* last = chain::last(tp->firstServ);
    for (ServRecord* serv : services) {
        chain::unlink(db.servPool, serv);
        chain::append(tp->firstServ, last, serv);
    }
}

} // namespace

// Buckets by key give the same result as walking the pools for every
// satellite and TP, in linear time: a bucket goes whole to the first owner.
void linkPools(DbState& db, ServMatch match)
{
    std::unordered_map<int16_t, std::vector<TpRecord*>> tpsBySat;
    for (TpRecord* tp = db.tpPool; tp; tp = tp->next)
        tpsBySat[tp->sat_id()].push_back(tp);
    std::unordered_map<uint32_t, std::vector<ServRecord*>> servsByTp;
    for (ServRecord* serv = db.servPool; serv; serv = serv->next)
        servsByTp[servKey(match, serv->sat_id(), serv->tp_id())].push_back(serv);

    for (SatRecord* sat = db.satList; sat; sat = sat->next) {
        auto tps = tpsBySat.extract(sat->sat_id());
        if (tps.empty())
            continue;
        for (TpRecord* tp : tps.mapped()) {
            chain::unlink(db.tpPool, tp);
            placeTp(sat, tp);
            auto services = servsByTp.extract(servKey(match, sat->sat_id(), tp->tp_id));
            if (!services.empty())
                appendServices(db, tp, services.mapped());
        }
    }
    DB_FreeTpPool(db);
    DB_FreeServPool(db);
}

} // namespace db
