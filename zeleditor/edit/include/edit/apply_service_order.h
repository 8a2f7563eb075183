#pragma once
// A channel order chosen by the user for one kind, such as the order a
// table shows after a click on its header.
#include "edit/edit_result.h"
#include "edit/service_edits.h"

#include <vector>

namespace edit {

// Puts the kind's services into the table slots the kind holds, in the order
// given; the other kind keeps its slots. `order` must hold each of the
// kind's services once and nothing else, else it is refused (out of range).
EditResult applyServiceOrder(DbState& db, ServiceKind kind, const std::vector<ServRecord*>& order);

} // namespace edit
