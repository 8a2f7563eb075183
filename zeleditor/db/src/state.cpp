#include "db/database.h"

DbState& dbState()
{
    static DbState state;
    return state;
}

void DB_ResetState()
{
    DB_FreeAll();
    dbState() = DbState{};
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
