#pragma once
// Asks for a transponder's frequency, symbol rate and polarity.
#include <QDialog>

#include <memory>

namespace Ui {
class TpDlg;
}

class CTpDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDigitLimit = 5;

    explicit CTpDlg(QWidget* parent = nullptr);
    ~CTpDlg() override;

    void accept() override;

    // Set by the opener; the results (both numbers above 0, polarity as
    // the list index: 0 vertical, 1 horizontal).
    int m_bAdd = 0;
    int m_nFrequency = 0; // MHz
    int m_nSymbolRate = 0; // kS/s
    int m_nPolarity = 0;
    // The fields as last read.
    QString m_strFrequency;
    QString m_strSymbolRate;
    int m_nPolarityIndex = -1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refuse(QWidget* field);

    std::unique_ptr<Ui::TpDlg> m_ui;
};
