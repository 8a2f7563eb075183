// The frame's commands beyond the original's: Compare With, the backup the
// first Save keeps, the recent-file list, shortcuts and help.
#include "core_wordings.h"
#include "frame_fixture.h"
#include "gui_fixture.h"

#include "ui/command_ids.h"
#include "ui/compare_window.h"
#include "ui/main_frame.h"

#include "db/database.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace {

using namespace gui_test;
using namespace ui;

// Each helper drives a command through the scripted file chooser, `m_files`, and the scripted
// message boxes, `m_boxes`, so the commands run without real dialogs. The name is queued before
// the command runs, and the command takes it as the user's choice.
class FileExtrasTest : public FrameTest {
protected:
    // A new run of the program; the old frame detaches its image first.
    void restartFrame()
    {
        // Destroying the old frame before the new one is built means the two frames never exist
        // together.
        m_frame.reset();
        m_frame = std::make_unique<CMainFrame>(path("zeleditor.ini"));
    }

    void open(const QString& file)
    {
        m_files.chooseOpen(file);
        m_frame->onFileOpen();
        // Every caller relies on the document name being exactly the chosen path, so the later
        // path checks compare like with like.
        ASSERT_EQ(m_frame->documentName(), file);
    }

    // File > Save, as the menu runs it.
    void triggerSave()
    {
        // Going through the action, and not through `onFileSave`, makes a disabled Save fail the
        // test instead of saving anyway.
        QAction* save = m_frame->action(kCmdFileSave);
        ASSERT_TRUE(save->isEnabled());
        save->trigger();
    }

    // Runs Compare With on `file` and returns the window's rows as lines.
    QStringList compareWith(const QString& file, QString* summary = nullptr)
    {
        // The chooser is primed first because `onFileCompare` asks for the file before it opens
        // its window. Each row is column 0, a space, column 1, ": ", then column 2, as in "~
        // satellite \"Astra 19.2E\": position 19.2E -> 19.0E".
        m_files.chooseOpen(file);
        QStringList rows;
        whenModalOpens([&](QDialog* dialog) {
            auto* window = qobject_cast<CompareWindow*>(dialog);
            ASSERT_NE(window, nullptr);
            for (int i = 0; i < window->list()->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = window->list()->topLevelItem(i);
                rows << item->text(0) + ' ' + item->text(1) + ": " + item->text(2);
            }
            if (summary)
                *summary = window->findChild<QLabel*>("summary")->text();
            // Rejecting the window ends the modal run, so `onFileCompare` returns with `rows`
            // already filled.
            dialog->reject();
        });
        m_frame->onFileCompare();
        return rows;
    }
};

TEST_F(FileExtrasTest, CompareWithListsWhatTheDocumentChangesAndLeavesItAsItWas)
{
    // Compare With is disabled while no document is open.
    EXPECT_FALSE(m_frame->action(kCmdFileCompare)->isEnabled());
    // The document is a copy, so the Save below writes to the copy and leaves the demo image as
    // the reference.
    QFile::copy(demoImagePath(), path("demo.bin"));
    open(path("demo.bin"));
    EXPECT_TRUE(m_frame->action(kCmdFileCompare)->isEnabled());

    QString summary;
    // A document compared with the file it came from gives no rows at all.
    EXPECT_EQ(compareWith(demoImagePath(), &summary), QStringList());
    EXPECT_TRUE(summary.contains("the same channel database")) << summary.toStdString();

    // An edit in the document, then the comparison with the file on disk.
    SatRecord* first = m_frame->database().satList;
    const int satellites = m_frame->database().satCount;
    // The demo's first satellite sits at 19.2E, so encoding 19 degrees and 0 tenths gives the one
    // change 19.2E -> 19.0E expected below.
    first->set_position(db::encodeOrbital(19, 0, false));
    m_frame->setModified(true);
    EXPECT_EQ(compareWith(demoImagePath(), &summary),
              QStringList{"~ satellite \"Astra 19.2E\": position 19.2E -> 19.0E"});
    EXPECT_TRUE(summary.startsWith("1 difference")) << summary.toStdString();

    // The document is the one it was: same records, and a Save writes them.
    EXPECT_EQ(m_frame->database().satList, first);
    EXPECT_EQ(m_frame->database().satCount, satellites);
    EXPECT_TRUE(m_frame->isModified());
    m_frame->onFileSave();
    // After the save, the copy on disk compares equal to the edited document.
    EXPECT_EQ(compareWith(path("demo.bin")), QStringList());
    EXPECT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join('\n').toStdString();
}

