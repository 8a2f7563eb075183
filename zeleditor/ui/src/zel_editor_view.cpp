/*
 * Blank form view: its object name carries the blank view's id, and its preferred size is
 * kFormUnits dialog units in its own font.
 */
#include "ui/zel_editor_view.h"

#include "ui/command_ids.h"
#include "ui/dialog_units.h"

CZelEditorView::CZelEditorView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("view%1").arg(ui::kViewBlank));
}

QSize CZelEditorView::sizeHint() const
{
    return ui::dialogUnitsToPixels(kFormUnits, font());
}
