#include "ui/editor_views.h"

#include "ui/main_frame.h"
#include "ui/zel_sat_view.h"

namespace ui {

void installEditorViews(CMainFrame& frame)
{
    // The service view (142) registers here too; until it does, the switch
    // shows the blank view for it.
    frame.setViewFactory(kViewSatellite, [](CMainFrame& owner) { return new CZelSatView(owner, &owner); });
}

} // namespace ui
