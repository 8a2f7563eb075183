/*
 * Makes Ok the default button, so Enter accepts, and routes the button box's accepted and rejected
 * signals to the dialog's accept and reject.
 */
#include "ui/ok_cancel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace ui {

void connectOkCancel(QDialog& dialog, QDialogButtonBox& buttons)
{
    buttons.button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(&buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
}

} // namespace ui
