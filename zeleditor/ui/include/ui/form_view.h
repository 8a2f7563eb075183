#pragma once
// What the frame asks of the page it shows. Commands of the Satellite and
// Service menus are routed to the page, as a menu command reaches the
// active view, and before any command runs the page stores what a field
// shows or refuses it.
#include <QWidget>

class QAbstractItemView;
class QMenu;

namespace ui {

class FormView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Stores a value the user typed and the page has not stored yet, or
    // refuses it with its message and keeps the focus in its field. True
    // when nothing shown is left unstored.
    virtual bool commitTypedValue() { return true; }
    // Whether the page runs the command now: a menu item's enabled state.
    virtual bool canRun(int /*commandId*/) const { return false; }
    virtual void run(int /*commandId*/) {}
    // The page's context menu with its commands enabled as they would run now.
    virtual QMenu* popupMenu() = 0;

protected:
    // Enables each command of `menu` and its submenus as canRun answers now.
    QMenu* withCommandsEnabled(QMenu* menu) const;
    // Shift+F10 and the Menu key open the context menu at the current row of
    // the list that has the focus, else at the focused control.
    void addMenuKeys();

signals:
    // What canRun answers may have changed (a selection, a new page).
    void commandsChanged();
};

} // namespace ui
