// The main frame on the offscreen platform: file commands, titles, the
// totals pane and the enable rules, with boxes and file dialogs scripted.
#include "gui_fixture.h"

#include "ui/command_ids.h"
#include "ui/language_menu.h"
#include "ui/main_frame.h"
#include "ui/recent_files.h"
#include "ui/zel_editor_app.h"

#include "db/database.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace gui_test;
using namespace ui;

// 0x50000 is 5 × 65536 = 327680 bytes, the size the short-file message quotes; the bad-image and
// save tests use it as the exact size of a satellite file.
constexpr size_t kImageSize = 0x50000;
// The pane text with no document: the same format currentTotals builds, with every count at zero.
const QString kEmptyTotals = QStringLiteral("Total - [Satellite:0] - [TP:0] - [Service:0]");

// Each test gets a fresh temporary folder and a frame whose settings file lives in it. The
// scripted boxes and file dialogs are declared before m_frame, so they exist before the frame is
// built and are destroyed after it.
class MainFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // A missing demo file fails here, naming the path, instead of failing later inside
        // openDemo.
        ASSERT_FALSE(readBytes(demoImagePath()).empty()) << "no demo image at " << demoImagePath().toStdString();
        m_frame = std::make_unique<CMainFrame>(path("zeleditor.ini"));
    }
    void TearDown() override { m_frame.reset(); }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString totals() const { return m_frame->totalsPane()->text(); }
    // Built from the database's own counts, so comparing it with totals() checks that the pane
    // matches what was loaded, whatever the demo holds.
    QString currentTotals() const
    {
        const DbState& db = m_frame->database();
        return QStringLiteral("Total - [Satellite:%1] - [TP:%2] - [Service:%3]")
            .arg(db.satCount)
            .arg(db.tpCount)
            .arg(db.servCount);
    }
    bool enabled(int id) const { return m_frame->action(id)->isEnabled(); }

    // Calls the handler directly, so the action's enabled state is not checked. An ASSERT in a
    // void helper ends only the helper; the calling test goes on.
    void openDemo()
    {
        m_files.chooseOpen(demoImagePath());
        m_frame->onFileOpen();
        ASSERT_EQ(m_frame->documentName(), demoImagePath());
    }

    // Opens the demo and marks it changed, as an edit in a view would.
    void openChangedDemo()
    {
        openDemo();
        m_frame->setModified(true);
    }

    // The state with no document: the bare application name as title, no document name, the blank
    // view, no satellites and no changes.
    void expectNothingLoaded()
    {
        EXPECT_EQ(m_frame->windowTitle(), "zelEditor");
        EXPECT_TRUE(m_frame->documentName().isEmpty());
        EXPECT_EQ(m_frame->currentViewId(), kViewBlank);
        EXPECT_EQ(m_frame->database().satCount, 0);
        EXPECT_FALSE(m_frame->isModified());
    }

    QTemporaryDir m_dir;
    ScriptedBoxes m_boxes;
    ScriptedFileDialogs m_files;
    std::unique_ptr<CMainFrame> m_frame;
};

// Commands that need a document: disabled at start and enabled once a file is open.
constexpr int kDocumentCommands[] = {kCmdViewSatellite, kCmdViewTv,     kCmdViewRadio, kCmdDownload,
                                     kCmdFileSave,      kCmdFileSaveAs, kCmdFileClose, kCmdFileExport};
// Commands that stay enabled with nothing loaded.
constexpr int kAlwaysCommands[] = {kCmdFileOpen, kCmdUpload,      kCmdAppExit,
                                   kCmdAbout,    kCmdViewToolbar, kCmdViewStatusBar};

