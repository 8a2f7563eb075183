#include "ui/ask_to_delete.h"

#include "platform/qt/message_boxes.h"

namespace ui {

bool askToDelete(QWidget* parent, const QString& what, const QString& question)
{
    using platform::qt::MessageBoxes;
    return MessageBoxes::show(parent, QStringLiteral("[%1]\n\n%2").arg(what, question), QMessageBox::Warning,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

} // namespace ui
