#pragma once
#include <QWidget>

#include <functional>

class CMainFrame;

namespace ui {

// Builds a form view afresh from the database as a child of the frame.
using ViewFactory = std::function<QWidget*(CMainFrame& frame)>;

} // namespace ui
