#pragma once
#include "tarnix/update_job.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CTarnixDlg;
}

namespace tarnix::gui {

// The main window: the user picks a port and an image file and presses START.
class CTarnixDlg : public QDialog {
    Q_OBJECT

public:
    explicit CTarnixDlg(UpdateJobContext& job, QWidget* parent = nullptr);
    ~CTarnixDlg() override;

    void showAbout();

#ifdef Q_OS_WIN
protected:
    void showEvent(QShowEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

private:
    void onBrowse();
    void onStart();

    std::unique_ptr<Ui::CTarnixDlg> m_ui;
    UpdateJobContext& m_job;
#ifdef Q_OS_WIN
    bool m_systemMenuDone = false;
#endif
};

} // namespace tarnix::gui
