#pragma once
// Asks for a satellite's name, to add a satellite or rename the selected one.
#include <QDialog>

#include <memory>

namespace Ui {
class NameDlg;
}

class CNameDlg : public QDialog {
    Q_OBJECT

public:
    enum Mode : int { kAddSatellite = 0, kRenameSatellite = 1 };
    static constexpr int kNameLimit = 13;

    explicit CNameDlg(QWidget* parent = nullptr);
    ~CNameDlg() override;

    void accept() override;

    // Set by the opener.
    int m_nMode = kAddSatellite;
    // The result; renaming starts from the name the opener puts here.
    QString m_strName;
    QString m_strLabel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::NameDlg> m_ui;
};
