#pragma once
// Bits of the attribute word set or cleared on several services at once.
#include "edit/edit_result.h"

#include <cstdint>
#include <vector>

namespace edit {

// Sets or clears `bits` in each service's attribute word, the other bits
// kept, as one step reporting `change` and the first service it changed.
// Services that hold the bits as asked already are left alone; a null one
// refuses the whole edit.
EditResult setAttrBits(const std::vector<ServRecord*>& services, uint16_t bits, bool on, Change change);

} // namespace edit
