#pragma once
#include <QIcon>

namespace tarnix::gui {

// The program's icon, from the library's resources.
QIcon applicationIcon();

} // namespace tarnix::gui
