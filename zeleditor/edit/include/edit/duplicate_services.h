#pragma once
// Services of the open database that stand for one another: the same
// identity twice, or the same name on the same TP (see db::duplicateGroups).
#include "edit/edit_result.h"

#include <vector>

namespace edit {

// Each group in channel order; the groups by their first service.
std::vector<std::vector<ServRecord*>> duplicateServiceGroups(const DbState& db);
// All but the first of each group: what a deletion of the duplicates takes.
std::vector<ServRecord*> allButFirst(const std::vector<std::vector<ServRecord*>>& groups);

} // namespace edit
