#pragma once
#include "platform/prompt.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace platform::qt {

// Every message box of a program goes through here: one caption, the icon
// mapping, the default button, and a hook by which tests answer instead of
// a user.
class MessageBoxes {
public:
    struct Request {
        QString text;
        QString caption;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    using Answerer = std::function<QMessageBox::StandardButton(const Request&)>;

    static void setCaption(const QString& caption);
    static QString caption();

    static QMessageBox::StandardButton show(QWidget* parent, const QString& text,
                                            QMessageBox::Icon icon = QMessageBox::Warning,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // Tests: answer boxes without showing them; an empty answerer restores
    // the real dialogs.
    static void setAnswerer(Answerer answerer);
};

// The core's prompt, shown on the GUI thread; a worker thread blocks until
// the user has answered. The core's English text is shown as `translate`
// gives it in the user's language.
class QtPrompt final : public platform::Prompt {
public:
    using Translator = QString (*)(const std::string& text);
    explicit QtPrompt(QWidget* parent = nullptr, Translator translate = nullptr)
        : m_parent(parent), m_translate(translate)
    {}
    platform::PromptAnswer ask(const std::string& text, platform::PromptIcon icon,
                               platform::PromptButtons buttons) override;
    void tell(const platform::Message& message, platform::PromptIcon icon) override;
    void beep() override;

private:
    platform::PromptAnswer show(const QString& text, platform::PromptIcon icon, platform::PromptButtons buttons);

    QWidget* m_parent;
    Translator m_translate;
};

QMessageBox::Icon toQtIcon(platform::PromptIcon icon);

} // namespace platform::qt
