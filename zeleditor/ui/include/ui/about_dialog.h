#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

// Dialog 100.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

private:
    std::unique_ptr<Ui::AboutDialog> m_ui;
};
