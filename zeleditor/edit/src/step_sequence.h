#pragma once
// Steps that make one edit together: taken back last first, made again
// first first.
#include "edit/edit_step.h"

#include <memory>
#include <vector>

namespace edit {

// `result` with one step made of `steps` (null ones left out); unchanged
// when none is left.
EditResult withStepSequence(EditResult result, std::vector<std::shared_ptr<EditStep>> steps);

} // namespace edit
