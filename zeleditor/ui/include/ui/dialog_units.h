#pragma once
// Forms are laid out in dialog units: a horizontal unit is a quarter of the
// font's average character width, a vertical one an eighth of its height,
// so a form keeps its proportions at any font.
#include <QFont>
#include <QSize>

namespace ui {

QSize dialogUnitsToPixels(QSize units, const QFont& font);
int dialogUnitsToPixelsX(int units, const QFont& font);

} // namespace ui
