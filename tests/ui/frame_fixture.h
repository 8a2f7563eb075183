#pragma once
// A main frame over a scratch folder, its boxes and file dialogs answered by
// the test; EditorViewTest adds the editor's views over a fresh database.
#include "gui_fixture.h"

#include "db/database.h"
#include "ui/command_ids.h"
#include "ui/editor_views.h"
#include "ui/main_frame.h"

#include <QAction>
#include <QTemporaryDir>

#include <memory>

namespace gui_test {

class FrameTest : public ::testing::Test {
public:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_frame = std::make_unique<CMainFrame>(path("zeleditor.ini"));
    }
    void TearDown() override { m_frame.reset(); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    ScriptedBoxes m_boxes;
    ScriptedFileDialogs m_files;
    std::unique_ptr<CMainFrame> m_frame;
};

class EditorViewTest : public FrameTest {
public:
    void SetUp() override
    {
        FrameTest::SetUp();
        ui::installEditorViews(*m_frame);
    }
};

// The editor with a copy of the demo satellite file open as doc.bin.
class DemoDocumentTest : public EditorViewTest {
public:
    void SetUp() override
    {
        EditorViewTest::SetUp();
        writeBytes(path("doc.bin"), readBytes(demoImagePath()));
        openDocument();
    }

    void openDocument()
    {
        m_files.chooseOpen(path("doc.bin"));
        m_frame->action(ui::kCmdFileOpen)->trigger();
        ASSERT_EQ(m_frame->documentName(), path("doc.bin"));
    }
};

} // namespace gui_test
