#pragma once
// Texts a window shows only in part: a label, button, check box, group box
// title, column header or the entry a closed list box shows narrower (or,
// wrapped, lower) than its text needs.
#include <QStringList>

class QWidget;

namespace zel_test {

// One line per text cut off: the widget's class and object name, its text,
// the room it needs and the room it has. Only visible widgets count; lay the
// window out (show it) first.
QStringList cutOffTexts(const QWidget& window);

} // namespace zel_test
