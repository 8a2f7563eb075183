#include "ui/editor_views.h"

#include "ui/main_frame.h"

namespace ui {

void installEditorViews(CMainFrame&)
{
    // The satellite view (131) and the service view (142) register here;
    // until they do, the switch shows the blank view.
}

} // namespace ui
