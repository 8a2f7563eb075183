/*
 * Builds and tears down the tree of satellites in satList, their TP chains from firstTp and their
 * services from firstServ, while servTable indexes the services. Deletions take services out of
 * the table before freeing them. The counts never drop below zero.
 */
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "db/database.h"
#include "db/tp_chain.h"
#include "service_table.h"

namespace {

void lowerTpCount(DbState& db, int by)
{
    // Clamps at zero: a tpCount of 2 lowered by 3 gives 0.
    db.tpCount = by > db.tpCount ? 0 : db.tpCount - by;
}

// Frees a TP's services after taking them out of the table; the TP stays.
void freeServicesOf(DbState& db, TpRecord* tp)
{
    std::unordered_set<const ServRecord*> doomed;
    for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
        doomed.insert(serv);
    db::removeServsFromTable(db, [&](const ServRecord* p) { return doomed.count(p) != 0; });
    db::chain::freeAll(tp->firstServ);
}

TpRecord* owningTp(const DbState& db, const ServRecord* serv)
{
    for (SatRecord* sat = db.satList; sat; sat = sat->next)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            if (tp->firstServ == serv)
                return tp;
    return nullptr;
}

} // namespace

int16_t DB_NewSatId(DbState& db)
{
    // A slot is the id as unsigned 16 bits mod 65535, so id -1 (65535) marks slot 0, which is
    // never returned. With ids 1 and 2 taken the result is 3, and it is 0 once all 65534 are
    // taken.
    std::vector<bool> used(65535, false);
    for (const SatRecord* sat = db.satList; sat; sat = sat->next)
        used[uint16_t(sat->sat_id()) % 65535] = true;
    for (unsigned id = 1; id <= 65534; ++id)
        if (!used[id])
            return int16_t(uint16_t(id));
    return 0;
}

void DB_AppendSat(DbState& db, SatRecord* sat)
{
    db::chain::append(db.satList, sat);
    ++db.satCount;
}

SatRecord* DB_CreateSat(DbState& db, std::string_view name)
{
    SatRecord* sat = DB_NewSat();
    sat->set_name(name);
    sat->set_lnb_low(5150);
    sat->set_lnb_high(5150);
    sat->set_sat_id(DB_NewSatId(db));
    DB_AppendSat(db, sat);
    return sat;
}

void DB_AppendTp(DbState& db, SatRecord* sat, TpRecord* tp)
{
    db::chain::append(sat->firstTp, tp);
    ++db.tpCount;
}

int DB_AppendServ(ServRecord* first, ServRecord* serv)
{
    // head is a local copy, so when first is null the caller must set its own head to serv.
    ServRecord* head = first; // the caller links the head
    return db::chain::append(head, serv);
}

int DB_CompareTp(const TpRecord* a, const TpRecord* b)
{
    // Only whether each polarisation is zero is compared. The result is 0 for a match and 1
    // otherwise.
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
        // A duplicate returns -1 and links tp nowhere. Otherwise the result is the position tp
        // took, and at position 0 the caller must make tp its head, as placeTp does.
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

void DB_FreeAll(DbState& db)
{
    db::chain::freeAll(db.satList, [](SatRecord* sat) { db::freeTpChain(sat->firstTp); });
    DB_FreeServPool(db);
    DB_FreeTpPool(db);
    db.satCount = 0;
    db.tpCount = 0;
    db.servTable.fill(nullptr);
    db.servCount = 0;
}

void DB_DeleteTp(DbState& db, SatRecord* sat, TpRecord* tp)
{
    // Services leave servTable before they are freed, so the table keeps no freed pointers.
    freeServicesOf(db, tp);
    db::chain::unlink(sat->firstTp, tp);
    delete tp;
    lowerTpCount(db, 1);
}

void DB_DeleteSat(DbState& db, SatRecord* sat)
{
    // Each call unlinks the head, so firstTp moves on until the chain is empty.
    while (sat->firstTp)
        DB_DeleteTp(db, sat, sat->firstTp);
    db::chain::unlink(db.satList, sat);
    delete sat;
    if (db.satCount > 0)
        --db.satCount;
}

void DB_DeleteServ(DbState& db, ServRecord* serv)
{
    const auto end = db.servTable.begin() + db.servCount;
    if (std::find(db.servTable.begin(), end, serv) == end)
        return;
    // A first service that no TP owns (a pooled one) has no head to move on.
    ServRecord* unowned = serv;
    // The owner is searched for only when the service has no prev, since only then can it be a
    // TP's firstServ that must move on past it.
    TpRecord* tp = serv->prev ? nullptr : owningTp(db, serv);
    db::chain::unlink(tp ? tp->firstServ : unowned, serv);
    DB_RemoveServFromTable(db, serv);
    delete serv;
}
