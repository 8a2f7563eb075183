#pragma once
// A main frame with the editor's views over a fresh database, for the tests
// that script a view; the boxes it shows are answered by m_boxes.
#include "gui_fixture.h"

#include "db/database.h"
#include "ui/editor_views.h"
#include "ui/main_frame.h"

#include <QTemporaryDir>

#include <memory>

namespace gui_test {

class EditorViewTest : public ::testing::Test {
public:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        DB_ResetState();
        m_frame = std::make_unique<CMainFrame>(m_dir.filePath("zeleditor.ini"));
        ui::installEditorViews(*m_frame);
    }
    void TearDown() override
    {
        m_frame.reset();
        DB_ResetState();
    }

    QTemporaryDir m_dir;
    ScriptedBoxes m_boxes;
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace gui_test
