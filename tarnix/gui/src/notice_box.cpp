/*
 * Shows a core notice as a non-modal message box: the text is translated on the calling thread,
 * then a lambda is queued to the parent's thread. The box is built there, and show returns at
 * once.
 */
#include "tarnix/gui/notice_box.h"

#include "platform/qt/message_boxes.h"
#include "tarnix/gui/core_texts.h"

#include <QMessageBox>
#include <QMetaObject>

namespace tarnix::gui {

void NoticeBox::show(const std::string& text)
{
    const QString message = coreText(text);
    // The lambda captures copies, so nothing refers to this NoticeBox after show returns.
    QWidget* parent = m_parent;
    QMetaObject::invokeMethod(
        m_parent,
        [parent, message] {
            auto* box = new QMessageBox(QMessageBox::NoIcon, platform::qt::MessageBoxes::caption(), message,
                                        QMessageBox::Ok, parent);
            // The box deletes itself when closed; until then it is the parent's child and goes
            // with the parent.
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::NonModal);
            box->show();
        },
        Qt::QueuedConnection);
}

} // namespace tarnix::gui
