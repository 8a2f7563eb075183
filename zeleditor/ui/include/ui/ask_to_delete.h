#pragma once
#include <QString>

class QWidget;

namespace ui {

// "[what]", an empty line and the question; Yes/No with No the default.
// True when the user answers Yes.
bool askToDelete(QWidget* parent, const QString& what, const QString& question);

} // namespace ui
