/*
 * Builds the benchmark window, with its INI file in the scratch folder, editor views installed,
 * sized 1200 by 800 and shown.
 */
#include "bench_frame.h"

#include "ui/editor_views.h"

namespace viewbench {

BenchFrame::BenchFrame() : m_frame(m_dir.filePath("zeleditor.ini"))
{
    ui::installEditorViews(m_frame);
    m_frame.resize(1200, 800);
    m_frame.show();
}

} // namespace viewbench
