/*
 * The About box: a dialog that owns its generated form through m_ui.
 */
#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

// The About box.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    // Defined out of line so that Ui::AboutDialog is a complete type where m_ui deletes it.
    ~AboutDialog() override;

private:
    std::unique_ptr<Ui::AboutDialog> m_ui;
};
