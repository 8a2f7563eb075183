/*
 * The main dialog collects an image file, an address text and a port, copies them into the shared
 * job context and runs the update dialog modally on that job. On Windows the About command moves
 * from the button into the window's system menu. It is added once, on the first show, and caught
 * in nativeEvent.
 */
#include "tarnix/gui/tarnix_dlg.h"

#include "platform/product_version.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/message_boxes.h"
#include "tarnix/gui/about_dlg.h"
#include "tarnix/gui/app_icon.h"
#include "tarnix/gui/control_ids.h"
#include "tarnix/gui/core_texts.h"
#include "tarnix/gui/port_combo_box.h"
#include "tarnix/gui/update_dlg.h"
#include "ui_tarnix_dlg.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tarnix::gui {
CTarnixDlg::CTarnixDlg(UpdateJobContext& job, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::CTarnixDlg>()), m_job(job)
{
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("Tarnix %1").arg(QLatin1String(platform::productVersion())));
    setWindowIcon(applicationIcon());
#ifdef Q_OS_WIN
    // The system menu carries the About item there.
    m_ui->aboutButton->hide();
#endif
    connect(m_ui->browseButton, &QPushButton::clicked, this, &CTarnixDlg::onBrowse);
    connect(m_ui->startButton, &QPushButton::clicked, this, &CTarnixDlg::onStart);
    connect(m_ui->endButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->aboutButton, &QPushButton::clicked, this, &CTarnixDlg::showAbout);
}

CTarnixDlg::~CTarnixDlg() = default;

void CTarnixDlg::showAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CTarnixDlg::onBrowse()
{
    // Browsing starts from the path already in the edit; an empty result leaves the text
    // unchanged.
    const QString path = platform::qt::FileDialogs::instance().openFileName(this, QString(), m_ui->fileEdit->text(),
                                                                            tr("New File(*.up);;All Files(*.*)"));
    if (!path.isEmpty())
        m_ui->fileEdit->setText(path);
    m_ui->fileEdit->setFocus();
}

void CTarnixDlg::onStart()
{
    // Without a file there is no job to follow; every other problem the job
    // reports itself.
    if (m_ui->fileEdit->text().isEmpty()) {
        platform::qt::MessageBoxes::show(this, coreText(ResultMessage(result::ImageFileInvalid)));
        m_ui->fileEdit->setFocus();
        return;
    }
    // encodeName converts the path to the local 8-bit file name encoding, so the worker gets bytes
    // the file system understands rather than UTF-16 text.
    m_job.inputs.imagePath = QFile::encodeName(m_ui->fileEdit->text()).toStdString();
    m_job.inputs.addressText = m_ui->addressEdit->text().toStdString();
    m_job.inputs.portName = m_ui->portList->portName().toStdString();
    // The update dialog starts the job when it is shown, so the inputs must be filled in before
    // this point.
    CUpdateDlg progress(m_job, this);
    if (progress.exec() == QDialog::Accepted)
        m_ui->endButton->setFocus();
}

#ifdef Q_OS_WIN
void CTarnixDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent runs on every show, for example when the window comes back from being minimized;
    // the flag keeps the separator and the About item from being appended again.
    if (m_systemMenuDone)
        return;
    m_systemMenuDone = true;
    if (HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE)) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, ids::main::AboutCommand, L"&About This Program...");
    }
}

bool CTarnixDlg::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    const MSG* msg = static_cast<const MSG*>(message);
    // Windows uses the low four bits of wParam itself, so the command is compared with those bits
    // masked off.
    if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == ids::main::AboutCommand) {
        showAbout();
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#endif

} // namespace tarnix::gui
