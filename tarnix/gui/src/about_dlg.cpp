/*
 * Shows the About dialog: the application icon at 32 by 32 pixels, a translated line with the
 * product version, and an OK button that accepts. With CustomizeWindowHint only the title bar,
 * system menu and close button are kept.
 */
#include "tarnix/gui/about_dlg.h"

#include "tarnix/gui/app_icon.h"
#include "ui_about_dlg.h"

#include "platform/product_version.h"

namespace tarnix::gui {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::CAboutDlg>())
{
    m_ui->setupUi(this);
    m_ui->iconLabel->setPixmap(applicationIcon().pixmap(32, 32));
    m_ui->versionLabel->setText(tr("Tarnix Version %1").arg(QLatin1String(platform::productVersion())));
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

CAboutDlg::~CAboutDlg() = default;

} // namespace tarnix::gui