// The item and each change come through the catalog, a name with a Latin-1
// letter and the field values in their places.
TEST_F(FileExtrasTest, CompareWithTellsEachChangeInTheLanguage)
{
    // The expected rows use the wording "Satellit" and "statt", which is what this test expects
    // while `language` is alive.
    CoreWordings language;
    QFile::copy(demoImagePath(), path("demo.bin"));
    open(path("demo.bin"));
    SatRecord* first = m_frame->database().satList;
    const int lnbLow = first->lnb_low();
    // Two fields of one satellite change, and both appear in a single row, in the order lnb_low
    // then position.
    first->set_lnb_low(int16_t(lnbLow + 1));
    first->set_position(db::encodeOrbital(19, 0, false));
    ServRecord* service = m_frame->database().servTable[0];
    const QString oldName = QString::fromLatin1(service->prog_name());
    // 0xE9 is the Latin-1 byte for é. The expected row builds the same letter from UTF-8 and so
    // checks that the name is decoded as Latin-1.
    service->set_prog_name("Caf\xE9");
    m_frame->setModified(true);

    m_files.chooseOpen(demoImagePath());
    QStringList rows;
    whenModalOpens([&rows](QDialog* dialog) {
        auto* window = qobject_cast<CompareWindow*>(dialog);
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < window->list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = window->list()->topLevelItem(i);
            rows << item->text(0) + ' ' + item->text(1) + ": " + item->text(2);
        }
        dialog->reject();
    });
    QAction* compare = m_frame->action(kCmdFileCompare);
    ASSERT_TRUE(compare->isEnabled());
    compare->trigger();
    // One row for the satellite and one for the renamed service, nothing more.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringLiteral("~ Satellit \"Astra 19.2E\": lnb_low: %1 statt %2; position: 19.0E statt 19.2E")
                           .arg(lnbLow + 1)
                           .arg(lnbLow));
    EXPECT_TRUE(rows[1].endsWith(QString::fromUtf8(": name: \"Caf\u00e9\" statt \"") + oldName + '"'))
        << rows[1].toStdString();
}

TEST_F(FileExtrasTest, CompareWithAFileThatIsNoDatabaseSaysSo)
{
    open(demoImagePath());
    // 0x50000 bytes is 327680, the full image size, so the erased file passes the size check and
    // then fails as a file system. The 100-byte file is refused on its size first.
    writeBytes(path("erased.bin"), std::vector<uint8_t>(0x50000, 0xFF));
    writeBytes(path("short.bin"), std::vector<uint8_t>(100, 0));
    const std::pair<QString, QString> cases[] = {
        {"erased.bin", path("erased.bin") + "\n\nBad file system !"},
        // Read as Open reads it, and told the same way.
        {"short.bin",
         "Can not open " + path("short.bin") + ": 100 bytes, too short for a satellite file (327680 bytes)"},
    };
    for (const auto& [name, text] : cases) {
        m_boxes.forgetShown();
        m_files.chooseOpen(path(name));
        m_frame->onFileCompare();
        EXPECT_EQ(m_boxes.texts(), QStringList{text}) << name.toStdString();
    }
    m_boxes.forgetShown();
    m_files.chooseOpen(path("missing.bin"));
    m_frame->onFileCompare();
    // Only the start of the text is checked for a missing file, because the reason that follows it
    // is not fixed here.
    ASSERT_EQ(m_boxes.texts().size(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].startsWith("Can not open " + path("missing.bin")));
    // A failed comparison leaves the open document loaded.
    EXPECT_GT(m_frame->database().satCount, 0) << "the document stays";
}

