#pragma once
// A TP's TV or radio services as the satellite page lists them.
#include "edit/service_edits.h"

#include <vector>

namespace edit {

// Last first: each service of the TP's list goes on top of its kind's list.
std::vector<const ServRecord*> tpServices(const TpRecord* tp, ServiceKind kind);

} // namespace edit
