/*
 * Shows a block of report text in a read-only, unwrapped, fixed-width view, with a Close button
 * and a Save button. The constructor keeps the text as bytes and displays them decoded as Latin-1.
 * onSave writes those kept bytes unchanged, so the saved file holds exactly the bytes given. A
 * failed save shows a critical message box and leaves the window open.
 */
#include "ui/order_report_window.h"

#include "db/safe_write.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/message_boxes.h"
#include "ui/core_message.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

using platform::qt::FileDialogs;
using platform::qt::MessageBoxes;

namespace {

//: File types of the save dialog: keep the patterns in brackets.
constexpr auto kReportFilter = QT_TRANSLATE_NOOP("OrderReportWindow", "Text files (*.txt);;All files (*.*)");

} // namespace

OrderReportWindow::OrderReportWindow(const QString& title, std::string text, const QString& folder, QWidget* parent)
    : QDialog(parent), m_text(std::move(text)), m_folder(folder)
{
    setWindowTitle(title);
    // Latin-1 maps each byte to one character, so any byte sequence displays without a decoding
    // failure.
    auto* view = new QPlainTextEdit(QString::fromLatin1(m_text), this);
    view->setObjectName(QStringLiteral("report"));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* save = buttons->addButton(tr("&Save..."), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("saveButton"));
    connect(save, &QPushButton::clicked, this, &OrderReportWindow::onSave);
    // Close has the reject role, so both it and Escape close the window through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(buttons);
    resize(640, 420);
}

void OrderReportWindow::onSave()
{
    const QString path = FileDialogs::instance().saveFileName(this, tr("Save report"), m_folder,
                                                              QStringLiteral("report.txt"), tr(kReportFilter));
    // An empty path means the save dialog was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(m_text.data());
    // On failure, writeFileSafely fills error, and coreMessage turns it into the detail line under
    // the fixed heading.
    if (platform::Message error; !db::writeFileSafely(QFile::encodeName(path).toStdString(),
                                                      std::span<const uint8_t>(bytes, m_text.size()), &error))
        MessageBoxes::show(this, tr("Can not save the report !\n\n%1").arg(ui::coreMessage(error)),
                           QMessageBox::Critical);
}
