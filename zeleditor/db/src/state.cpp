#include "db/database.h"

DbState::~DbState()
{
    DB_FreeAll(*this);
}

void DB_ResetState(DbState& db)
{
    DB_FreeAll(db);
    db.favGroups = {};
    db.loadLoss = {};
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