TEST_F(MainFrameTest, StartsEmptyWithTheToolbarAndZeroTotals)
{
    expectNothingLoaded();
    EXPECT_EQ(totals(), kEmptyTotals);
    for (int id : kDocumentCommands)
        EXPECT_FALSE(enabled(id)) << id;
    for (int id : kAlwaysCommands)
        EXPECT_TRUE(enabled(id)) << id;

    QStringList labels;
    for (QAction* action : m_frame->toolBar()->actions()) {
        labels << action->iconText();
        EXPECT_FALSE(action->icon().isNull()) << action->iconText().toStdString();
    }
    // Toolbar order as well as labels, so a reordered toolbar fails.
    EXPECT_EQ(labels, QStringList({"Open", "Save", "Upload", "Download", "Satellite", "TV", "Radio", "About"}));
    EXPECT_EQ(m_frame->toolBar()->iconSize(), QSize(24, 24));
    EXPECT_EQ(m_frame->action(kCmdFileOpen)->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(m_frame->action(kCmdFileSave)->shortcut(), QKeySequence("Ctrl+S"));
}

TEST_F(MainFrameTest, OpenTheDemoFileShowsItsTitleTotalsAndCommands)
{
    openDemo();
    // The caption is checked letter for letter as the frame shows it.
    EXPECT_EQ(m_files.captions(), QStringList{"Load sateliite file"});
    EXPECT_EQ(m_frame->windowTitle(), "zelEditor  -  " + demoImagePath());
    EXPECT_GT(m_frame->database().satCount, 0);
    EXPECT_EQ(totals(), currentTotals());
    EXPECT_NE(totals(), kEmptyTotals);
    for (int id : kDocumentCommands)
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_TRUE(m_boxes.shown().empty());
    // The recent list stores the path with native separators, and the newest file comes first.
    EXPECT_EQ(RecentFiles().files().value(0), QDir::toNativeSeparators(demoImagePath()));
}

TEST_F(MainFrameTest, FileShorterThanAnImageChangesNothingAndSaysSo)
{
    openDemo();
    // Kept to show that the rejected file leaves the loaded image as it was.
    const auto image = m_frame->image();
    const QString before = totals();
    // 100 bytes, well below the 327680 an image needs, so the frame reads nothing from it.
    writeBytes(path("short.bin"), std::vector<uint8_t>(100, 0x5A));

    m_files.chooseOpen(path("short.bin"));
    m_frame->onFileOpen();

    EXPECT_EQ(m_frame->image(), image);
    EXPECT_EQ(m_frame->documentName(), demoImagePath());
    EXPECT_EQ(totals(), before);
    EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("Can not open %1: 100 bytes, too short for a satellite "
                                                          "file (327680 bytes)")
                                               .arg(path("short.bin"))});
}

// 400000 bytes: the demo padded with zeros past kImageSize. The frame loads it and takes the long
// file's name, so the extra bytes after the image do not stop the load.
TEST_F(MainFrameTest, LongerFileLoadsFromItsFirstImageBytes)
{
    auto bytes = readBytes(demoImagePath());
    bytes.resize(400000, 0x00);
    writeBytes(path("long.bin"), bytes);

    m_files.chooseOpen(path("long.bin"));
    m_frame->onFileOpen();

    EXPECT_EQ(m_frame->documentName(), path("long.bin"));
    EXPECT_GT(m_frame->database().satCount, 0);
}

// All zeros at the right size passes the length check but is rejected as a file system. The demo
// that was open before is dropped too, so the frame ends empty, not back on the demo.
TEST_F(MainFrameTest, BadImageSaysSoAndReturnsToTheEmptyState)
{
    openDemo();
    writeBytes(path("bad.bin"), std::vector<uint8_t>(kImageSize, 0x00));

    m_files.chooseOpen(path("bad.bin"));
    m_frame->onFileOpen();

    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, path("bad.bin") + "\n\nBad file system !");
    EXPECT_EQ(m_boxes.shown()[0].caption, "zelEditor 2.0");
    EXPECT_EQ(m_boxes.shown()[0].icon, QMessageBox::Critical);
    expectNothingLoaded();
    EXPECT_EQ(totals(), kEmptyTotals);
}

