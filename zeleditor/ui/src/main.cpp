#include "ui/zel_editor_app.h"

#include "platform/trace.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    platform::initTraceFromEnv("ZEL_TRACE");
    CZelEditorApp app;
    app.initInstance(QCoreApplication::arguments());
    return QApplication::exec();
}
