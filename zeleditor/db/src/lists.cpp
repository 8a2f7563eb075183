#include <algorithm>
#include <unordered_set>
#include <vector>

#include "db/database.h"
#include "db/tp_chain.h"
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
    db::chain::freeAll(tp->firstServ);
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
    db::chain::append(s.satList, sat);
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
    db::chain::append(sat->firstTp, tp);
    ++dbState().tpCount;
}

int DB_AppendServ(ServRecord* first, ServRecord* serv)
{
    ServRecord* head = first; // the caller links the head
    return db::chain::append(head, serv);
}

int DB_CompareTp(const TpRecord* a, const TpRecord* b)
{
    const bool samePolarisation = (a->polarisation() == 0) == (b->polarisation() == 0);
    return a->frequency() == b->frequency() && samePolarisation ? 0 : 1;
}

int DB_InsertTp(TpRecord* first, TpRecord* tp)
{
    TpRecord* head = first; // the caller links the head
    int position = 0;
    TpRecord* last = nullptr;
    for (TpRecord* e = first; e; e = e->next, ++position) {
        const int order = DB_CompareTp(tp, e);
        if (order == 0)
            return -1;
        if (order < 0) {
            db::chain::insertBefore(head, e, tp);
            return position;
        }
        last = e;
    }
    db::chain::append(head, last, tp);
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
    db::chain::freeAll(s.satList, [](SatRecord* sat) { db::freeTpChain(sat->firstTp); });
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
    db::chain::unlink(sat->firstTp, tp);
    delete tp;
    lowerTpCount(1);
}

void DB_DeleteSat(SatRecord* sat)
{
    DbState& s = dbState();
    while (sat->firstTp)
        DB_DeleteTp(sat, sat->firstTp);
    db::chain::unlink(s.satList, sat);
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
    // A first service that no TP owns (a pooled one) has no head to move on.
    ServRecord* unowned = serv;
    TpRecord* tp = serv->prev ? nullptr : owningTp(serv);
    db::chain::unlink(tp ? tp->firstServ : unowned, serv);
    DB_RemoveServFromTable(serv);
    delete serv;
}
