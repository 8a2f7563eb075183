/*
 * Sets up the Qt application: its name, translations in the system language, the icon, the message
 * box caption and tracing from TARNIX_TRACE. It then runs the main dialog modally on the
 * application's job context.
 */
#include "tarnix/gui/tarnix_app.h"

#include "platform/qt/message_boxes.h"
#include "platform/qt/translations.h"
#include "platform/trace.h"
#include "tarnix/gui/app_icon.h"
#include "tarnix/gui/tarnix_dlg.h"

namespace tarnix::gui {

CTarnixApp::CTarnixApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tarnix"));
    // No settings are stored: the language is the system's.
    platform::qt::installTranslations(*this, QStringLiteral("tarnix"), platform::qt::interfaceLocale(QString()));
    setWindowIcon(applicationIcon());
    platform::qt::MessageBoxes::setCaption(QString::fromLatin1(kMessageCaption));
    platform::initTraceFromEnv("TARNIX_TRACE");
}

int CTarnixApp::run()
{
    CTarnixDlg dialog(m_job);
    dialog.exec();
    // The exit code is 0 however the dialog was closed.
    return 0;
}

} // namespace tarnix::gui
