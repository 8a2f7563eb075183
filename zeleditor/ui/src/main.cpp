#include "ui/zel_editor_app.h"

#include "platform/trace.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    platform::initTraceFromEnv("ZEL_TRACE");
    CZelEditorApp app;
    // QApplication has taken its own options out of argv.
    app.initInstance(std::vector<std::string>(argv, argv + argc));
    return QApplication::exec();
}
