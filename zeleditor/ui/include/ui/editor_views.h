#pragma once

class CMainFrame;

namespace ui {

// Gives the frame the factories of the form views it switches between.
void installEditorViews(CMainFrame& frame);

} // namespace ui
