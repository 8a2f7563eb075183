/*
 * Manages the database state's lifetime: freeing its records, resetting it, swapping two states
 * member by member, and allocating empty records.
 */
#include "db/database.h"

#include <utility>

DbState::~DbState()
{
    DB_FreeAll(*this);
}

void DB_ResetState(DbState& db)
{
    // Besides the records DB_FreeAll frees, a reset also clears the favourite groups, the
    // favourite list as loaded and the load loss.
    DB_FreeAll(db);
    db.favGroups = {};
    db.favListAsLoaded.reset();
    db.loadLoss = {};
}

void DB_SwapState(DbState& a, DbState& b) noexcept
{
    using std::swap;
    // Every member is swapped by name, so a member added to DbState is not exchanged unless it is
    // listed here.
    swap(a.satList, b.satList);
    swap(a.satCount, b.satCount);
    swap(a.tpCount, b.tpCount);
    swap(a.servTable, b.servTable);
    swap(a.servCount, b.servCount);
    swap(a.tpPool, b.tpPool);
    swap(a.servPool, b.servPool);
    swap(a.favGroups, b.favGroups);
    swap(a.favListAsLoaded, b.favListAsLoaded);
    swap(a.loadLoss, b.loadLoss);
}

SatRecord* DB_NewSat()
{
    return new SatRecord{};
}
TpRecord* DB_NewTp()
{
    return new TpRecord{};
}
ServRecord* DB_NewServ()
{
    return new ServRecord{};
}
