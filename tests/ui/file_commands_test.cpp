// The editor's file commands against what a disk can hold: names the save
// dialogs complete, files that may not be replaced, special files, damaged
// databases and names that are not text.
#include "frame_fixture.h"
#include "gui_fixture.h"

#include "ui/command_ids.h"
#include "ui/main_frame.h"
#include "ui/zel_editor_app.h"

#include "case_name.h"
#include "db/database.h"
#include "image_fixture.h"
#include "pipe_unblocker.h"
#include "save_targets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace gui_test;
using namespace ui;
namespace fs = std::filesystem;

constexpr size_t kImageSize = 0x50000;

// Works the modal windows that come up while a command runs, one step for
// each new one, the way a user would. Each poll schedules the next before it
// acts, so that polling goes on inside the nested loop a step may start.
class ModalDriver {
public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalDriver(std::vector<Step> steps) : m_steps(std::move(steps)) { schedule(); }
    ~ModalDriver() { *m_alive = false; }
    size_t stepsTaken() const { return m_next; }

private:
    void schedule()
    {
        QTimer::singleShot(20, [this, alive = m_alive] {
            if (*alive)
                poll();
        });
    }
    void poll()
    {
        schedule();
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || m_next == m_steps.size())
            return;
        m_last = modal;
        m_steps[m_next++](modal);
    }

    std::vector<Step> m_steps;
    size_t m_next = 0;
    QWidget* m_last = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Types a name over the one the dialog offers, as a user does: in the
// focused name field.
void typeInto(QFileDialog& dialog, const QString& name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, name);
}

class FileCommandsTest : public FrameTest {
protected:
    fs::path dir() const { return m_dir.path().toStdString(); }

    void open(const QString& file)
    {
        m_files.chooseOpen(file);
        m_frame->onFileOpen();
    }
    void openDemo()
    {
        open(demoImagePath());
        ASSERT_EQ(m_frame->documentName(), demoImagePath());
    }
};

// ---- the save dialogs complete the name before they ask about replacing it

struct TypedName {
    int command;
    const char* typed;
    const char* written;
};

void PrintTo(const TypedName& c, std::ostream* out)
{
    *out << c.typed;
}

class SaveDialogTest : public FileCommandsTest, public ::testing::WithParamInterface<TypedName> {
protected:
    // The real dialog, answered through its widgets.
    static ModalDriver::Step typeName(const QString& name)
    {
        return [name](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << "expected the save dialog";
            typeInto(*dialog, name);
            QMetaObject::invokeMethod(dialog, "accept");
        };
    }
};

TEST_P(SaveDialogTest, ReplacingTheCompletedNameIsAskedFirst)
{
    const TypedName& c = GetParam();
    openDemo();
    platform::qt::FileDialogs::setInstance(nullptr);
    writeBytes(path(c.written), {'k', 'e', 'e', 'p'});
    QString question;
    {
        ModalDriver driver({typeName(path(c.typed)),
                            [&question](QWidget* modal) {
                                auto* box = qobject_cast<QMessageBox*>(modal);
                                ASSERT_NE(box, nullptr) << "expected the question about replacing";
                                question = box->text();
                                box->button(QMessageBox::No)->click();
                            },
                            [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); }});
        m_frame->action(c.command)->trigger();
        EXPECT_EQ(driver.stepsTaken(), 3u);
    }
    EXPECT_TRUE(question.contains(QLatin1String(c.written)) && question.contains("already exists"))
        << question.toStdString();
    EXPECT_EQ(readBytes(path(c.written)), std::vector<uint8_t>({'k', 'e', 'e', 'p'}));
    EXPECT_FALSE(QFile::exists(path(c.typed)));
    EXPECT_EQ(m_frame->documentName(), demoImagePath());

    // A new name typed without its suffix is written with it.
    {
        ModalDriver driver({typeName(path("fresh"))});
        m_frame->action(c.command)->trigger();
    }
    const QString fresh = path("fresh") + QStringLiteral(".") + QFileInfo(c.written).suffix();
    EXPECT_FALSE(readBytes(fresh).empty()) << fresh.toStdString();
    EXPECT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, SaveDialogTest,
                         ::testing::Values(TypedName{kCmdFileSaveAs, "target", "target.bin"},
                                           TypedName{kCmdFileExport, "list", "list.txt"}),
                         [](const auto& test) { return test.param.command == kCmdFileSaveAs ? "SaveAs" : "Export"; });

// ---- the save dialogs offer the document's name in its folder

