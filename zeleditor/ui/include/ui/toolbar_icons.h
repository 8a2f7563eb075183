#pragma once
#include <QIcon>

namespace ui {

// The toolbar button's icon: the desktop theme's where it has one, else ours.
QIcon toolbarIcon(int commandId);
QIcon applicationIcon();

} // namespace ui
