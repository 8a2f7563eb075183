#pragma once
// Texts a window shows in English although the language's catalog
// translates them: a text that missed its translation.
#include <QString>
#include <QStringList>

#include <set>

class QWidget;

namespace zel_test {

// The English texts the program's catalog for `language` translates
// differently and uses nowhere as a translation; none for English.
std::set<QString> translatedSources(const QString& program, const QString& language);

// The window's title and every visible label, button, group box title and
// column header that is one of `translated`.
QStringList shownInEnglish(const QWidget& window, const std::set<QString>& translated);

} // namespace zel_test
