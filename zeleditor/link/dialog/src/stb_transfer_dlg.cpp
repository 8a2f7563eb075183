/*
 * Implements the STB transfer dialog and the relay that carries its worker's notices. Start stores
 * the chosen device, opens the port in the dialog's ComState and runs the upload or download on a
 * std::thread. The worker reports through NotifyRelay::send, which blocks until the UI thread has
 * handled each notice. It ends with a queued NotifyRelay::finish, which joins the thread and
 * accepts the dialog if a DONE notice came. Cancel aborts while a worker exists, the destructor
 * aborts and serves events until the worker has ended, and closing stores the shown port number in
 * the settings.
 */
#include "link_dialog/stb_transfer_dlg.h"

#include "notify_relay.h"
#include "ui_stb_transfer_dlg.h"

#include "link/com_port.h"
#include "link/download_omissions.h"
#include "link/stb_download.h"
#include "link/stb_upload.h"
#include "platform/qt/message_text.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSerialPortInfo>
#include <QStyle>
#include <QThread>

#include <algorithm>

using link_dialog::NotifyRelay;

namespace link_dialog {

void NotifyRelay::send(const StbNotice& notice)
{
    auto deliver = [this, &notice] {
        if (m_dialog)
            m_dialog->onNotify(notice);
    };
    // On the relay's own thread, a blocking queued call would wait on itself, so the notice is
    // delivered directly. From the worker, the blocking call keeps the notice reference valid
    // until the dialog has read it.
    if (QThread::currentThread() == thread())
        deliver();
    else
        QMetaObject::invokeMethod(this, deliver, Qt::BlockingQueuedConnection);
}

void NotifyRelay::finish()
{
    if (m_dialog)
        m_dialog->onWorkerFinished();
}

} // namespace link_dialog

