#pragma once
// Membership of the six favourite groups: group g (0-5) is bit 9 - g of a
// service's attribute word. A service may be in any number of them.
#include "edit/edit_result.h"

#include <vector>

namespace edit {

bool inFavourites(const ServRecord& serv, int group);
// Adds the services to the group or takes them out of it as one step
// (ServicesEdited), every other attribute bit kept; `serv` reports the
// first one changed. A group outside 0-5 is refused.
EditResult setFavourite(const std::vector<ServRecord*>& services, int group, bool member);

} // namespace edit
