/*
 * Asks the user to confirm a deletion in a warning box that shows the item in brackets above the
 * question.
 */
#include "ui/ask_to_delete.h"

#include "platform/qt/message_boxes.h"

#include <QCoreApplication>

namespace ui {

bool askToDelete(QWidget* parent, const QString& what, const QString& question)
{
    using platform::qt::MessageBoxes;
    //: %1 is what would be deleted, %2 the question.
    const QString text = QCoreApplication::translate("ui::askToDelete", "[%1]\n\n%2").arg(what, question);
    // No is the default button, so pressing Enter declines; only an explicit Yes returns true.
    return MessageBoxes::show(parent, text, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

} // namespace ui
