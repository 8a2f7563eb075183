#include "ui/editor_views.h"

#include "ui/main_frame.h"
#include "ui/zel_sat_view.h"
#include "ui/zel_serv_view.h"

namespace ui {

void installEditorViews(CMainFrame& frame)
{
    frame.setViewFactory(kViewSatellite, [](CMainFrame& owner) { return new CZelSatView(owner, &owner); });
    // One service view for both kinds: it reads the frame's mode when built.
    frame.setViewFactory(kViewService, [](CMainFrame& owner) { return new CZelServView(owner, &owner); });
}

} // namespace ui