TEST_F(FileExtrasTest, FirstSaveOfARunKeepsThePreviousVersionAsBak)
{
    const auto original = readBytes(demoImagePath());
    writeBytes(path("doc.bin"), original);
    open(path("doc.bin"));
    const auto edit = [&](int degrees) {
        m_frame->database().satList->set_position(db::encodeOrbital(degrees, 0, false));
        m_frame->setModified(true);
    };
    edit(1);
    // The first save of a run copies the file as it was opened to doc.bin.bak before writing.
    m_frame->onFileSave();
    const auto firstSave = readBytes(path("doc.bin"));
    EXPECT_NE(firstSave, original);
    EXPECT_EQ(readBytes(path("doc.bin.bak")), original);

    // Later saves of the run keep the backup of the file as it was before it.
    edit(2);
    m_frame->onFileSave();
    // The second save of the same run leaves that backup alone, so it still holds the original and
    // not the first save.
    EXPECT_EQ(readBytes(path("doc.bin.bak")), original);

    // Save As onto a new name has nothing to keep; onto another file it keeps that one.
    writeBytes(path("other.bin"), {1, 2, 3});
    m_files.chooseSave(path("new.bin"));
    // Save As makes new.bin the document, so the later Save As onto other.bin is again a first
    // write of a file that already exists.
    m_frame->onFileSaveAs();
    EXPECT_FALSE(QFile::exists(path("new.bin.bak")));
    m_files.chooseSave(path("other.bin"));
    m_frame->onFileSaveAs();
    EXPECT_EQ(readBytes(path("other.bin.bak")), std::vector<uint8_t>({1, 2, 3}));
    EXPECT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join('\n').toStdString();

    // The next run keeps one generation: the file as that run found it.
    const auto secondSave = readBytes(path("doc.bin"));
    // A new frame starts a new run, so its first save backs up the file as the previous run left
    // it, `secondSave`.
    restartFrame();
    open(path("doc.bin"));
    edit(3);
    m_frame->onFileSave();
    EXPECT_EQ(readBytes(path("doc.bin.bak")), secondSave);
}

TEST_F(FileExtrasTest, ABackupThatCannotBeWrittenStopsTheSave)
{
    writeBytes(path("doc.bin"), readBytes(demoImagePath()));
    writeBytes(path("doc.bin.bak"), {1, 2, 3});
    // With the read-only backup in the way, the save stops before doc.bin is touched and the
    // document stays modified.
    QFile::setPermissions(path("doc.bin.bak"), QFile::ReadOwner);
    open(path("doc.bin"));
    m_frame->setModified(true);
    triggerSave();
    ASSERT_EQ(m_boxes.texts().size(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].startsWith("Can not save file !\n\ncannot write " + path("doc.bin.bak")))
        << m_boxes.texts()[0].toStdString();
    EXPECT_TRUE(m_frame->isModified());
    EXPECT_EQ(readBytes(path("doc.bin")), readBytes(demoImagePath()));
    EXPECT_EQ(readBytes(path("doc.bin.bak")), std::vector<uint8_t>({1, 2, 3}));
}

TEST_F(FileExtrasTest, ABackupNameThatIsNoRegularFileIsLeftAloneAndTheSaveSaysSo)
{
    const auto original = readBytes(demoImagePath());
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"is a symbolic link",
         [&] {
             writeBytes(path("important.txt"), {7, 7, 7});
             QFile::link("important.txt", path("doc.bin.bak"));
         }},
        {"is a folder", [&] { QDir(m_dir.path()).mkpath("doc.bin.bak/inside"); }},
    };
    // Each case starts a new run, so its save is the first one of that run and tries to write the
    // backup.
    for (const auto& [says, build] : cases) {
        restartFrame();
        m_boxes.forgetShown();
        writeBytes(path("doc.bin"), original);
        build();
        open(path("doc.bin"));
        m_frame->database().satList->set_position(db::encodeOrbital(1, 0, false));
        m_frame->setModified(true);
        triggerSave();

        EXPECT_FALSE(m_frame->isModified()) << says;
        EXPECT_NE(readBytes(path("doc.bin")), original) << says;
        EXPECT_EQ(m_boxes.texts(), QStringList{path("doc.bin") + "\n\nSaved without a new backup: " +
                                               path("doc.bin.bak") + " " + says + ", which is left as it is."});
        // The backup name is removed as a file and as a folder, so the next case starts without
        // either.
        QFile::remove(path("doc.bin.bak"));
        QDir(path("doc.bin.bak")).removeRecursively();
    }
    // The link's target is unchanged, so the save did not write through the link.
    EXPECT_EQ(readBytes(path("important.txt")), std::vector<uint8_t>({7, 7, 7}));
}

TEST_F(FileExtrasTest, ASaveThatIsRefusedKeepsTheOlderBackup)
{
    writeBytes(path("doc.bin"), readBytes(demoImagePath()));
    writeBytes(path("doc.bin.bak"), {1, 2, 3});
    open(path("doc.bin"));
    // The file is made read-only after it was opened, so the open succeeds and only the save
    // fails.
    QFile::setPermissions(path("doc.bin"), QFile::ReadOwner);
    m_frame->setModified(true);
    triggerSave();
    ASSERT_EQ(m_boxes.texts().size(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].startsWith("Can not save file !\n\ncannot write " + path("doc.bin")))
        << m_boxes.texts()[0].toStdString();
    EXPECT_TRUE(m_frame->isModified());
    // A refused save leaves the older backup as it was.
    EXPECT_EQ(readBytes(path("doc.bin.bak")), std::vector<uint8_t>({1, 2, 3}));
}

