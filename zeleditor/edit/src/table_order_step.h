#pragma once
// The step of a move or a sort: the channel order (the service table)
// before and after.
#include "edit/edit_step.h"

#include <vector>

struct DbState;

namespace edit {

// The table as it stands, in channel order.
std::vector<ServRecord*> tableOrder(const DbState& db);
// `result` of an edit that reordered the table from `before`, with its step.
EditResult withTableOrderStep(DbState& db, EditResult result, std::vector<ServRecord*> before);

} // namespace edit