// What zeltool makes of the database in a satellite file: dump, then build.
std::vector<uint8_t> zeltoolRebuild(const QString& image, const QString& workDir)
{
    const QString json = workDir + "/db.json";
    const QString out = workDir + "/zeltool.bin";
    QProcess dump;
    dump.setStandardOutputFile(json);
    dump.start(zeltoolPath(), {"dump", image});
    EXPECT_TRUE(dump.waitForFinished(30000));
    EXPECT_EQ(dump.exitCode(), 0);
    QProcess build;
    build.start(zeltoolPath(), {"build", json, out});
    EXPECT_TRUE(build.waitForFinished(30000));
    EXPECT_EQ(build.exitCode(), 0) << build.readAllStandardError().toStdString();
    return readBytes(out);
}

TEST_F(MainFrameTest, SaveAndSaveAsWriteWhatZeltoolBuilds)
{
    // Saving must write the same bytes zeltool builds from the same database, not just any valid
    // image.
    const auto expected = zeltoolRebuild(demoImagePath(), m_dir.path());
    ASSERT_EQ(expected.size(), kImageSize);

    // Works on a copy so the demo file itself is never overwritten.
    QFile::copy(demoImagePath(), path("copy.bin"));
    m_files.chooseOpen(path("copy.bin"));
    m_frame->onFileOpen();
    // Marks the document changed so that the save is seen to clear the flag.
    m_frame->setModified(true);
    m_frame->onFileSave();
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_EQ(readBytes(path("copy.bin")), expected);

    // Save As takes the new name, with the extension the dialog adds.
    m_files.chooseSave(path("renamed"));
    m_frame->setModified(true);
    m_frame->onFileSaveAs();
    EXPECT_EQ(m_files.captions().last(), "Save sateliite file");
    EXPECT_EQ(m_files.suffixes(), QStringList{"bin"});
    EXPECT_EQ(readBytes(path("renamed.bin")), expected);
    EXPECT_EQ(m_frame->documentName(), path("renamed.bin"));
    EXPECT_EQ(m_frame->windowTitle(), "zelEditor  -  " + path("renamed.bin"));
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(MainFrameTest, FailedSaveReportsAndStaysModified)
{
    openChangedDemo();
    // A folder with a child under the file's name, so writing there cannot succeed.
    QDir(m_dir.path()).mkpath("taken.bin/inside"); // a folder where the file should go

    // The two scripted answers are used in order, one by each Save As.
    m_files.chooseSave(path("taken.bin"));
    m_files.chooseSave(path("no-such-folder/x.bin"));
    m_frame->onFileSaveAs();
    m_frame->onFileSaveAs();

    // One box per failure, each naming the path and the cause: a folder in the way, then a parent
    // folder that does not exist.
    EXPECT_EQ(m_boxes.texts(),
              QStringList({"Can not save file !\n\ncannot write " + path("taken.bin") + ": Is a directory",
                           "Can not save file !\n\ncannot write " + path("no-such-folder/x.bin") + ": folder " +
                               path("no-such-folder") + ": No such file or directory"}));
    EXPECT_EQ(m_boxes.shown()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(m_frame->isModified());
    EXPECT_EQ(m_frame->documentName(), demoImagePath());
    // The failed save left the folder in place.
    EXPECT_TRUE(QFileInfo(path("taken.bin")).isDir());
}

TEST_F(MainFrameTest, CloseWithChangesFollowsTheAnswer)
{
    // Cancel must keep the document and No must drop it without saving; Yes is tested separately
    // because it saves.
    struct Case {
        QMessageBox::StandardButton answer;
        bool closed;
    };
    for (const Case c : {Case{QMessageBox::Cancel, false}, Case{QMessageBox::No, true}}) {
        SCOPED_TRACE(c.answer);
        // Opened again each round, because the No round ends with nothing loaded.
        openChangedDemo();
        const QString before = totals();
        m_boxes.answer(c.answer);
        const int result = m_frame->onFileClose();

        // Boxes pile up across rounds, so only the last one belongs to this close.
        const auto& box = m_boxes.shown().back();
        EXPECT_EQ(box.text, demoImagePath() + "\n\nFile has been changed, save it ?");
        EXPECT_EQ(box.icon, QMessageBox::Question);
        EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.defaultButton, QMessageBox::No);
        if (c.closed) {
            EXPECT_EQ(result, CMainFrame::kClosed);
            expectNothingLoaded();
            EXPECT_EQ(totals(), kEmptyTotals);
        } else {
            EXPECT_EQ(result, CMainFrame::kCloseCancelled);
            EXPECT_TRUE(m_frame->isModified());
            EXPECT_EQ(m_frame->documentName(), demoImagePath());
            EXPECT_EQ(totals(), before);
        }
    }
}

// The file is replaced by a folder after opening, so the Yes answer's save fails. The close then
// reports kCloseSaveFailed and keeps the document and its changes; once the folder is gone, the
// same answer saves a full image and closes.
TEST_F(MainFrameTest, CloseWithYesSavesFirstAndKeepsAFailedSave)
{
    QFile::copy(demoImagePath(), path("copy.bin"));
    m_files.chooseOpen(path("copy.bin"));
    m_frame->onFileOpen();
    m_frame->setModified(true);
    QFile::remove(path("copy.bin"));
    QDir(m_dir.path()).mkpath("copy.bin/inside"); // the save cannot replace a folder

    m_boxes.answer(QMessageBox::Yes);
    EXPECT_EQ(m_frame->onFileClose(), CMainFrame::kCloseSaveFailed);
    EXPECT_EQ(m_boxes.texts().last(), "Can not save file !\n\ncannot write " + path("copy.bin") + ": Is a directory");
    EXPECT_TRUE(m_frame->isModified());
    EXPECT_EQ(m_frame->documentName(), path("copy.bin"));

    QDir(path("copy.bin")).removeRecursively();
    m_boxes.answer(QMessageBox::Yes);
    EXPECT_EQ(m_frame->onFileClose(), CMainFrame::kClosed);
    EXPECT_EQ(readBytes(path("copy.bin")).size(), kImageSize);
    expectNothingLoaded();
}

TEST_F(MainFrameTest, ExitStaysWhileChangesAreKept)
{
    // Shown first, so that isVisible tells whether exit closed the window.
    m_frame->show();
    openChangedDemo();

    m_boxes.answer(QMessageBox::Cancel);
    m_frame->onAppExit();
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_TRUE(m_frame->isModified());

    m_boxes.answer(QMessageBox::No);
    m_frame->onAppExit();
    EXPECT_FALSE(m_frame->isVisible());
    // One question per exit attempt: the cancelled one and the one that went through.
    EXPECT_EQ(m_boxes.shown().size(), 2u);
}

// Cancel stops the open before any file dialog. The scripted choice it left unused is taken by the
// next open, once No has discarded the changes.
TEST_F(MainFrameTest, OpenOverChangesStopsUnlessTheyAreDealtWith)
{
    openChangedDemo();
    m_boxes.answer(QMessageBox::Cancel);
    m_files.chooseOpen(demoImagePath());
    m_frame->onFileOpen();
    EXPECT_EQ(m_files.captions().size(), 1u); // no second file dialog
    EXPECT_TRUE(m_frame->isModified());

    m_boxes.answer(QMessageBox::No);
    m_frame->onFileOpen();
    EXPECT_EQ(m_frame->documentName(), demoImagePath());
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(MainFrameTest, ViewSwitchBuildsEachViewAfreshAndDropsTheOldOne)
{
    // QPointer turns null when its widget is deleted, so it shows whether each old view was
    // destroyed.
    std::vector<std::pair<int, QPointer<QWidget>>> built; // service mode, view
    // Records the service mode the frame is in when it builds the view, so the test can check
    // which page each build was for.
    m_frame->setViewFactory(kViewService, [&built](CMainFrame& frame) {
        auto* view = new QWidget;
        built.emplace_back(frame.serviceViewMode(), view);
        return view;
    });
    openDemo();
    EXPECT_EQ(m_frame->currentViewId(), kViewBlank); // no satellite view registered
    const QPointer<QWidget> blank = m_frame->currentView();

    m_frame->action(kCmdViewTv)->trigger();
    m_frame->action(kCmdViewRadio)->trigger();

    ASSERT_EQ(built.size(), 2u);
    // Switching views deleted the blank page and then the TV view; only the radio view remains, as
    // central widget.
    EXPECT_TRUE(blank.isNull());
    EXPECT_EQ(built[0].first, kServiceModeTv);
    EXPECT_TRUE(built[0].second.isNull());
    EXPECT_EQ(built[1].first, kServiceModeRadio);
    EXPECT_EQ(m_frame->currentView(), built[1].second.data());
    EXPECT_EQ(m_frame->centralWidget(), built[1].second.data());
    EXPECT_EQ(m_frame->currentViewId(), kViewService);
}

// Two scripted save names, one for each export: the first gets the "txt" suffix added, the second
// points into a folder that does not exist.
TEST_F(MainFrameTest, ExportWritesTheServicesOrSaysItCannot)
{
    openDemo();
    m_files.chooseSave(path("services"));
    m_files.chooseSave(path("no-such-folder/services.txt"));
    m_frame->action(kCmdFileExport)->trigger();
    m_frame->action(kCmdFileExport)->trigger();

    // mid(1) skips the open caption that openDemo left.
    EXPECT_EQ(m_files.captions().mid(1), QStringList({"Export other type files", "Export other type files"}));
    EXPECT_EQ(m_files.suffixes(), QStringList({"txt", "txt"}));
    const auto text = readBytes(path("services.txt"));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), 'V');
    EXPECT_EQ(m_boxes.texts(),
              QStringList{"Can not export file !\n\ncannot write " + path("no-such-folder/services.txt") + ": folder " +
                          path("no-such-folder") + ": No such file or directory"});
    // Exporting is not an edit, so the document stays unchanged.
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(MainFrameTest, StatusBarCommandHidesAndShowsTheTotals)
{
    // Visibility means anything only on a shown window.
    m_frame->show();
    m_frame->action(kCmdViewStatusBar)->trigger();
    EXPECT_FALSE(m_frame->totalsPane()->isVisible());
    m_frame->action(kCmdViewStatusBar)->trigger();
    EXPECT_TRUE(m_frame->totalsPane()->isVisible());
}

TEST_F(MainFrameTest, LanguageChosenInTheHelpMenuIsKeptForTheNextStart)
{
    // Finds the action named "language_" plus the code inside the menu named languageMenu; it is
    // null if either is missing.
    const auto choice = [](const CMainFrame& frame, const char* language) {
        return frame.findChild<QMenu*>(QStringLiteral("languageMenu"))
            ->findChild<QAction*>(QStringLiteral("language_") + QLatin1String(language));
    };
    QAction* english = choice(*m_frame, "en");
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(choice(*m_frame, "system")->isChecked()) << "nothing chosen yet";
    ASSERT_TRUE(english->isEnabled());
    english->trigger();
    EXPECT_EQ(m_boxes.texts(), QStringList{"The language changes when zelEditor starts again."});
    // The choice is written to the settings file right away and takes effect only at the next
    // start.
    EXPECT_EQ(languageSetting(path("zeleditor.ini")), "en");

    // A new frame on the same settings file stands for the next start.
    m_frame = std::make_unique<CMainFrame>(path("zeleditor.ini"));
    EXPECT_TRUE(choice(*m_frame, "en")->isChecked());
    EXPECT_FALSE(choice(*m_frame, "system")->isChecked());
    // Clears the earlier boxes so the check below sees only what this trigger shows.
    m_boxes.forgetShown();
    choice(*m_frame, "en")->trigger();
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << "no change, nothing to say";
}

// The list stands in for the command line: program name first, then the file to open.
TEST(ZelEditorAppTest, OpensTheFileNamedOnTheCommandLine)
{
    ensureApplication();
    CZelEditorApp app;
    app.initInstance({"zeleditor", demoImagePath().toStdString()});
    ASSERT_NE(app.mainFrame(), nullptr);
    EXPECT_TRUE(app.mainFrame()->isVisible());
    EXPECT_EQ(app.mainFrame()->documentName(), demoImagePath());
}

} // namespace
