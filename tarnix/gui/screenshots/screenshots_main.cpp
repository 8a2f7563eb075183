// Takes the README's picture of the updater's main window, with an image
// chosen and a device path typed into the port box. Meant for the offscreen
// platform; scripts/screenshots.sh runs it.
#include "tarnix/gui/control_ids.h"
#include "tarnix/gui/tarnix_app.h"
#include "tarnix/gui/tarnix_dlg.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char* argv[])
{
    tarnix::gui::CTarnixApp app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tarnix-screenshots OUT-FOLDER\n");
        return 2;
    }
    namespace ids = tarnix::gui::ids::main;
    tarnix::gui::CTarnixDlg dialog(app.job());
    dialog.findChild<QLineEdit*>(ids::FileEdit)->setText(QStringLiteral("/home/tech/firmware/finder-v1.02.up"));
    dialog.findChild<QComboBox*>(ids::PortList)->setEditText(QStringLiteral("/dev/ttyUSB0"));
    dialog.show();
    QCoreApplication::processEvents();
    const QString path = QDir(args[1]).filePath(QStringLiteral("tarnix-main-window.png"));
    if (!dialog.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
