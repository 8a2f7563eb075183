#pragma once
// The modal dialog of "Upload from STB" and "Download to STB": picks the
// port, opens it, runs the transfer worker on its own thread and shows the
// worker's notices. Accepted means the transfer completed. The dialog owns
// the transfer's ComState; the worker reads or replaces the database it is given.
#include "link/com_port.h"
#include "link_dialog/port_settings.h"
#include "platform/qt/message_boxes.h"

#include <QDialog>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

namespace Ui {
class StbTransferDlg;
}

namespace link_dialog {
class NotifyRelay;
}

struct DbState;

class CStbTransferDlg : public QDialog {
    Q_OBJECT

public:
    enum Mode : int { kUpload = 0, kDownload = 1 };
    // The controls' numeric ids, also each control's "controlId" property,
    // by which tests find them.
    enum ControlId : int {
        kIdcPort = 1069,
        kIdcPortSpin = 1071,
        kIdcInstruction = 1072,
        kIdcProgress = 1009,
        kIdcStart = 1028,
        kIdCancel = 2,
    };

    static constexpr const char* kSelectText =
        " Select the com and connect the RS232 cable first...\r\n please click the [Start] button below.";
    static constexpr const char* kIdleText =
        " Power on,\r\nOnce the STB is OFF, please click the [Start] button below. ";
    static constexpr const char* kPowerKeyText = "Press power key for 5-10 seconds until the logo picture shown ";

    CStbTransferDlg(link_dialog::PortSettings& settings, Mode mode, DbState& db, QWidget* parent = nullptr);
    ~CStbTransferDlg() override;

    int upPort() const { return m_upPort; }
    int downPort() const { return m_downPort; }
    bool isRed() const { return m_red; }
    bool isTransferActive() const { return m_worker.joinable(); }
    // The transfer's settings and state: Start opens its port and runs the
    // worker with it.
    ComState& transferContext() { return m_com; }

    // Cancel, Escape and the close box: abort a running transfer, else close.
    void reject() override;
    void done(int result) override;

    void onStart();
    // A worker's notice, on the UI thread while the worker waits for it.
    void onNotify(const StbNotice& notice);
    // On the UI thread once the worker thread has returned.
    void onWorkerFinished();

private:
    void setInstruction(const char* text, bool red);
    // "n of N records" under the bar, once the total is known.
    void showRecordCount(int done);
    void updateControls();
    // How long the connected box has been silent, and what the user can do.
    void showSilence();
    // Taller when the wrapped texts need more lines than the window has room for.
    void growToShowTexts();
    void refreshDevice();
    int portNumber() const;

    std::unique_ptr<Ui::StbTransferDlg> m_ui;
    link_dialog::PortSettings& m_settings;
    DbState& m_db;
    platform::qt::QtPrompt m_prompt;
    std::shared_ptr<link_dialog::NotifyRelay> m_relay;
    // Last, so that it goes first: its hooks point at the prompt and the relay.
    ComState m_com;
    std::thread m_worker;
    std::atomic<bool> m_workerDone{false};
    Mode m_mode;
    int m_upPort = 1;
    int m_downPort = 1;
    QString m_instruction;
    bool m_red = false;
    bool m_busy = false;
    bool m_succeeded = false;
    int m_records = 0;
    QTimer m_silenceTimer;
};
