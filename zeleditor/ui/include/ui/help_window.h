#pragma once
// F1: the README's sections on using the editor, compiled in, so the help
// matches the program it comes with.
#include <QDialog>

#include <memory>

namespace Ui {
class HelpWindow;
}

class QTextBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // From "## Running the editor" up to the next section that is not about
    // using it ("## Screenshots"); empty when the README has no such section.
    static QString usageText(const QString& readme);

    QTextBrowser* browser() const;

private:
    std::unique_ptr<Ui::HelpWindow> m_ui;
};
