#include <algorithm>
#include <unordered_set>
#include <vector>

#include "db/database.h"
#include "db/record_chain.h"
#include "service_table.h"

namespace {

void lowerTpCount(int by)
{
    DbState& s = dbState();
    s.tpCount = by > s.tpCount ? 0 : s.tpCount - by;
}

// Frees a TP's services after taking them out of the table; the TP stays.
void freeServicesOf(TpRecord* tp)
{
    std::unordered_set<const ServRecord*> doomed;
    for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
        doomed.insert(serv);
    db::removeServsFromTable([&](const ServRecord* p) { return doomed.count(p) != 0; });
    db::freeServChain(tp->firstServ);
    tp->firstServ = nullptr;
}

TpRecord* owningTp(const ServRecord* serv)
{
    for (SatRecord* sat = dbState().satList; sat; sat = sat->next)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            if (tp->firstServ == serv)
                return tp;
    return nullptr;
}

} // namespace

int16_t DB_NewSatId()
{
    std::vector<bool> used(65535, false);
    for (const SatRecord* sat = dbState().satList; sat; sat = sat->next)
        used[uint16_t(sat->sat_id()) % 65535] = true;
    for (unsigned id = 1; id <= 65534; ++id)
        if (!used[id])
            return int16_t(uint16_t(id));
    return 0;
}

void DB_AppendSat(SatRecord* sat)
{
    DbState& s = dbState();
    sat->next = nullptr;
    sat->prev = nullptr;
    if (!s.satList) {
        s.satList = sat;
    } else {
        SatRecord* last = s.satList;
        while (last->next)
            last = last->next;
        last->next = sat;
        sat->prev = last;
    }
    ++s.satCount;
}

SatRecord* DB_CreateSat(std::string_view name)
{
    SatRecord* sat = DB_NewSat();
    sat->set_name(name);
    sat->set_lnb_low(5150);
    sat->set_lnb_high(5150);
    sat->set_sat_id(DB_NewSatId());
    DB_AppendSat(sat);
    return sat;
}

void DB_AppendTp(SatRecord* sat, TpRecord* tp)
{
    tp->next = nullptr;
    tp->prev = nullptr;
    if (!sat->firstTp) {
        sat->firstTp = tp;
    } else {
        TpRecord* last = sat->firstTp;
        while (last->next)
            last = last->next;
        last->next = tp;
        tp->prev = last;
    }
    ++dbState().tpCount;
}

int DB_AppendServ(ServRecord* first, ServRecord* serv)
{
    serv->next = nullptr;
    if (!first) {
        serv->prev = nullptr;
        return 0;
    }
    int count = 1;
    ServRecord* last = first;
    for (; last->next; last = last->next)
        ++count;
    last->next = serv;
    serv->prev = last;
    return count;
}

int DB_CompareTp(const TpRecord* a, const TpRecord* b)
{
    const bool samePolarisation = (a->polarisation() == 0) == (b->polarisation() == 0);
    return a->frequency() == b->frequency() && samePolarisation ? 0 : 1;
}

int DB_InsertTp(TpRecord* first, TpRecord* tp)
{
    if (!first) {
        tp->prev = nullptr;
        tp->next = nullptr;
        return 0;
    }
    int position = 0;
    TpRecord* last = nullptr;
    for (TpRecord* e = first; e; e = e->next, ++position) {
        const int order = DB_CompareTp(tp, e);
        if (order == 0)
            return -1;
        if (order < 0) {
            tp->prev = e->prev;
            tp->next = e;
            if (e->prev)
                e->prev->next = tp;
            e->prev = tp;
            return position;
        }
        last = e;
    }
    last->next = tp;
    tp->prev = last;
    tp->next = nullptr;
    return position;
}

int DB_FindTp(TpRecord* first, const TpRecord* probe, const TpRecord* skip)
{
    int position = 0;
    for (const TpRecord* e = first; e; e = e->next, ++position)
        if (e != skip && DB_CompareTp(probe, e) == 0)
            return position;
    return -1;
}

void DB_FreeAll()
{
    DbState& s = dbState();
    for (SatRecord* sat = s.satList; sat;) {
        db::freeTpChain(sat->firstTp);
        SatRecord* next = sat->next;
        delete sat;
        sat = next;
    }
    s.satList = nullptr;
    DB_FreeServPool();
    DB_FreeTpPool();
    s.satCount = 0;
    s.tpCount = 0;
    s.servTable.fill(nullptr);
    s.servCount = 0;
}

void DB_DeleteTp(SatRecord* sat, TpRecord* tp)
{
    freeServicesOf(tp);
    if (tp->prev)
        tp->prev->next = tp->next;
    else
        sat->firstTp = tp->next;
    if (tp->next)
        tp->next->prev = tp->prev;
    delete tp;
    lowerTpCount(1);
}

void DB_DeleteSat(SatRecord* sat)
{
    DbState& s = dbState();
    while (sat->firstTp)
        DB_DeleteTp(sat, sat->firstTp);
    if (sat->prev)
        sat->prev->next = sat->next;
    else
        s.satList = sat->next;
    if (sat->next)
        sat->next->prev = sat->prev;
    delete sat;
    if (s.satCount > 0)
        --s.satCount;
}

void DB_DeleteServ(ServRecord* serv)
{
    DbState& s = dbState();
    const auto end = s.servTable.begin() + s.servCount;
    if (std::find(s.servTable.begin(), end, serv) == end)
        return;
    if (serv->prev) {
        serv->prev->next = serv->next;
    } else if (TpRecord* tp = owningTp(serv)) {
        tp->firstServ = serv->next;
    }
    if (serv->next)
        serv->next->prev = serv->prev;
    DB_RemoveServFromTable(serv);
    delete serv;
}
