/*
 * Undo and redo apply the step's change, then return the touched result with its step pointer
 * cleared; folding is refused unless overridden.
 */
#include "edit/edit_step.h"

namespace edit {

EditStep::EditStep(const EditResult& touched) : m_touched(touched)
{
    m_touched.step.reset();
}

EditResult EditStep::undo()
{
    takeBack();
    return m_touched;
}

EditResult EditStep::redo()
{
    makeAgain();
    return m_touched;
}

bool EditStep::absorb(const EditStep&)
{
    return false;
}

} // namespace edit
