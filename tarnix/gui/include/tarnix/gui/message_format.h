#pragma once
#include <QList>
#include <QString>

namespace tarnix::gui {

// Fills "%1!u!"-style inserts the way the system's message formatter does:
// %n names the n-th argument (from 1), the text between the exclamation marks
// is a printf conversion. Only unsigned decimal ("u", with optional "-" or
// "0" flag and a minimum width) is understood; any other insert, and a
// number with no argument, is left as written. "%%" gives "%".
QString formatMessage(const QString& pattern, const QList<quint32>& args);

} // namespace tarnix::gui