namespace {

// A box answers within milliseconds once connected: silence this long is
// worth telling.
constexpr uint32_t kTellSilenceAfterMs = 2000;
constexpr int kSilenceLookEveryMs = 500;

// The texts keep the box's own line breaks; the widgets want plain ones.
QString displayText(const char* text)
{
    // Latin-1 keeps every byte as one character; only CRLF pairs change.
    return QString::fromLatin1(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// What the box will not get from a download, one sentence each; empty when
// it gets everything.
QString fileOnlyText(const DownloadOmissions& omitted)
{
    // QT_TRANSLATE_NOOP only marks the sentences for translation; translate looks them up when the
    // text is built.
    const std::pair<bool, const char*> sentences[] = {
        {omitted.pmt,
         QT_TRANSLATE_NOOP("CStbTransferDlg", "PMT PIDs travel only in the satellite file: the box gets none.")},
        {omitted.lock, QT_TRANSLATE_NOOP("CStbTransferDlg",
                                         "Lock travels only in the satellite file: the box gets no service locked.")},
        {omitted.skip, QT_TRANSLATE_NOOP("CStbTransferDlg",
                                         "Skip travels only in the satellite file: the box gets no service skipped.")},
        {omitted.favourites,
         QT_TRANSLATE_NOOP("CStbTransferDlg",
                           "Favourite groups travel only in the satellite file: the box gets no favourites.")},
        {omitted.channelOrder,
         QT_TRANSLATE_NOOP("CStbTransferDlg", "The channel order travels only in the satellite file: the box numbers "
                                              "the services transponder by transponder.")},
    };
    QStringList text;
    for (const auto& [applies, sentence] : sentences)
        if (applies)
            text << QCoreApplication::translate("CStbTransferDlg", sentence);
    // The sentences are joined with spaces, so omitted lock and skip give two sentences in one
    // text. When nothing is omitted the text is empty, which hides the label.
    return text.join(QLatin1Char(' '));
}

} // namespace

CStbTransferDlg::CStbTransferDlg(link_dialog::PortSettings& settings, Mode mode, DbState& db, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::StbTransferDlg>()), m_settings(settings), m_db(db), m_prompt(this),
      m_relay(std::make_shared<NotifyRelay>(this)), m_mode(mode)
{
    m_ui->setupUi(this);
    const std::pair<QWidget*, int> ids[] = {
        {m_ui->portEdit, kIdcPort},     {m_ui->instructionEdit, kIdcInstruction}, {m_ui->progressBar, kIdcProgress},
        {m_ui->startButton, kIdcStart}, {m_ui->cancelButton, kIdCancel},
    };
    for (const auto& [widget, id] : ids)
        widget->setProperty("controlId", id);
    m_ui->iconLabel->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

    m_upPort = m_settings.upComPort();
    m_downPort = m_settings.downComPort();
    setWindowTitle(m_mode == kDownload ? tr("STB Download") : tr("STB Upload"));
    m_ui->portEdit->setRange(link_dialog::PortSettings::kMinPort, link_dialog::PortSettings::kMaxPort);
    m_ui->portEdit->setValue(m_mode == kDownload ? m_downPort : m_upPort);
    // Offers the serial ports present now, while the edit text may still name any other device.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        m_ui->deviceCombo->addItem(info.systemLocation());
    refreshDevice();
    setInstruction(kSelectText, false);
    // The omissions are looked up only for a download; an upload shows no such text.
    const QString fileOnly = m_mode == kDownload ? fileOnlyText(findDownloadOmissions(m_db)) : QString();
    m_ui->fileOnlyLabel->setText(fileOnly);
    m_ui->fileOnlyLabel->setVisible(!fileOnly.isEmpty());
    growToShowTexts();

    connect(m_ui->startButton, &QPushButton::clicked, this, &CStbTransferDlg::onStart);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CStbTransferDlg::reject);
    connect(m_ui->portEdit, &QSpinBox::valueChanged, this, &CStbTransferDlg::refreshDevice);
    m_silenceTimer.setInterval(kSilenceLookEveryMs);
    connect(&m_silenceTimer, &QTimer::timeout, this, &CStbTransferDlg::showSilence);
    // Choosing a device from the list saves it for the current port at once, not only on Start.
    connect(m_ui->deviceCombo, &QComboBox::activated, this,
            [this] { m_settings.setDeviceForPort(portNumber(), m_ui->deviceCombo->currentText()); });
}

CStbTransferDlg::~CStbTransferDlg()
{
    // The relay is detached first, so a notice the worker still sends during the wait below finds
    // no dialog to call.
    m_relay->detach();
    if (m_worker.joinable()) {
        // The worker may be waiting for the UI thread (a prompt): keep
        // serving it until the thread has ended.
        COM_RequestAbort(m_com);
        // The worker sets m_workerDone just before its last queued call, so the join below waits
        // only briefly.
        while (!m_workerDone)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_worker.join();
    }
}

int CStbTransferDlg::portNumber() const
{
    return m_ui->portEdit->value();
}

void CStbTransferDlg::refreshDevice()
{
    m_ui->deviceCombo->setEditText(m_settings.deviceForPort(portNumber()));
}

void CStbTransferDlg::setInstruction(const char* text, bool red)
{
    m_instruction = displayText(text);
    m_red = red;
    updateControls();
}

void CStbTransferDlg::updateControls()
{
    m_ui->portEdit->setEnabled(!m_busy);
    m_ui->deviceCombo->setEnabled(!m_busy);
    m_ui->startButton->setEnabled(!m_busy);
    m_ui->cancelButton->setText(m_busy ? tr("Abort") : tr("Cancel"));
    m_ui->instructionEdit->setPlainText(m_instruction);
    QPalette palette = m_ui->instructionEdit->palette();
    // Red is used for the power-key instruction; otherwise the dialog's own text colour is
    // restored, so an instruction does not stay red.
    palette.setColor(QPalette::Text, m_red ? QColor(255, 0, 0) : this->palette().color(QPalette::Text));
    m_ui->instructionEdit->setPalette(palette);
}

void CStbTransferDlg::onStart()
{
    // One worker at a time: while a thread is unjoined, Start does nothing.
    if (m_worker.joinable())
        return;
    const int port = portNumber();
    const QString device = m_ui->deviceCombo->currentText().trimmed();
    // Saved before portMap is read below, so COM_Open sees the device just typed.
    if (!device.isEmpty())
        m_settings.setDeviceForPort(port, device);

    auto relay = m_relay;
    m_com.notify = [relay](const StbNotice& notice) { relay->send(notice); };
    m_com.prompt = &m_prompt;
    m_com.portMap = m_settings.portMap();
    // If opening fails, the dialog stays open with no worker, so Start can be tried again.
    if (COM_Open(m_com, std::to_string(port)) == -1)
        return;

    m_succeeded = false;
    m_workerDone = false;
    const Mode mode = m_mode;
    // The worker holds its own copy of the relay's shared pointer, so the relay outlives a dialog
    // that closes first. It uses the dialog's m_com and m_db, which the destructor keeps alive by
    // joining.
    m_worker = std::thread([relay, mode, this] {
        // The outcome reaches the dialog as notices; the code is for the trace.
        const int exitCode = mode == kDownload ? STB_DownloadThread(m_com, m_db) : STB_UploadThread(m_com, m_db);
        COM_Trace("transfer worker ended with %d\n", exitCode);
        m_workerDone = true;
        // The queued call keeps the relay alive, so it dies on the UI thread.
        QMetaObject::invokeMethod(
            relay.get(), [relay] { relay->finish(); }, Qt::QueuedConnection);
    });
}

void CStbTransferDlg::onNotify(const StbNotice& notice)
{
    switch (notice.code) {
    case STB_NOTIFY_TEXT:
        if (!notice.text.empty()) {
            m_ui->statusLabel->setText(platform::qt::translatedMessage(notice.text));
            growToShowTexts();
        }
        break;
    case STB_NOTIFY_PROGRESS:
        // Qt draws a 0..0 range as a busy bar, even while idle; keep it empty instead.
        if (notice.param == kStbProgressRange) {
            m_ui->progressBar->setRange(0, std::max(notice.value, 1));
            m_records = notice.value;
        } else {
            m_ui->progressBar->setValue(notice.value);
        }
        showRecordCount(notice.param == kStbProgressRange ? 0 : notice.value);
        break;
    case STB_NOTIFY_STATE:
        // A state value of 0 means busy, and the silence timer runs only then. Every state notice
        // resets the instruction to the idle text.
        m_busy = notice.value == 0;
        if (m_busy)
            m_silenceTimer.start();
        else
            m_silenceTimer.stop();
        showSilence();
        setInstruction(kIdleText, false);
        break;
    case STB_NOTIFY_DONE:
        // Closed once the worker has ended, so no thread outlives the dialog.
        m_succeeded = true;
        break;
    case STB_NOTIFY_POWER_KEY: setInstruction(kPowerKeyText, true); break;
    default: break;
    }
}

void CStbTransferDlg::showRecordCount(int done)
{
    // A box may send more than it announced: never more than the total.
    m_ui->recordsLabel->setText(
        m_records > 0 ? tr("%1 of %2 records").arg(std::clamp(done, 0, m_records)).arg(m_records) : QString());
}

void CStbTransferDlg::showSilence()
{
    // Seconds are whole numbers, so 2600 ms reads as 2 s. Below 2000 ms, or when not busy, the
    // label is emptied.
    const uint32_t silentMs = m_busy ? COM_SilenceMs(m_com) : 0;
    m_ui->silenceLabel->setText(
        silentMs >= kTellSilenceAfterMs
            ? tr("The box has been silent for %1 s. Check that it is on and the cable is plugged in: the transfer "
                 "goes on when the box answers. Abort stops it.")
                  .arg(silentMs / 1000)
            : QString());
    growToShowTexts();
}

void CStbTransferDlg::growToShowTexts()
{
    // A window's height does not follow what its wrapped lines need at its
    // width: a longer language would cut them off.
    const int needed = layout()->totalMinimumHeightForWidth(width());
    // The window only grows: one the user made taller is never shrunk.
    if (needed > height())
        resize(width(), needed);
}

void CStbTransferDlg::onWorkerFinished()
{
    // The worker has already returned, so join ends at once. Without a DONE notice, the dialog
    // stays open.
    if (m_worker.joinable())
        m_worker.join();
    if (m_succeeded)
        accept();
}

void CStbTransferDlg::reject()
{
    // From Start on, until the worker has ended, Cancel is an abort.
    if (m_worker.joinable()) {
        // The abort is only a request; the dialog stays open until the worker has ended and the
        // user closes it, or a DONE notice is followed by the worker's end.
        COM_RequestAbort(m_com);
        return;
    }
    QDialog::reject();
}

void CStbTransferDlg::done(int result)
{
    // Only the port of this dialog's mode is taken from the spin box. Both ports are passed on,
    // and save writes only the one that changed. This runs on every close, accepted or not.
    if (m_mode == kDownload)
        m_downPort = portNumber();
    else
        m_upPort = portNumber();
    m_settings.setUpComPort(m_upPort);
    m_settings.setDownComPort(m_downPort);
    m_settings.save();
    QDialog::done(result);
}
