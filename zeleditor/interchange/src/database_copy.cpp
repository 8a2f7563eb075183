/*
 * Rebuilds one database inside another from the same stored bytes. It copies every satellite, its
 * TPs in order and each TP's services, then the service table in the source's table order, then
 * the favourite groups. A map from each source service to its copy lets the table entries point at
 * the new records.
 */
#include <map>

#include "db/database.h"
#include "interchange/csv_import.h"

namespace interchange {

void copyDatabaseFrom(DbState& db, const DbState& from)
{
    std::map<const ServRecord*, ServRecord*> copies;
    for (const SatRecord* sat = from.satList; sat; sat = sat->next) {
        SatRecord* satCopy = DB_NewSat();
        satCopy->stored = sat->stored;
        DB_AppendSat(db, satCopy);
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            TpRecord* tpCopy = DB_NewTp();
            tpCopy->stored = tp->stored;
            tpCopy->tp_id = tp->tp_id;
            DB_AppendTp(db, satCopy, tpCopy);
            ServRecord* tail = nullptr;
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next) {
                ServRecord* servCopy = DB_NewServ();
                servCopy->stored = serv->stored;
                servCopy->prev = tail;
                (tail ? tail->next : tpCopy->firstServ) = servCopy;
                tail = servCopy;
                copies[serv] = servCopy;
            }
        }
    }
    // A table entry whose service is on no TP list of the source has no copy, so it is left out.
    for (int i = 0; i < from.servCount; ++i)
        if (const auto it = copies.find(from.servTable[size_t(i)]); it != copies.end())
            (void)DB_AddServToTable(db, it->second);
    db.favGroups = from.favGroups;
    db.favListAsLoaded = from.favListAsLoaded;
}

} // namespace interchange
