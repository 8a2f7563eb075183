#pragma once
// What it takes to undo an edit and to make it again. Steps are taken back
// and made again strictly in the reverse order of their edits, as a stack
// does: each finds the database just as its edit left it (undo) or found it
// (redo), so it can hold on to the records it touched. A step owns the
// records it has taken out of the lists (a deletion done, an addition
// undone) and frees them when it goes.
#include "edit/edit_result.h"

namespace edit {

class EditStep {
public:
    explicit EditStep(const EditResult& touched);
    virtual ~EditStep() = default;
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

    // Each returns what the edit reported, so that the views follow the
    // undo or redo as they followed the edit.
    EditResult undo();
    EditResult redo();

    // Folds in the next step when both type into the same field of the same
    // record, so that a typed number undoes as one step.
    virtual bool absorb(const EditStep& later);
    // True once folded steps have typed the field back to where it started.
    virtual bool changesNothing() const { return false; }

protected:
    virtual void takeBack() = 0;
    virtual void makeAgain() = 0;

private:
    EditResult m_touched; // without a step of its own
};

} // namespace edit
