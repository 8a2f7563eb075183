/*
 * Groups several steps into one undoable edit. Undo walks the steps from last to first, and redo
 * walks them from first to last, so each step sees the state it was made on.
 */
#include "step_sequence.h"

#include <algorithm>
#include <utility>

namespace edit {
namespace {

class StepSequence final : public EditStep {
public:
    StepSequence(const EditResult& touched, std::vector<std::shared_ptr<EditStep>> steps)
        : EditStep(touched), m_steps(std::move(steps))
    {}

protected:
    void takeBack() override
    {
        for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step)
            (*step)->undo();
    }
    void makeAgain() override
    {
        for (const auto& step : m_steps)
            step->redo();
    }

private:
    std::vector<std::shared_ptr<EditStep>> m_steps;
};

} // namespace

EditResult withStepSequence(EditResult result, std::vector<std::shared_ptr<EditStep>> steps)
{
    // Null entries are dropped, so callers can pass optional steps.
    std::erase(steps, nullptr);
    if (steps.empty())
        return EditResult::unchanged();
    // The sequence carries the result's description as its own.
    result.step = std::make_shared<StepSequence>(result, std::move(steps));
    return result;
}

} // namespace edit
