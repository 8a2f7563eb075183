/*
 * Implements History as a stack of steps, each a list of shared edits, with m_index dividing the
 * done steps from the undone ones and m_savedAt marking the saved position, or -1 for none.
 * record() adds to an open group, folds typing into the top step, or pushes a new step after
 * dropping the undone ones. Edits recorded between beginGroup and endGroup become one step. Undo
 * runs a step's edits last to first and redo first to last, and listeners hear the first edit's
 * result.
 */
#include "document/history.h"

#include <utility>

#include "edit/edit_step.h"

namespace doc {

struct History::Step {
    std::string name;
    edit::Change kind = edit::Change::None;
    std::vector<std::shared_ptr<edit::EditStep>> edits;
};

namespace {

const std::string kNoName;

} // namespace

History::History() = default;
History::~History() = default;

void History::record(const edit::EditResult& result, std::string name)
{
    // A result without a step made no change and is not recorded.
    if (!result.step)
        return;
    if (m_group) {
        // The group's first edit sets its kind and is kept to be announced when the group ends;
        // edits inside a group are not announced one by one.
        if (m_group->edits.empty()) {
            m_group->kind = result.change;
            m_groupFirst = result;
        }
        m_group->edits.push_back(result.step);
        return;
    }
    auto step = std::make_unique<Step>();
    step->name = std::move(name);
    step->kind = result.change;
    step->edits.push_back(result.step);
    // Undone steps are dropped before folding, so the top step is always the last done step.
    dropUndone();
    if (!foldIntoTop(*step))
        push(std::move(step));
    announce(result);
}

void History::beginGroup(std::string name)
{
    m_group = std::make_unique<Step>();
    m_group->name = std::move(name);
}

void History::endGroup()
{
    std::unique_ptr<Step> group = std::move(m_group);
    if (!group || group->edits.empty())
        return;
    if (group->edits.size() == 1)
        group->name.clear(); // named after its one edit
    dropUndone();
    push(std::move(group));
    announce(std::exchange(m_groupFirst, {}));
}

bool History::foldIntoTop(const Step& step)
{
    // A save in between starts a new step: Undo must reach the saved value.
    if (m_index == 0 || m_savedAt == int(m_index))
        return false;
    Step& top = *m_steps.back();
    // Only a top step with a single edit can absorb, and only when that edit accepts the new one;
    // a grouped step never takes further typing.
    if (top.edits.size() != 1 || !top.edits.front()->absorb(*step.edits.front()))
        return false;
    if (top.edits.front()->changesNothing()) {
        // Typed back to where it started: the step goes.
        m_steps.pop_back();
        --m_index;
        if (m_savedAt > int(m_index))
            m_savedAt = -1;
    }
    return true;
}

void History::dropUndone()
{
    if (m_savedAt > int(m_index))
        m_savedAt = -1; // the saved state was undone and is now gone for good
    // Cutting the stack down to the done steps leaves nothing to redo.
    m_steps.resize(m_index);
}

void History::push(std::unique_ptr<Step> step)
{
    m_steps.push_back(std::move(step));
    m_index = m_steps.size();
}

const std::string& History::undoName() const
{
    return canUndo() ? m_steps[m_index - 1]->name : kNoName;
}

edit::Change History::undoKind() const
{
    return canUndo() ? m_steps[m_index - 1]->kind : edit::Change::None;
}

const std::string& History::redoName() const
{
    return canRedo() ? m_steps[m_index]->name : kNoName;
}

edit::Change History::redoKind() const
{
    return canRedo() ? m_steps[m_index]->kind : edit::Change::None;
}

void History::undo()
{
    if (!canUndo())
        return;
    const auto& edits = m_steps[--m_index]->edits;
    // Edits are undone from last to first, stopping before index 0 so that the first edit's undo
    // supplies the announced result; record and endGroup never push a step without edits.
    for (size_t i = edits.size() - 1; i > 0; --i)
        edits[i]->undo();
    announce(edits.front()->undo());
}

void History::redo()
{
    if (!canRedo())
        return;
    const auto& edits = m_steps[m_index++]->edits;
    // The first edit is redone first, and its result is announced only after the rest have run.
    const edit::EditResult touched = edits.front()->redo();
    for (size_t i = 1; i < edits.size(); ++i)
        edits[i]->redo();
    announce(touched);
}

void History::restart(bool asSaved)
{
    m_group.reset();
    m_groupFirst = {};
    m_steps.clear();
    m_index = 0;
    // With -1 no position is the saved one, so the document counts as modified until it is saved.
    m_savedAt = asSaved ? 0 : -1;
    announceState();
}

void History::markSaved()
{
    // From here on record() starts a new step instead of folding into this one, so Undo can return
    // to the saved value.
    m_savedAt = int(m_index);
    announceState();
}

void History::announce(const edit::EditResult& touched) const
{
    // The change listener hears the edit before the state listener is told.
    if (m_listener)
        m_listener(touched);
    announceState();
}

void History::announceState() const
{
    if (m_stateListener)
        m_stateListener();
}

} // namespace doc
