#pragma once
// Where the satellite page stands after an edit, an undo or a redo: on the
// satellite and TP the step touched while they are in the lists, on the
// neighbour of one that went, else where the page stood before.
#include "edit/edit_result.h"

namespace edit {

struct PagePlace {
    int satellite = -1; // in list order; -1 when there is none
    int tpRow = -1; // in that satellite's TP list; -1 for no row

    bool operator==(const PagePlace&) const = default;
};

// `shownSat` and `shownRow` are where the page stood before the step (the
// satellite may have left the lists since).
PagePlace placeAfterStep(const DbState& db, const EditResult& touched, const SatRecord* shownSat, int shownRow);

} // namespace edit
