#include "tarnix/gui/update_dlg.h"

#include "tarnix/gui/core_texts.h"
#include "tarnix/gui/progress_texts.h"
#include "tarnix/gui/transfer_figures.h"
#include "ui_update_dlg.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <climits>
#include <utility>

namespace tarnix::gui {

namespace {

// A meter answers a block within a fraction of a second: silence this long
// is worth telling.
constexpr uint32_t kTellSilenceAfterMs = 3000;

// What the user is told after the meter has been silent for `seconds` in
// this step; nothing for steps that do not wait for it.
QString silenceAdvice(int32_t stateCode, bool transferRequested, uint32_t seconds)
{
    switch (stateCode) {
    case state::WaitingForTarget:
        return transferRequested ? CUpdateDlg::tr("The signal finder has been silent for %1 s. Press the DOWN key on "
                                                  "the signal finder and check the cable, or press CANCEL.")
                                       .arg(seconds)
                                 : QString();
    case state::Transferring:
        return CUpdateDlg::tr("The signal finder has been silent for %1 s. Check the cable and that the signal finder "
                              "is on: the transfer goes on when it answers. CANCEL stops it.")
            .arg(seconds);
    case state::Updating:
        return CUpdateDlg::tr("The signal finder has been silent for %1 s. It may still be writing its flash: keep it "
                              "powered and wait for its report, or press CANCEL.")
            .arg(seconds);
    default: return {};
    }
}

} // namespace

CUpdateDlg::CUpdateDlg(UpdateJobContext& job, QWidget* parent)
    // A caption bar without system menu or close box: the dialog stays until the job ends.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::CUpdateDlg>()), m_job(job), m_prompt(this, &coreText), m_notice(this)
{
    m_ui->setupUi(this);
    m_timer.setInterval(kTimerPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &CUpdateDlg::onTimer);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CUpdateDlg::reject);
    connect(m_ui->transferButton, &QPushButton::clicked, this, &CUpdateDlg::onTransferSoftware);
}

CUpdateDlg::~CUpdateDlg()
{
    // Only while the program is torn down around a running job; the worker
    // may be waiting for a message box on this thread.
    if (m_worker.running()) {
        m_job.requestCancel();
        while (m_worker.running())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (m_started)
        restoreHooks();
}

void CUpdateDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_started)
        startJob();
}

void CUpdateDlg::startJob()
{
    m_started = true;
    m_shownState = state::Idle;
    m_job.clearRequests();
    m_done = false;
    installHooks();
    // Cannot fail: this dialog's worker has not run before.
    [[maybe_unused]] const bool started = m_worker.start(m_job);
    Q_ASSERT(started);
    m_timer.start();
}

void CUpdateDlg::onTimer()
{
    if (m_started && !m_done && !m_worker.running())
        finishJob(m_worker.exitCode());

    const int32_t stateCode = m_job.stateCode.load();
    if (stateCode != m_shownState) {
        if (m_shownState == state::Transferring)
            showFinalFigures();
        m_shownState = stateCode;
        showState(stateCode);
    }
    if (m_shownState == state::Transferring)
        showLiveFigures();
    showSilence();
}

void CUpdateDlg::showSilence()
{
    const uint32_t silentMs = m_job.clock->tick() - m_job.silenceStart.load();
    m_ui->silenceLine->setText(m_done || silentMs < kTellSilenceAfterMs
                                   ? QString()
                                   : silenceAdvice(m_shownState, m_job.transferRequested.load(), silentMs / 1000));
    growForWrappedLines();
}

void CUpdateDlg::finishJob(int32_t exitCode)
{
    m_done = true;
    m_worker.join();
    m_timer.stop();
    restoreHooks();
    if (exitCode == result::Success)
        accept();
    else if (exitCode == result::Cancelled)
        QDialog::reject();
    else
        m_ui->resultLine->setText(resultText(exitCode, m_job.failureDetail));
    growForWrappedLines();
    m_ui->cancelButton->setText(tr("Close"));
}

void CUpdateDlg::growForWrappedLines()
{
    // The layout does not grow the window for a wrapped line that needs more
    // lines, as a longer language's text does.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void CUpdateDlg::installHooks()
{
    m_previousPrompt = std::exchange(m_job.prompt, &m_prompt);
    m_previousNotice = std::exchange(m_job.notice, &m_notice);
}

void CUpdateDlg::restoreHooks()
{
    m_job.prompt = m_previousPrompt;
    m_job.notice = m_previousNotice;
}

void CUpdateDlg::reject()
{
    if (m_done)
        QDialog::reject();
    else
        m_job.requestCancel();
}

void CUpdateDlg::onTransferSoftware()
{
    m_job.transferRequested.store(true);
}

void CUpdateDlg::showState(int32_t stateCode)
{
    const StateTexts texts = stateTexts(stateCode);
    if (!texts.status.isNull())
        m_ui->statusLine->setText(texts.status);
    if (!texts.instruction.isNull())
        m_ui->instructionLine->setText(texts.instruction);
    if (stateCode == state::Transferring) {
        const uint32_t imageSize = m_job.imageSize.load();
        m_progressShift = imageSize > uint32_t(INT_MAX) ? 1 : 0;
        // A range of 0..0 would turn the bar into a busy indicator.
        m_ui->progressBar->setRange(0, std::max(1, int(imageSize >> m_progressShift)));
    }
}

void CUpdateDlg::showFigures(uint32_t bytesSent, uint32_t imageSize, uint32_t elapsedSec, uint32_t remainingSec)
{
    m_ui->transferLine->setText(transferLine(bytesSent, imageSize));
    m_ui->timeLine->setText(timeLine(elapsedSec, remainingSec));
    m_ui->progressBar->setValue(int(bytesSent >> m_progressShift));
}

void CUpdateDlg::showLiveFigures()
{
    const uint32_t bytesSent = m_job.bytesSent.load();
    const uint32_t imageSize = m_job.imageSize.load();
    const uint32_t elapsedMs = m_job.clock->tick() - m_job.transferStartTick.load();
    showFigures(bytesSent, imageSize, elapsedMs / 1000, remainingMs(imageSize, bytesSent, elapsedMs) / 1000);
}

void CUpdateDlg::showFinalFigures()
{
    const uint32_t elapsedMs = m_job.transferEndTick.load() - m_job.transferStartTick.load();
    showFigures(m_job.bytesSent.load(), m_job.imageSize.load(), elapsedMs / 1000, 0);
}

} // namespace tarnix::gui
