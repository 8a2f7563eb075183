#pragma once
// File > Apply Order from and Edit > Find Duplicates: the matching of
// services against a reference list or within the open one, each a single
// step of the edit history with a report the user can save.
#include <QString>

#include <cstdint>

class CMainFrame;

namespace ui {

// `folder` is where the file dialogs start; `documentImage` the image the
// data manager works on (null for none), which reading a satellite file
// as the reference borrows.
void applyOrderFrom(CMainFrame& frame, const QString& folder, uint8_t* documentImage);
void findDuplicates(CMainFrame& frame, const QString& folder);

} // namespace ui
