#pragma once
// The records the views have selected: the satellite shown, the TP of the
// selected row and the service of the selected row. The dialogs read them;
// edits that free a record drop every pointer to it.
#include "db/records.h"

namespace edit {

struct Selection {
    SatRecord* sat = nullptr;
    TpRecord* tp = nullptr;
    ServRecord* serv = nullptr;
};

// The one process-wide instance.
Selection& selection();
// Drops every pointer, as when the database is replaced.
void clearSelection();

} // namespace edit
