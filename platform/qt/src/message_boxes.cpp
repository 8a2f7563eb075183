/*
 * Shows Qt message boxes through one entry point, MessageBoxes::show. A caption and an optional
 * answerer are shared as file-scope globals. When an answerer is set, it receives the request and
 * its return value replaces the dialog's answer. QtPrompt maps the platform's icon, button and
 * answer enums to Qt's and translates the text. It then runs the box on the application's thread,
 * blocking the calling thread until the box is answered.
 */
#include "platform/qt/message_boxes.h"

#include "platform/qt/message_text.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>

namespace platform::qt {
namespace {

// Set by setCaption and setAnswerer, and read on each call to show.
QString g_caption;
MessageBoxes::Answerer g_answerer;

QMessageBox::StandardButtons toQtButtons(platform::PromptButtons buttons)
{
    switch (buttons) {
    case platform::PromptButtons::Ok: return QMessageBox::Ok;
    case platform::PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case platform::PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case platform::PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enumerators; such a value gets a single OK button.
    return QMessageBox::Ok;
}

platform::PromptAnswer fromQtButton(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes: return platform::PromptAnswer::Yes;
    case QMessageBox::No: return platform::PromptAnswer::No;
    case QMessageBox::Cancel: return platform::PromptAnswer::Cancel;
    // Any other button, NoButton included, maps to Ok.
    default: return platform::PromptAnswer::Ok;
    }
}

} // namespace

QMessageBox::Icon toQtIcon(platform::PromptIcon icon)
{
    switch (icon) {
    case platform::PromptIcon::None: return QMessageBox::NoIcon;
    case platform::PromptIcon::Information: return QMessageBox::Information;
    case platform::PromptIcon::Warning: return QMessageBox::Warning;
    case platform::PromptIcon::Critical: return QMessageBox::Critical;
    case platform::PromptIcon::Question: return QMessageBox::Question;
    }
    // An out-of-range value gets the Warning icon.
    return QMessageBox::Warning;
}

void MessageBoxes::setCaption(const QString& caption)
{
    g_caption = caption;
}

QString MessageBoxes::caption()
{
    return g_caption;
}

void MessageBoxes::setAnswerer(Answerer answerer)
{
    g_answerer = std::move(answerer);
}

QMessageBox::StandardButton MessageBoxes::show(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    const Request request{text, g_caption, icon, buttons, defaultButton};
    // With an answerer set, no box is built and the parent is not used.
    if (g_answerer)
        return g_answerer(request);
    QMessageBox box(icon, g_caption, text, buttons, parent);
    // NoButton leaves the choice of default to QMessageBox.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // exec returns the pressed standard button as an int, which is cast back here.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

platform::PromptAnswer QtPrompt::ask(const std::string& text, platform::PromptIcon icon,
                                     platform::PromptButtons buttons)
{
    // Without m_translate, the text is shown as given, read as UTF-8.
    return show(m_translate ? m_translate(text) : QString::fromStdString(text), icon, buttons);
}

void QtPrompt::tell(const platform::Message& message, platform::PromptIcon icon)
{
    // The answer is discarded, since the box has only an Ok button.
    show(translatedMessage(message), icon, platform::PromptButtons::Ok);
}

platform::PromptAnswer QtPrompt::show(const QString& text, platform::PromptIcon icon, platform::PromptButtons buttons)
{
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    // Capturing by reference works because both branches return only after showIt has run.
    auto showIt = [&] { answer = MessageBoxes::show(m_parent, text, toQtIcon(icon), toQtButtons(buttons)); };
    // BlockingQueuedConnection waits for the GUI thread, so calling it from that thread would
    // deadlock; the GUI thread therefore shows the box directly.
    if (QThread::currentThread() == qApp->thread())
        showIt();
    else
        QMetaObject::invokeMethod(qApp, showIt, Qt::BlockingQueuedConnection);
    // answer starts as NoButton, so a box that was never shown reads as Ok.
    return fromQtButton(answer);
}

void QtPrompt::beep()
{
    QApplication::beep();
}

} // namespace platform::qt
