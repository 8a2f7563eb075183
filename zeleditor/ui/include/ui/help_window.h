#pragma once
// F1 and Help > Help Topics: the user's manual, compiled in with its
// pictures, so the help matches the program it comes with.
#include <QDialog>

#include <memory>

namespace Ui {
class HelpWindow;
}

class QTextBrowser;

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    // Where the manual lives; its pictures lie beside it.
    static constexpr const char* kManualUrl = "qrc:/manual/manual.html";

    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    QTextBrowser* browser() const;

private:
    std::unique_ptr<Ui::HelpWindow> m_ui;
};
