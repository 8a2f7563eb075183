#pragma once
// The document's edit history: every user action becomes a step of the
// edits it made, taken back and made again strictly in stack order. One
// position on the stack is the document's file as saved. Every edit
// recorded, undone or redone is announced once to the listener, so that
// whatever shows the database follows all three alike.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edit/edit_result.h"

namespace doc {

class History {
public:
    using Listener = std::function<void(const edit::EditResult& touched)>;

    History();
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Told of every change, after the history is through with it.
    void setListener(Listener listener) { m_listener = std::move(listener); }
    // Told whenever what Undo and Redo would do, or the saved position, may
    // have changed (every change, a restart, a save).
    void setStateListener(std::function<void()> listener) { m_stateListener = std::move(listener); }

    // A done edit becomes the next step, named `name` (empty: after its
    // kind). Steps undone before it are gone. Typing into one field keeps
    // adding to one step, unless the file was saved in between.
    void record(const edit::EditResult& result, std::string name = {});
    // The edits recorded until endGroup() are one step, named `name` when
    // there are several of them; announced once, with the first edit.
    void beginGroup(std::string name);
    void endGroup();

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < m_steps.size(); }
    // The step Undo would take back: its name, empty when named after its
    // kind, which is then undoKind().
    const std::string& undoName() const;
    edit::Change undoKind() const;
    const std::string& redoName() const;
    edit::Change redoKind() const;
    void undo();
    void redo();
    // Steps on the history, undone ones included.
    int count() const { return int(m_steps.size()); }

    // The database was replaced: no step reaches it any more. `asSaved` when
    // it is the document's file as it stands.
    void restart(bool asSaved);
    void markSaved();
    bool atSavedState() const { return m_savedAt == int(m_index); }

private:
    struct Step;
    void dropUndone();
    void push(std::unique_ptr<Step> step);
    bool foldIntoTop(const Step& step);
    void announce(const edit::EditResult& touched) const;
    void announceState() const;

    std::vector<std::unique_ptr<Step>> m_steps;
    size_t m_index = 0; // steps below it are done
    int m_savedAt = 0; // -1: no position is the file
    std::unique_ptr<Step> m_group;
    edit::EditResult m_groupFirst;
    Listener m_listener;
    std::function<void()> m_stateListener;
};

} // namespace doc
