#pragma once
// What applying a reference order did, as text for the report window, its
// Save and zeltool reorder --report.
#include "edit/reference_order.h"

#include <string>

namespace edit {

// Counts by identity and by name, what was added, then the unmatched of
// both sides one a line (with why a service was not added). Names stay
// Latin-1.
std::string orderReportText(const OrderReport& report);

} // namespace edit
