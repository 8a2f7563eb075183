#pragma once
// Edit > Undo and Redo over the document's history: every edit the views
// make becomes a step, named for the menu ("Undo Delete Service"). An edit
// recorded, undone or redone sends one change event, which the views and
// the totals follow alike.
#include "edit/edit_result.h"

#include <QObject>
#include <QString>

class QAction;

namespace doc {
class History;
}

namespace ui {

class EditHistory : public QObject {
    Q_OBJECT

public:
    EditHistory(doc::History& history, QObject* parent = nullptr);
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
    // owner connects them to undo() and redo() behind what must come first.
    QAction* undoAction() const { return m_undo; }
    QAction* redoAction() const { return m_redo; }
    void undo();
    void redo();
    bool canUndo() const;
    // Steps on the history, undone ones included.
    int count() const;

signals:
    // An edit, Undo or Redo changed the database; `touched` is what the
    // step's (first) edit reported.
    void changed(const edit::EditResult& touched);

private:
    void refreshActions();

    doc::History& m_history;
    QAction* m_undo;
    QAction* m_redo;
};

} // namespace ui
