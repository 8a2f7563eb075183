/*
 * Keeps only those parts of a selection whose satellite, TP or service pointer still turns up in a
 * walk over the database's lists.
 */
#include "edit/selection.h"

#include "db/database.h"

namespace edit {

void dropStale(Selection& selection, const DbState& db)
{
    // Starts as a default selection, so any part whose pointer the walk never meets keeps the
    // default.
    Selection kept;
    for (SatRecord* sat = db.satList; sat; sat = sat->next) {
        if (sat == selection.sat)
            kept.sat = sat;
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            if (tp == selection.tp)
                kept.tp = tp;
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                if (serv == selection.serv)
                    kept.serv = serv;
        }
    }
    selection = kept;
}

} // namespace edit
