#include "linking.h"

#include <unordered_map>
#include <vector>

#include "db/database.h"
#include "db/record_chain.h"

namespace db {

namespace {

template <typename Record>
void takeFromPool(Record*& head, Record* record)
{
    unlinkRecord(head, record);
    record->prev = nullptr;
    record->next = nullptr;
}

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
    TpRecord* last = sat->firstTp;
    while (last->next)
        last = last->next;
    last->next = tp;
    tp->prev = last;
}

void appendServices(TpRecord* tp, const std::vector<ServRecord*>& services)
{
    DbState& s = dbState();
    ServRecord* last = tp->firstServ;
    while (last && last->next)
        last = last->next;
    for (ServRecord* serv : services) {
        takeFromPool(s.servPool, serv);
        if (last) {
            last->next = serv;
            serv->prev = last;
        } else {
            tp->firstServ = serv;
        }
        last = serv;
    }
}

} // namespace

// Buckets by key give the same result as walking the pools for every
// satellite and TP, in linear time: a bucket goes whole to the first owner.
void linkPools(ServMatch match)
{
    DbState& s = dbState();
    std::unordered_map<int16_t, std::vector<TpRecord*>> tpsBySat;
    for (TpRecord* tp = s.tpPool; tp; tp = tp->next)
        tpsBySat[tp->sat_id()].push_back(tp);
    std::unordered_map<uint32_t, std::vector<ServRecord*>> servsByTp;
    for (ServRecord* serv = s.servPool; serv; serv = serv->next)
        servsByTp[servKey(match, serv->sat_id(), serv->tp_id())].push_back(serv);

    for (SatRecord* sat = s.satList; sat; sat = sat->next) {
        auto tps = tpsBySat.extract(sat->sat_id());
        if (tps.empty())
            continue;
        for (TpRecord* tp : tps.mapped()) {
            takeFromPool(s.tpPool, tp);
            placeTp(sat, tp);
            auto services = servsByTp.extract(servKey(match, sat->sat_id(), tp->tp_id));
            if (!services.empty())
                appendServices(tp, services.mapped());
        }
    }
    DB_FreeTpPool();
    DB_FreeServPool();
}

} // namespace db
