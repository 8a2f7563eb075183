#pragma once

class CMainFrame;

namespace ui {

// Gives the frame the factories of the views it switches between.
void installEditorViews(CMainFrame& frame);

} // namespace ui
