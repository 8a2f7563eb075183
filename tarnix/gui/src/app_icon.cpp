#include "tarnix/gui/app_icon.h"

// The resources live in a static library: nothing else pulls them in.
static void initResources()
{
    Q_INIT_RESOURCE(tarnix);
}

namespace tarnix::gui {

QIcon applicationIcon()
{
    initResources();
    return QIcon(QStringLiteral(":/tarnix/tarnix.png"));
}

} // namespace tarnix::gui
