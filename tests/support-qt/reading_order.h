#pragma once
// Labels that stand after the field they name in the window's reading
// direction: placed by fixed positions that do not mirror for a language
// that runs right to left, or the other way round.
#include <QStringList>

class QWidget;

namespace zel_test {

// One line per visible label beside its visible buddy (on the same line)
// that the reading meets second. Lay the window out (show it) first.
QStringList labelsAfterTheirFields(const QWidget& window);

} // namespace zel_test
