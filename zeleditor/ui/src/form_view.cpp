/*
 * Extends FormView with two things: enabling the command actions of a popup menu from canRun, and
 * the keys that open that menu at the focused widget or at a list's current row.
 */
#include "ui/form_view.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QShortcut>

namespace ui {

QMenu* FormView::withCommandsEnabled(QMenu* menu) const
{
    // Only actions that carry data are treated as commands, and their data is the id that canRun
    // judges. findChildren searches recursively, so actions in submenus are included.
    for (QAction* action : menu->findChildren<QAction*>())
        if (action->data().isValid())
            action->setEnabled(canRun(action->data().toInt()));
    return menu;
}

void FormView::addMenuKeys()
{
    const auto open = [this] {
        QWidget* focus = focusWidget() ? focusWidget() : this;
        QPoint at = focus->mapToGlobal(focus->rect().center());
        if (auto* list = qobject_cast<QAbstractItemView*>(focus); list && list->currentIndex().isValid())
            at = list->viewport()->mapToGlobal(list->visualRect(list->currentIndex()).center());
        popupMenu()->exec(at);
    };
    auto* menuKeys = new QShortcut(QKeySequence(tr("Shift+F10")), this, open, Qt::WidgetWithChildrenShortcut);
    // Replaces the constructor's single key with both Shift+F10 and the Menu key.
    menuKeys->setKeys({QKeySequence(tr("Shift+F10")), QKeySequence(Qt::Key_Menu)});
}

} // namespace ui