TEST_F(FileExtrasTest, TheIniTurnsBackupsOff)
{
    QFile ini(path("zeleditor.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Options]\nKeepBackup=0\n");
    ini.close();
    // The frame reads the ini when it is built, so it must be rebuilt after the ini is written.
    restartFrame();
    writeBytes(path("doc.bin"), readBytes(demoImagePath()));
    open(path("doc.bin"));
    m_frame->setModified(true);
    m_frame->onFileSave();
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_FALSE(QFile::exists(path("doc.bin.bak")));
}

TEST_F(FileExtrasTest, DesktopShortcuts)
{
    const std::pair<int, const char*> shortcuts[] = {
        {kCmdFileOpen, "Ctrl+O"},  {kCmdFileSave, "Ctrl+S"}, {kCmdFileSaveAs, "Ctrl+Shift+S"},
        {kCmdFileClose, "Ctrl+W"}, {kCmdAppExit, "Ctrl+Q"},  {kCmdHelp, "F1"},
    };
    for (const auto& [id, keys] : shortcuts)
        EXPECT_EQ(m_frame->action(id)->shortcut(), QKeySequence(keys)) << keys;
}

TEST_F(FileExtrasTest, FileMenuListsTheFourRecentFilesAndOpensThem)
{
    const auto original = readBytes(demoImagePath());
    for (const char* name : {"a.bin", "b.bin", "c.bin", "d.bin", "e.bin"}) {
        writeBytes(path(name), original);
        open(path(name));
    }
    QMenu* file = m_frame->menuBar()->actions().at(0)->menu();
    QStringList listed;
    // Recent-file entries are the visible actions whose text starts with "&" and a digit.
    for (QAction* action : file->actions())
        if (action->isVisible() && action->text().startsWith('&') && action->text().at(1).isDigit())
            listed << action->text();
    // Five files were opened, but only four are listed, newest first, so a.bin has dropped off the
    // list.
    EXPECT_EQ(listed, QStringList({"&1 " + path("e.bin"), "&2 " + path("d.bin"), "&3 " + path("c.bin"),
                                   "&4 " + path("b.bin")}));

    // Changes are dealt with first, as Open deals with them: Cancel stays.
    m_frame->setModified(true);
    m_boxes.answer(QMessageBox::Cancel);
    // kCmdRecentFile1 + 2 is the third entry, c.bin. Answering Cancel to the changes leaves e.bin
    // open.
    m_frame->action(kCmdRecentFile1 + 2)->trigger();
    EXPECT_EQ(m_frame->documentName(), path("e.bin"));
    m_boxes.answer(QMessageBox::No);
    m_frame->action(kCmdRecentFile1 + 2)->trigger();
    // Answering No drops the changes and opens c.bin, which then becomes entry 1.
    EXPECT_EQ(m_frame->documentName(), path("c.bin"));
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_EQ(m_frame->action(kCmdRecentFile1)->text(), "&1 " + path("c.bin")) << "the opened file moves up";
}

TEST_F(FileExtrasTest, FileDialogsStartAtTheDocument)
{
    writeBytes(path("doc.bin"), readBytes(demoImagePath()));
    open(path("doc.bin"));
    m_files.chooseOpen({});
    m_frame->onFileOpen();
    m_frame->onFileSaveAs();
    m_frame->onFileExport();
    m_frame->onFileCompare();
    // The first directory recorded comes from the open at the start of the test, so mid(1) begins
    // with the Open just above. Open, Save As, Export and Compare each start in the document's
    // folder.
    EXPECT_EQ(m_files.directories().mid(1), QStringList({m_dir.path(), m_dir.path(), m_dir.path(), m_dir.path()}));

    // Open over changes that are then dropped still starts at their folder;
    // with nothing open, the last file's folder.
    m_frame->setModified(true);
    m_boxes.answer(QMessageBox::No);
    m_frame->onFileOpen();
    m_frame->onFileOpen();
    // mid(5) skips the five earlier entries. The first Open, which drops the changes, and the
    // second, made with nothing changed, both start in the same folder.
    EXPECT_EQ(m_files.directories().mid(5), QStringList({m_dir.path(), m_dir.path()}));
}

} // namespace
