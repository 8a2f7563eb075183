#pragma once
// Asks for the channel number the selected services move to.
#include <QDialog>

#include <memory>

namespace Ui {
class NumberDlg;
}

class CNumberDlg : public QDialog {
    Q_OBJECT

public:
    explicit CNumberDlg(QWidget* parent = nullptr);
    ~CNumberDlg() override;

    // Set by the opener: the highest number offered and the one shown first.
    int m_nLimit = 1;
    // The result, from 1 to the limit.
    int m_nNumber = 1;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::NumberDlg> m_ui;
};
