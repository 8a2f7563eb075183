#pragma once
// Edit > Undo and Redo: every edit the views make becomes a step of a
// QUndoStack, named for the menu ("Undo Delete Service"). The stack's clean
// state is the document's file. An edit recorded, undone or redone sends one
// change event, which the views and the totals follow alike.
#include "edit/edit_result.h"

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QUndoStack;

namespace ui {

class EditCommand;

class EditHistory : public QObject {
    Q_OBJECT

public:
    explicit EditHistory(QObject* parent = nullptr);
    ~EditHistory() override;

    // A done edit becomes the next step, named `text` or else after its kind.
    // Typing into one field keeps adding to one step.
    void record(const edit::EditResult& result, const QString& text = QString());

    // The edits recorded while a group stands undo as one step, named `text`
    // when there are several of them.
    class Group {
    public:
        Group(EditHistory& history, const QString& text);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        EditHistory& m_history;
    };

    // Actions named after the step they take back or make again, enabled
    // while there is one. Triggering them does nothing by itself: their
    // owner connects them to stack().undo() and redo() behind what must
    // come first.
    QAction* createUndoAction(QObject* parent) const;
    QAction* createRedoAction(QObject* parent) const;
    QUndoStack& stack() const { return *m_stack; }
    void undo();
    void redo();
    bool canUndo() const;
    // Steps on the history, undone ones included.
    int count() const;

    // The database was replaced (Open, Close, an upload, an import): no step
    // reaches it. `asSaved` when it is the document's file as it stands;
    // otherwise the document counts as changed until the next save.
    void restart(bool asSaved = true);
    // The database as it stands is the document's file.
    void markSaved();
    bool atSavedState() const;

signals:
    // An edit, Undo or Redo changed the database; `touched` is what the
    // step's (first) edit reported.
    void changed(const edit::EditResult& touched);
    // Undo or Redo alone (on its way out: views follow `changed`).
    void replayed(const edit::EditResult& touched);

private:
    friend class EditCommand;
    void replayedStep(const edit::EditResult& touched);
    void announceReplay();

    QUndoStack* m_stack;
    std::unique_ptr<EditCommand> m_group;
    QString m_groupText;
    edit::EditResult m_groupFirst;
    edit::EditResult m_replayed;
    bool m_replayPending = false;
};

} // namespace ui
