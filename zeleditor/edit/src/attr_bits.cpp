/*
 * Sets or clears attribute bits on several services, folding one field step for each service that
 * actually changed into a single sequence step.
 */
#include "attr_bits.h"

#include "field_step.h"
#include "step_sequence.h"

#include <algorithm>
#include <memory>

namespace edit {

EditResult setAttrBits(const std::vector<ServRecord*>& services, uint16_t bits, bool on, Change change)
{
    if (services.empty() || std::count(services.begin(), services.end(), nullptr) > 0)
        return EditResult::refused(Refusal::NoTarget);
    EditResult result{change};
    std::vector<std::shared_ptr<EditStep>> steps;
    for (ServRecord* serv : services) {
        const auto before = serv->stored;
        serv->set_attr(on ? uint16_t(serv->attr() | bits) : uint16_t(serv->attr() & ~bits));
        // Comparing the stored record skips services whose bits already stood as asked, so they
        // add no step to the sequence.
        if (serv->stored == before)
            continue;
        if (!result.serv)
            result.serv = serv;
        steps.push_back(withFieldStep(EditResult{change, Refusal::None, nullptr, nullptr, serv}, serv, before).step);
    }
    return withStepSequence(result, std::move(steps));
}

} // namespace edit
