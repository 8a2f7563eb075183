#pragma once
#include "tarnix/update_job.h"

#include <cstdint>
#include <string>

namespace tarnix {

// How every step of the job fails: it records the result code and, where it
// knows more than the code says, why (for the result line), then returns
// false to its caller. The first failure ends the job.
bool fail(UpdateJobContext& job, int32_t code, const std::string& detail = {});

} // namespace tarnix
