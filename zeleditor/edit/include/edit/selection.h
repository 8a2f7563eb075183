#pragma once
// The records the views have selected: the satellite shown, the TP of the
// selected row and the service of the selected row. The dialogs read them.
// Its owner drops what an edit, an undo or a redo took out of the lists.
#include "db/records.h"

struct DbState;

namespace edit {

struct Selection {
    SatRecord* sat = nullptr;
    TpRecord* tp = nullptr;
    ServRecord* serv = nullptr;
};

// Keeps only the records still in the lists.
void dropStale(Selection& selection, const DbState& db);

} // namespace edit
