#pragma once
// The step of a move or a sort: the channel order (the service table)
// before and after.
#include "edit/edit_step.h"

#include <vector>

namespace edit {

// The table as it stands, in channel order.
std::vector<ServRecord*> tableOrder();
// `result` of an edit that reordered the table from `before`, with its step.
EditResult withTableOrderStep(EditResult result, std::vector<ServRecord*> before);

} // namespace edit
