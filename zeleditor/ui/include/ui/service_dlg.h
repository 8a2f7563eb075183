#pragma once
// Asks for a service's name and its position among the services listed.
#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class ServiceDlg;
}

class CServiceDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kNameLimit = 13;

    explicit CServiceDlg(QWidget* parent = nullptr);
    ~CServiceDlg() override;

    void accept() override;

    // Set by the opener: the service's row (from 0; -1 none) and the number
    // of rows, the highest position the index field keeps.
    int m_nRow = -1;
    int m_nRowCount = 0;
    // The results: the position counted from 1 (0 stays, nothing bounds it
    // below) and the name (empty passes; the opener decides).
    int m_nIndex = 0;
    QString m_strName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onIndexEdited();
    std::optional<int> indexFieldValue() const;
    bool takeIndex();
    bool takeName();
    void pushIndex();

    std::unique_ptr<Ui::ServiceDlg> m_ui;
    bool m_exchanging = false;
};