struct OfferedName {
    int command;
    const char* offered; // the suffix the document's name is offered with
    int type; // the file type the user picks
    const char* shown; // the suffix once the type is picked
    const char* written;
};

void PrintTo(const OfferedName& c, std::ostream* out)
{
    *out << c.written;
}

class OfferedNameTest : public FileCommandsTest, public ::testing::WithParamInterface<OfferedName> {};

// The name the user types stays, whether the folder has loaded before or
// after: nothing selects the offered file over it.
TEST_P(OfferedNameTest, OffersTheDocumentNameAndKeepsWhatTheUserTypes)
{
    const OfferedName& c = GetParam();
    writeBytes(path("doc.bin"), readBytes(demoImagePath()));
    // The folder shows files under every type, so that its loading shows,
    // and enough of them that a name is typed before it has loaded.
    for (int i = 0; i < 1500; ++i)
        for (const char* suffix : {"bin", "txt", "json"})
            QFile(path(QStringLiteral("old%1.%2").arg(i).arg(QLatin1String(suffix)))).open(QIODevice::WriteOnly);
    open(path("doc.bin"));
    ASSERT_EQ(m_frame->documentName(), path("doc.bin"));
    platform::qt::FileDialogs::setInstance(nullptr);
    for (const bool typeFirst : {true, false}) {
        QString offered;
        QString shown;
        QString folder;
        ModalDriver driver({[&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // A failed check still closes the dialog; accept() comes last.
            auto closeAfterFailure = qScopeGuard([dialog] { dialog->reject(); });
            folder = dialog->directory().absolutePath();
            offered = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            types->setFocus(Qt::OtherFocusReason);
            for (int i = 0; i < c.type; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            shown = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            auto* model = dialog->findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            const auto loaded = [&] { return model->rowCount(model->index(m_dir.path())) >= 1500; };
            const QString typed = QStringLiteral("typed-%1").arg(typeFirst);
            if (typeFirst) {
                EXPECT_FALSE(loaded()) << "typed after the folder had loaded";
                typeInto(*dialog, typed);
            }
            ASSERT_TRUE(waitUntil(loaded));
            QTest::qWait(50); // what a loaded folder sets off has run
            if (!typeFirst)
                typeInto(*dialog, typed);
            QMetaObject::invokeMethod(dialog, "accept");
            if (!dialog->isVisible())
                closeAfterFailure.dismiss();
        }});
        // Save As names the document after the file it wrote.
        const QString name = QFileInfo(m_frame->documentName()).completeBaseName();
        m_frame->action(c.command)->trigger();
        EXPECT_EQ(driver.stepsTaken(), 1u);
        EXPECT_EQ(offered, name + '.' + QLatin1String(c.offered));
        EXPECT_EQ(shown, name + '.' + QLatin1String(c.shown));
        EXPECT_EQ(folder, m_dir.path());
        const QString written = path(QStringLiteral("typed-%1.%2").arg(typeFirst).arg(QLatin1String(c.written)));
        EXPECT_TRUE(QFile::exists(written)) << written.toStdString();
    }
    EXPECT_EQ(readBytes(path("doc.bin")), readBytes(demoImagePath())) << "the offered file is left alone";
    EXPECT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, OfferedNameTest,
                         ::testing::Values(OfferedName{kCmdFileSaveAs, "bin", 0, "bin", "bin"},
                                           OfferedName{kCmdFileExport, "txt", 0, "txt", "txt"},
                                           OfferedName{kCmdFileExport, "txt", 1, "json", "json"}),
                         [](const auto& test) { return std::string(test.param.written); });

// ---- Save replaces only what it may

// What the save itself writes: the backup of the first save is left out here.
class SaveTargetTest : public FileCommandsTest, public ::testing::WithParamInterface<testsupport::SaveTarget> {
protected:
    void SetUp() override
    {
        FileCommandsTest::SetUp();
        m_frame.reset();
        QFile ini(path("zeleditor.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Options]\nKeepBackup=0\n");
        ini.close();
        m_frame = std::make_unique<CMainFrame>(path("zeleditor.ini"));
    }
};

TEST_P(SaveTargetTest, SaveReplacesOnlyWhatItMay)
{
    const testsupport::SaveTarget& target = GetParam();
    testsupport::SaveTargetFolder folder(dir() / "case");
    const fs::path document = folder.dir() / target.path;
    // The document is loaded from a sound copy; what stands at its name changes afterwards.
    fs::create_directories(document.parent_path());
    fs::copy_file(demoImagePath().toStdString(), document);
    open(QString::fromStdString(document.string()));
    ASSERT_EQ(m_frame->documentPath(), document);
    m_frame->setModified(true);
    folder.clear();
    target.build(folder.dir());
    const auto before = testsupport::snapshot(folder.dir());

    m_frame->onFileSave();

    const bool saved = testsupport::expectSaveOutcome(target, before, folder.dir(),
                                                      [](const std::string& b) { return b.size() == kImageSize; });
    EXPECT_EQ(m_frame->isModified(), !saved);
    if (saved) {
        EXPECT_TRUE(m_boxes.shown().empty());
    } else {
        ASSERT_EQ(m_boxes.shown().size(), 1u);
        EXPECT_TRUE(m_boxes.texts()[0].startsWith(
            QStringLiteral("Can not save file !\n\ncannot write %1: ").arg(QString::fromStdString(document.string()))))
            << m_boxes.texts()[0].toStdString();
        EXPECT_EQ(m_boxes.shown()[0].icon, QMessageBox::Critical);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveTargetTest, ::testing::ValuesIn(testsupport::saveTargets()),
                         testsupport::CaseName());

// ---- Open reads regular files only, and never waits on one

struct Unreadable {
    const char* name;
    const char* reason;
};

const Unreadable kUnreadable[] = {
    {"pipe.bin", "not a regular file"},
    {"zero.bin", "not a regular file"},
    {"folder.bin", "Is a directory"},
    {"missing.bin", "No such file or directory"},
};

void makeUnreadables(const fs::path& dir)
{
    ASSERT_EQ(::mkfifo((dir / "pipe.bin").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zero.bin");
    fs::create_directory(dir / "folder.bin");
}

TEST_F(FileCommandsTest, OpenRefusesWhatIsNoRegularFileWithoutWaiting)
{
    makeUnreadables(dir());
    openDemo();
    for (const Unreadable& c : kUnreadable) {
        testsupport::PipeUnblocker guard(dir() / "pipe.bin");
        open(path(c.name));
        EXPECT_FALSE(guard.unblocked()) << "Open waited in open() on " << c.name;
        EXPECT_EQ(m_boxes.texts().value(0), QStringLiteral("Can not open %1: %2").arg(path(c.name), c.reason));
        EXPECT_EQ(m_boxes.shown().at(0).icon, QMessageBox::Critical);
        EXPECT_EQ(m_frame->documentName(), demoImagePath()) << c.name;
        EXPECT_GT(m_frame->database().satCount, 0) << c.name;
        m_boxes.forgetShown();
    }
}

TEST(ZelEditorCommandLine, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    ensureApplication();
    QTemporaryDir temp;
    const fs::path dir = temp.path().toStdString();
    makeUnreadables(dir);
    for (const Unreadable& c : kUnreadable) {
        ScriptedBoxes boxes;
        testsupport::PipeUnblocker guard(dir / "pipe.bin");
        CZelEditorApp app;
        app.initInstance({"zeleditor", (dir / c.name).string()});
        EXPECT_FALSE(guard.unblocked()) << "the command line waited in open() on " << c.name;
        EXPECT_EQ(
            boxes.texts(),
            QStringList{
                QStringLiteral("Can not open %1: %2").arg(QString::fromStdString((dir / c.name).string()), c.reason)});
        EXPECT_TRUE(app.mainFrame()->documentName().isEmpty());
    }
}

// ---- a damaged database is told about when it is opened

TEST_F(FileCommandsTest, OpenWarnsOfRecordsTheLoadCouldNotRead)
{
    using namespace dbtest;
    const Bytes sats = counted(2, storedBytes<SatRecord>({sat(1, "A"), sat(2, "B")}));
    const Bytes tps = counted(2, storedBytes<TpRecord>({tp(1, 11000), tp(2, 12000)}));
    const Bytes servs = counted(3, storedBytes<ServRecord>({serv("s", 1, 0), serv("t", 2, 1), serv("u", 2, 1)}));
    // A frame holds the data manager's image: the file is made without one.
    m_frame.reset();
    writeBytes(path("damaged.bin"), imageHolding({{"satlist.txt", sats},
                                                  {"user_tp.txt", tps},
                                                  {"channel.txt", Bytes(servs.begin(), servs.end() - 1)}}));
    writeBytes(path("sound.bin"), imageHolding({{"satlist.txt", sats}, {"user_tp.txt", tps}, {"channel.txt", servs}}));
    m_frame = std::make_unique<CMainFrame>(path("zeleditor.ini"));

    open(path("sound.bin"));
    EXPECT_TRUE(m_boxes.shown().empty());
    open(path("damaged.bin"));
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.texts()[0], path("damaged.bin") + "\n\n3 of 3 service records could not be read.\n"
                                                        "Saving the file leaves them out.");
    EXPECT_EQ(m_boxes.shown()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(m_frame->documentName(), path("damaged.bin")) << "what could be read is loaded";
    EXPECT_EQ(m_frame->database().tpCount, 2);

    // A service file that fails its checksum is no empty list: it is named,
    // and the first save keeps the file as it was.
    m_frame.reset();
    Bytes badSum = imageHolding({{"satlist.txt", sats}, {"user_tp.txt", tps}, {"channel.txt", servs}});
    breakFileChecksum(badSum, "channel.txt");
    writeBytes(path("bad_sum.bin"), badSum);
    m_frame = std::make_unique<CMainFrame>(path("zeleditor.ini"));
    m_boxes.forgetShown();
    open(path("bad_sum.bin"));
    EXPECT_EQ(m_boxes.texts(),
              QStringList{path("bad_sum.bin") + "\n\nchannel.txt could not be opened (its contents do not match their "
                                                "checksum); 3 of 3 service records could not be read.\n"
                                                "Saving the file leaves them out."});
    m_boxes.forgetShown();
    QAction* save = m_frame->action(kCmdFileSave);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join('\n').toStdString();
    EXPECT_EQ(readBytes(path("bad_sum.bin.bak")), badSum);
}

// ---- a list the box cannot hold is not sent to it

TEST_F(FileCommandsTest, DownloadRefusesAListThatDoesNotFitTheFlash)
{
    openDemo();
    // 5200 more services of 38 bytes pass the 196,608 bytes of the data blocks.
    TpRecord* tp = m_frame->database().satList->firstTp;
    for (int i = 0; i < 5200; ++i)
        dbtest::addServ(m_frame->database(), tp, "s" + std::to_string(i));
    int dialogs = 0;
    {
        ModalDriver driver({[&dialogs](QWidget* modal) {
            ++dialogs;
            qobject_cast<QDialog*>(modal)->reject();
        }});
        m_frame->action(kCmdDownload)->trigger();
    }
    EXPECT_EQ(dialogs, 0) << "the transfer dialog came up";
    EXPECT_EQ(m_boxes.texts(), QStringList{"The database does not fit the box's flash: remove some services, "
                                           "then download again. Nothing was sent."});
}

// ---- names: the full path, in the file system's own encoding

TEST(ZelEditorCommandLine, RelativeNameBecomesTheFullPath)
{
    ensureApplication();
    QTemporaryDir temp;
    QFile::copy(demoImagePath(), temp.filePath("demo copy.bin"));
    const fs::path previous = fs::current_path();
    fs::current_path(temp.path().toStdString());
    CZelEditorApp app;
    app.initInstance({"zeleditor", "./demo copy.bin"});
    fs::current_path(previous);
    EXPECT_EQ(app.mainFrame()->documentName(), temp.filePath("demo copy.bin"));
    EXPECT_EQ(app.mainFrame()->windowTitle(), "zelEditor  -  " + temp.filePath("demo copy.bin"));
}

TEST(ZelEditorCommandLine, NameThatIsNotTextOpensAndSavesInPlace)
{
    ensureApplication();
    QTemporaryDir temp;
    const fs::path file = fs::path(temp.path().toStdString()) / "lat\xe9.bin"; // Latin-1, not UTF-8
    fs::copy_file(demoImagePath().toStdString(), file);
    const auto demo = readBytes(demoImagePath());
    ScriptedBoxes boxes;
    CZelEditorApp app;
    app.initInstance({"zeleditor", file.string()});
    CMainFrame& frame = *app.mainFrame();
    EXPECT_TRUE(boxes.shown().empty()) << boxes.texts().join(" | ").toStdString();
    ASSERT_EQ(frame.documentPath(), file);
    EXPECT_GT(frame.database().satCount, 0);

    frame.setModified(true);
    frame.onFileSave();
    EXPECT_FALSE(frame.isModified());
    fs::path backup = file;
    backup += ".bak";
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 2)
        << "the same file was written, under no other name, beside its backup";
    std::ifstream kept(backup, std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(kept), {}), demo)
        << "the backup holds the file as opened";
    EXPECT_EQ(fs::file_size(file), kImageSize);
}

} // namespace
