#pragma once
// The editor's main window with its views installed and shown, as the view
// benchmarks drive it; its INI file lives in a scratch folder.
#include "ui/main_frame.h"

#include <QTemporaryDir>

namespace viewbench {

class BenchFrame {
public:
    BenchFrame();
    CMainFrame& frame() { return m_frame; }

private:
    QTemporaryDir m_dir;
    CMainFrame m_frame;
};

} // namespace viewbench
