#pragma once
// An import: another database takes the place of the lists, as one edit
// that Undo takes back like any other.
#include "edit/edit_result.h"

#include <memory>

namespace edit {

// `next`'s lists and favourite groups become `db`'s.
// The lists it replaces stay with the step until it goes. Refused with
// NoTarget when there is no `next`.
EditResult replaceLists(DbState& db, std::unique_ptr<DbState> next);

} // namespace edit
