#pragma once
// Several steps taken back and made again as one: an edit made of edits.
#include "edit/edit_step.h"

#include <memory>
#include <vector>

namespace edit {

// `result` with one step for `steps`, the edits it made in their order.
EditResult withStepSequence(EditResult result, std::vector<std::shared_ptr<EditStep>> steps);

} // namespace edit
