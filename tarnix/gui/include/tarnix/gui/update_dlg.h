#pragma once
#include "platform/qt/message_boxes.h"
#include "tarnix/gui/notice_box.h"
#include "tarnix/update_job.h"

#include <QDialog>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace Ui {
class CUpdateDlg;
}

namespace tarnix::gui {

// The modal progress dialog: starts the update job on a worker thread when it
// opens, shows its step, figures and outcome from a 100 ms timer, and closes
// with OK after a successful job and with Cancel after a cancelled one.
class CUpdateDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTimerPeriodMs = 100;

    explicit CUpdateDlg(UpdateJobContext& job, QWidget* parent = nullptr);
    ~CUpdateDlg() override;

    // True once the worker has ended and the timer has seen it.
    bool isDone() const { return m_done; }

    // The 100 ms tick: reads the job context and updates the display.
    void onTimer();

    // CANCEL and Esc: close once the job has ended; until then only ask the
    // worker to stop.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startJob();
    void finishJob(int32_t exitCode);
    // The worker's boxes show over this dialog while its job runs.
    void installHooks();
    void restoreHooks();
    void showState(int32_t stateCode);
    void showFigures(uint32_t bytesSent, uint32_t imageSize, uint32_t elapsedSec, uint32_t remainingSec);
    void showLiveFigures();
    void showFinalFigures();
    // How long the meter has been silent while the job waits for it, and
    // what the user can do.
    void showSilence();
    void growForWrappedLines();
    void onTransferSoftware();

    std::unique_ptr<Ui::CUpdateDlg> m_ui;
    UpdateJobContext& m_job;
    platform::qt::QtPrompt m_prompt;
    NoticeBox m_notice;
    platform::Prompt* m_previousPrompt = nullptr;
    Notice* m_previousNotice = nullptr;
    UpdateJobThread m_worker;
    QTimer m_timer;
    bool m_started = false;
    bool m_done = false;
    int32_t m_shownState = state::Idle;
    // The bar's range is an int; large images are shown in coarser steps.
    int m_progressShift = 0;
};

} // namespace tarnix::gui
