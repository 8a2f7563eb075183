#pragma once
class QDialog;
class QDialogButtonBox;

namespace ui {

// OK is the default button and runs the dialog's accept(), so the dialog
// validates there; Cancel, Esc and the close box reject it.
void connectOkCancel(QDialog& dialog, QDialogButtonBox& buttons);

} // namespace ui
