#pragma once
// File > Apply Order from and Edit > Find Duplicates: the matching of
// services against a reference list or within the open one, each a single
// step of the edit history with a report the user can save.
#include <QString>

class CMainFrame;

namespace ui {

// `folder` is where the file dialogs start.
void applyOrderFrom(CMainFrame& frame, const QString& folder);
void findDuplicates(CMainFrame& frame, const QString& folder);

} // namespace ui
