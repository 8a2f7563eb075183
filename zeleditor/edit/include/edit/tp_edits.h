#pragma once
// Edits of a satellite's transponders: add, edit, delete.
#include "edit/edit_result.h"

#include <cstdint>

namespace edit {

struct TpValues {
    int32_t frequency = 0; // MHz
    int32_t symbolRate = 0; // kS/s
    int32_t polarisation = TpRecord::kVertical;
};

// The TP at `index` of the satellite's list; null past the end.
TpRecord* tpAt(const SatRecord* sat, int index);
// The TP's row in the satellite's list; -1 when it is not there.
int tpIndex(const SatRecord* sat, const TpRecord* tp);

// Appended at the end of the satellite's list; a TP the satellite has
// already (see DB_CompareTp) is refused.
EditResult addTp(DbState& db, SatRecord* sat, const TpValues& values);
EditResult editTp(SatRecord* sat, TpRecord* tp, const TpValues& values);
// Frees the TP with its services.
EditResult deleteTp(DbState& db, SatRecord* sat, TpRecord* tp);

} // namespace edit
