// The transfer dialog and the frame's Upload and Download against stb-sim on
// a pseudo-terminal; message boxes answered by the test.
#include "gui_fixture.h"

#include "bracketing_translator.h"
#include "core_wordings.h"

#include "ui/command_ids.h"
#include "ui/edit_history.h"
#include "ui/editor_views.h"
#include "ui/main_frame.h"
#include "ui/zel_sat_view.h"
#include "ui/zel_serv_view.h"

#include "case_name.h"
#include "cut_off_texts.h"
#include "image_fixture.h"

#include "db/database.h"
#include "edit/satellite_edits.h"
#include "link/com_port.h"
#include "link_dialog/stb_transfer_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUndoStack>

#include <csignal>
#include <sys/prctl.h>

namespace {

using namespace gui_test;

// The COM number that SetUp maps to the simulator's symlink in the ini's [Ports] section and sets
// as both the Upload and the Download port.
constexpr int kSimPort = 7;

// stb-sim on a pseudo-terminal reached through a symlink.
class StbSim {
public:
    bool start(const QString& link, QStringList options)
    {
        // Baud 0 is passed straight to the simulator. The link option names the symlink that the
        // dialog opens through the ini's port mapping.
        options << "--link" << link << "--baud"
                << "0";
        // The simulator's stderr goes to the test's own stderr, so its complaints show up in the
        // test log.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A test that crashes must not leave the simulator running.
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(stbSimPath(), options);
        // Returns true only when the process started within 10 s and the symlink then appeared
        // within 20 s, so a caller can open the port at once.
        return m_process.waitForStarted(10000) && waitUntil([&] { return QFile::exists(link); }, 20000);
    }
    // Terminates the simulator, and kills it if it has not finished after 10 s. Scoped instances
    // therefore end before the next one is started on the same link.
    ~StbSim()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

private:
    QProcess m_process;
};

// A view that, like the satellite view, keeps a pointer into the database
// and reads it until it is destroyed.
class FirstSatelliteView : public QWidget {
public:
    // Keeps the first satellite record of the database as it stood when the view was made.
    explicit FirstSatelliteView(const DbState& db) : m_sat(db.satList) {}
    // Reads the name through the kept pointer only at destruction, so the upload test can check
    // that the view went while the old records still held that name.
    ~FirstSatelliteView() override { lastNameSeen = m_sat ? m_sat->name() : std::string(); }
    // A static, so the value outlives the view and can be read after the frame has replaced it.
    static inline std::string lastNameSeen;

private:
    const SatRecord* m_sat;
};

// Each test gets a fresh temporary directory and an ini that points port 7 at that directory's
// symlink. A watchdog closes a transfer dialog left up for more than 90 s.
class TransferTest : public ::testing::Test {
protected:
    // Used by tests that build a CStbTransferDlg directly, without a frame.
    DbState m_db; // what a dialog opened on its own works on
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // A transfer that never ends would keep the frame's dialog up for good.
        m_watchdog.setSingleShot(true);
        // The first reject aborts a running transfer and returns the dialog to idle, as the abort
        // test shows. Once the dialog is idle, the second reject closes it, so the blocked frame
        // call can return.
        QObject::connect(&m_watchdog, &QTimer::timeout, [] {
            if (CStbTransferDlg* dialog = openDialog()) {
                ADD_FAILURE() << "transfer dialog still open";
                dialog->reject();
                waitUntil([&] { return isIdle(dialog); });
                dialog->reject();
            }
        });
        // 90 s, well above the 20 s waits used for silence and startup, so only a hung dialog
        // trips it.
        m_watchdog.start(90000);
        QSettings ini(iniPath(), QSettings::IniFormat);
        // The dialog finds the device for COM7 under [Ports], and both ports default to 7.
        ini.setValue(QStringLiteral("Ports/COM%1").arg(kSimPort), linkPath());
        ini.setValue("Options/UpComPort", kSimPort);
        ini.setValue("Options/DownComPort", kSimPort);
    }

    QString iniPath() const { return m_dir.filePath("zeleditor.ini"); }
    QString linkPath() const { return m_dir.filePath("stb"); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Null when the active modal widget is missing or is not a transfer dialog, so a watchdog
    // firing between transfers does nothing.
    static CStbTransferDlg* openDialog() { return qobject_cast<CStbTransferDlg*>(QApplication::activeModalWidget()); }
    static QPushButton* button(CStbTransferDlg* dialog, const char* name)
    {
        return dialog->findChild<QPushButton*>(name);
    }
    // Busy means the cancel button has turned into Abort and Start is disabled.
    static bool isBusy(CStbTransferDlg* dialog)
    {
        return button(dialog, "cancelButton")->text() == "Abort" && !button(dialog, "startButton")->isEnabled();
    }
    // Idle needs all three at once: no active transfer, the button back to Cancel, and Start
    // enabled again.
    static bool isIdle(CStbTransferDlg* dialog)
    {
        return !dialog->isTransferActive() && button(dialog, "cancelButton")->text() == "Cancel" &&
               button(dialog, "startButton")->isEnabled();
    }
    // Runs `script` once the frame's transfer dialog is up; the simulator is
    // not paced, so the dialog sends without the box's byte gap.
    static void whenDialogOpens(std::function<void(CStbTransferDlg*)> script)
    {
        // The zero-delay timer runs once the caller has gone into the frame's blocking Upload or
        // Download. waitUntil then polls until the modal dialog is active. ASSERT_TRUE inside the
        // lambda only leaves the lambda.
        QTimer::singleShot(0, [script] {
            CStbTransferDlg* dialog = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (dialog = openDialog()) != nullptr; }));
            // With the gap set to 0, transfers to the unpaced simulator take a fraction of the
            // time.
            dialog->transferContext().byteGapMs = 0;
            script(dialog);
        });
    }

    // Holds the ini, the device symlink and every file a test saves or receives. It is removed
    // with the fixture.
    QTemporaryDir m_dir;
    // Answers message boxes the test queues replies for, and records every box shown with its text
    // and icon.
    ScriptedBoxes m_boxes;
    ScriptedFileDialogs m_files;
    QTimer m_watchdog;
};

TEST_F(TransferTest, UploadInstallsTheBoxDatabaseAndSaveAsksForAName)
{
    StbSim sim;
    // Served the demo image, so the upload replaces the document with the demo's records.
    ASSERT_TRUE(sim.start(linkPath(), {"--serve", demoImagePath()}));
    CMainFrame frame(iniPath());
    // Swaps the satellite view for the probe view, which keeps a pointer into the database.
    frame.setViewFactory(ui::kViewSatellite,
                         [](CMainFrame& owner) { return new FirstSatelliteView(owner.database()); });
    frame.openFile(demoImagePath());
    frame.onViewSatellite();
    const std::string firstName = frame.database().satList->name();
    // Cleared because the static may still hold a name from an earlier test.
    FirstSatelliteView::lastNameSeen.clear();

    // Checks the title and the port taken from the ini, then starts without waiting.
    whenDialogOpens([](CStbTransferDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "STB Upload");
        EXPECT_EQ(dialog->findChild<QSpinBox*>("portEdit")->value(), kSimPort);
        dialog->onStart();
    });
    // The checks below run after onUpload returns, by which time the dialog script has run.
    frame.onUpload();

    // On failure, the joined texts of any boxes shown are printed.
    EXPECT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join('|').toStdString();
    EXPECT_EQ(frame.documentName(), "STB data");
    // The title names the port the data came from, here COM7.
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("zelEditor  -  Stb data from [COM%1]").arg(kSimPort));
    EXPECT_FALSE(frame.isModified());
    // The view that pointed into the replaced database went before its records.
    EXPECT_EQ(FirstSatelliteView::lastNameSeen, firstName);

    const QString uploaded = frame.totalsPane()->text();
    // The all-zero totals line would mean nothing was installed.
    EXPECT_NE(uploaded, "Total - [Satellite:0] - [TP:0] - [Service:0]");

    // Exit with changes, Yes, then a cancelled Save As: the program stays.
    frame.show();
    // Forces the exit prompt. The upload itself left the document unmodified.
    frame.setModified(true);
    // Yes asks to save. No file is queued for the save dialog, so Save As is cancelled and the
    // exit stops.
    m_boxes.answer(QMessageBox::Yes);
    frame.onAppExit();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(frame.isModified());
    EXPECT_EQ(m_files.captions(), QStringList{"Save sateliite file"});

    // Save becomes Save As; afterwards the title names the file.
    m_files.chooseSave(path("from-box.bin"));
    frame.onFileSave();
    EXPECT_EQ(frame.windowTitle(), "zelEditor  -  " + path("from-box.bin"));
    EXPECT_FALSE(frame.isModified());

    // What was saved opens again with the same totals.
    m_files.chooseOpen(path("from-box.bin"));
    frame.onFileOpen();
    EXPECT_EQ(frame.totalsPane()->text(), uploaded);
}

// The names an upload gives the document and the download's closing word
// come through the catalog whole.
TEST_F(TransferTest, TransferTextsComeThroughTheCatalog)
{
    // Wraps every text that comes through the catalog in brackets, so a text translated whole
    // reads like "⟦STB data⟧". A text built from pieces would show several brackets or none.
    BracketingTranslator bracketing;
    QCoreApplication::installTranslator(&bracketing);
    CMainFrame frame(iniPath());
    ui::installEditorViews(frame);
    {
        // The scope ends the serving simulator before the receiving one starts on the same
        // symlink.
        StbSim sim;
        ASSERT_TRUE(sim.start(linkPath(), {"--serve", demoImagePath()}));
        whenDialogOpens(
            [](CStbTransferDlg* dialog) { QTest::mouseClick(button(dialog, "startButton"), Qt::LeftButton); });
        // Triggering the action, rather than calling the slot, goes through the frame's command
        // wiring.
        frame.action(ui::kCmdUpload)->trigger();
    }
    EXPECT_EQ(frame.documentName(), "⟦STB data⟧");
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("zelEditor  -  ⟦Stb data from [COM%1]⟧").arg(kSimPort));
    {
        StbSim sim;
        ASSERT_TRUE(sim.start(linkPath(), {"--receive", path("received.bin")}));
        QAction* download = frame.action(ui::kCmdDownload);
        ASSERT_TRUE(download->isEnabled());
        whenDialogOpens(
            [](CStbTransferDlg* dialog) { QTest::mouseClick(button(dialog, "startButton"), Qt::LeftButton); });
        download->trigger();
    }
    // Removed before the check so it does not outlive the test. The texts were already recorded.
    QCoreApplication::removeTranslator(&bracketing);
    // The only box in the whole test is the download's closing message, bracketed once.
    EXPECT_EQ(m_boxes.texts(), QStringList("⟦Download successfully, Please reset your receiver !!⟧"));
}
// The worker's failure reaches the box and the status line as one
// translated sentence with the box's reply in its place.
TEST_F(TransferTest, ARefusedDownloadIsToldInTheLanguage)
{
    // While this object lives, texts come out in German, as the expected strings show.
    const CoreWordings language;
    CMainFrame frame(iniPath());
    frame.openFile(demoImagePath());
    StbSim sim;
    // The simulator takes the download but answers the count packet with the byte 0, which the
    // message quotes as 0x00.
    ASSERT_TRUE(sim.start(linkPath(), {"--receive", path("box.bin"), "--reply-with", "0"}));
    QString status;
    whenDialogOpens([&status](CStbTransferDlg* dialog) {
        QTest::mouseClick(button(dialog, "startButton"), Qt::LeftButton);
        // Waits for the failure to put the dialog back to idle. The status is read before reject
        // closes it.
        EXPECT_TRUE(waitUntil([&] { return isIdle(dialog); }));
        status = dialog->findChild<QLabel*>("statusLabel")->text();
        dialog->reject();
    });
    QAction* download = frame.action(ui::kCmdDownload);
    ASSERT_TRUE(download->isEnabled());
    download->trigger();
    // The same sentence reaches both the box and the status line.
    EXPECT_EQ(m_boxes.texts(), QStringList{"Das Zählpaket wies der Empfänger mit 0x00 zurück."});
    EXPECT_EQ(status, "Das Zählpaket wies der Empfänger mit 0x00 zurück.");
}

TEST_F(TransferTest, DownloadEndsWithTheSuccessMessageAndTheDocumentSavesAsItWas)
{
    StbSim sim;
    ASSERT_TRUE(sim.start(linkPath(), {"--receive", path("received.bin")}));
    const QString document = path("document.bin");
    // A copy, so saving later does not touch the shared demo image.
    ASSERT_TRUE(QFile::copy(demoImagePath(), document));
    CMainFrame frame(iniPath());
    frame.openFile(document);
    ASSERT_EQ(frame.documentName(), document);
    const QString totals = frame.totalsPane()->text();

    // What the line under the bar said while the records went (the end of a
    // transfer puts the bar back to 0).
    const int total = frame.database().satCount + frame.database().tpCount + frame.database().servCount;
    QStringList records;
    // Polls the label every 5 ms and keeps each distinct non-empty text, because the end of a
    // transfer resets the bar and the last counts would be lost.
    QTimer watch;
    whenDialogOpens([&records, &watch](CStbTransferDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "STB Download");
        const auto* label = dialog->findChild<QLabel*>("recordsLabel");
        EXPECT_EQ(label->text(), "");
        QObject::connect(&watch, &QTimer::timeout, [&records, label] {
            if (!label->text().isEmpty() && !records.contains(label->text()))
                records << label->text();
        });
        watch.start(5);
        dialog->onStart();
    });
    frame.onDownload();
    watch.stop();
    // More than two distinct counts shows the label moved during the transfer.
    ASSERT_GT(records.size(), 2) << records.join('|').toStdString();
    for (const QString& shown : records) {
        // Each text reads "x of N records". The third word is N, the total, and the first is x,
        // which never exceeds it.
        const QStringList words = shown.split(' ');
        ASSERT_EQ(words.size(), 4) << shown.toStdString();
        EXPECT_EQ(words[2].toInt(), total) << shown.toStdString();
        EXPECT_LE(words[0].toInt(), total) << shown.toStdString();
    }

    ASSERT_EQ(m_boxes.texts(), QStringList{"Download successfully, Please reset your receiver !!"});
    EXPECT_EQ(m_boxes.shown()[0].icon, QMessageBox::Information);
    // The simulator writes its file on its own schedule, so the test waits for it before opening
    // it.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path("received.bin")); }));
    frame.openFile(path("received.bin"));
    EXPECT_EQ(frame.documentName(), path("received.bin"));
    // The received file opens with the same totals as the document that was sent.
    EXPECT_EQ(frame.totalsPane()->text(), totals);

    // The document itself, saved after the download, opens with every service.
    frame.openFile(document);
    // Saving after a download and reopening gives the same totals, so the download left the
    // records as they were.
    frame.onFileSave();
    frame.openFile(document);
    EXPECT_EQ(frame.totalsPane()->text(), totals);
}

// A delete, a download that renumbers what is left, and the delete undone:
// the record that comes back keeps the numbers it had before the download.
struct DeleteBeforeDownload {
    // Names the test case through PrintTo and the CaseName generator.
    const char* name;
    int view; // the command that shows the page the delete is made on
    std::function<void(QWidget* view)> deleteFirst; // answered Yes
    // The undo text expected after the delete, as in "&Undo Delete Satellite".
    const char* step;
};

void pressDeleteOnFirstRow(QAbstractItemView* list)
{
    list->setFocus();
    // Pressing Home on a list that is already on the first row does not select it. Going to the
    // end first makes Home a real move.
    QTest::keyClick(list, Qt::Key_End); // selects, as the first row's Home alone does not
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Delete);
}

// One case for each record kind, each deleted on the page that shows it.
const DeleteBeforeDownload kDeletesBeforeDownload[] = {
    {"Satellite", ui::kCmdViewSatellite,
     [](QWidget* view) {
         // The satellite is deleted through the view's popup menu action, found by its command's
         // object name.
         QAction* remove = qobject_cast<CZelSatView*>(view)->popupMenu()->findChild<QAction*>(
             ui::commandObjectName(ui::kCmdDeleteSatellite));
         ASSERT_TRUE(remove->isEnabled());
         remove->trigger();
     },
     "Delete Satellite"},
    {"Tp", ui::kCmdViewSatellite,
     [](QWidget* view) { pressDeleteOnFirstRow(findControl<QTreeView>(view, CZelSatView::kIdcTpList)); },
     "Delete Transponder"},
    {"Service", ui::kCmdViewTv,
     [](QWidget* view) { pressDeleteOnFirstRow(findControl<QListView>(view, CZelServView::kIdcServList)); },
     "Delete Service"},
};

// Makes gtest print a case by its name rather than by its bytes.
void PrintTo(const DeleteBeforeDownload& c, std::ostream* out)
{
    *out << c.name;
}

class DeleteDownloadUndo : public TransferTest, public ::testing::WithParamInterface<DeleteBeforeDownload> {
protected:
    // What the user sees of a database: its tree and the channel order.
    static std::string shownDatabase(DbState& db)
    {
        // The same string means the same tree and the same channel order, so a renumbering or a
        // lost record changes it.
        std::string order;
        for (const std::string& name : dbtest::tableNames(db))
            order += name + ',';
        return dbtest::describeTree(db) + " / " + order;
    }
    // As the window system does when the user comes back to the window.
    static void activate(CMainFrame& frame)
    {
        // Focus and keyboard shortcuts only reach a window that is active.
        QApplication::setActiveWindow(&frame);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }
    static void press(CMainFrame& frame, int command, const QKeySequence& keys)
    {
        // Checks the command is enabled first, so a key sequence that does nothing fails here
        // rather than later.
        ASSERT_TRUE(frame.action(command)->isEnabled()) << command;
        QWidget* focus = QApplication::focusWidget();
        // Keys go to the focused widget so they pass through the normal shortcut handling. With no
        // focus they go to the frame.
        QTest::keySequence(focus ? focus : &frame, keys);
    }
};

TEST_P(DeleteDownloadUndo, SaveWritesTheListsAsTheyWereBeforeTheDelete)
{
    const DeleteBeforeDownload& c = GetParam();
    StbSim sim;
    ASSERT_TRUE(sim.start(linkPath(), {"--receive", path("received.bin")}));
    const QString document = path("document.bin");
    ASSERT_TRUE(QFile::copy(demoImagePath(), document));
    CMainFrame frame(iniPath());
    ui::installEditorViews(frame);
    frame.show();
    activate(frame);
    // Opened through the file dialog, as a user does, rather than with openFile.
    m_files.chooseOpen(document);
    frame.action(ui::kCmdFileOpen)->trigger();
    const std::string opened = shownDatabase(frame.database());

    frame.action(c.view)->trigger();
    // Answers the delete's confirmation.
    m_boxes.answer(QMessageBox::Yes);
    c.deleteFirst(frame.currentView());
    ASSERT_EQ(frame.action(ui::kCmdEditUndo)->text(), QStringLiteral("&Undo %1").arg(c.step));
    ASSERT_NE(shownDatabase(frame.database()), opened);

    QAction* download = frame.action(ui::kCmdDownload);
    ASSERT_TRUE(download->isEnabled());
    // The download sends the list with the record deleted and renumbers what is left.
    whenDialogOpens([](CStbTransferDlg* dialog) { QTest::mouseClick(button(dialog, "startButton"), Qt::LeftButton); });
    download->trigger();
    ASSERT_EQ(m_boxes.texts().last(), "Download successfully, Please reset your receiver !!");
    // Still modified, because the delete is unsaved and the download does not clear the flag.
    EXPECT_TRUE(frame.isModified()) << "the download leaves the flag alone";
    // The modal dialog took the activation. Without reactivating, the Undo keys would not reach
    // the frame.
    activate(frame);

    press(frame, ui::kCmdEditUndo, QKeySequence::Undo);
    EXPECT_EQ(shownDatabase(frame.database()), opened);
    // Undo returns to the opened state, so the document counts as unmodified again.
    EXPECT_FALSE(frame.isModified());
    press(frame, ui::kCmdFileSave, QKeySequence::Save);
    EXPECT_FALSE(frame.isModified());
    // After the save the history still holds only the delete, now as a redo step.
    EXPECT_EQ(frame.history().count(), 1) << "the save's numbering is no step";
    EXPECT_EQ(frame.action(ui::kCmdEditRedo)->text(), QStringLiteral("&Redo %1").arg(c.step));

    // Forgets the earlier boxes, so the empty check covers only the reopen.
    m_boxes.forgetShown();
    m_files.chooseOpen(document);
    press(frame, ui::kCmdFileOpen, QKeySequence::Open);
    EXPECT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join('|').toStdString();
    EXPECT_EQ(shownDatabase(frame.database()), opened);
}

// The empty prefix plus CaseName name each instance after its case, as in Satellite.
INSTANTIATE_TEST_SUITE_P(, DeleteDownloadUndo, ::testing::ValuesIn(kDeletesBeforeDownload), testsupport::CaseName());

TEST_F(TransferTest, DownloadOfMoreSatellitesThanTheLineNumbersIsRefusedBeforeTheDialog)
{
    CMainFrame frame(iniPath());
    frame.openFile(demoImagePath());
    // Adds satellites until there are 257, one over the 256 the box takes.
    while (frame.database().satCount < 257)
        DB_CreateSat(frame.database(), "Extra");
    // No simulator is running. The refusal must come before the dialog opens, or only the watchdog
    // would close it.
    frame.onDownload(); // a transfer dialog would stay up until the watchdog
    EXPECT_EQ(m_boxes.texts(),
              QStringList{"The box takes at most 256 satellites; this database has 257. Nothing was sent."});
    EXPECT_EQ(m_boxes.shown()[0].icon, QMessageBox::Critical);
}

TEST_F(TransferTest, UploadOverUnsavedChangesAsksAsCloseDoes)
{
    StbSim sim;
    ASSERT_TRUE(sim.start(linkPath(), {"--serve", demoImagePath()}));
    const QString document = path("document.bin");
    ASSERT_TRUE(QFile::copy(demoImagePath(), document));
    CMainFrame frame(iniPath());
    frame.openFile(document);
    // One recorded edit marks the document modified and gives the history an undo step.
    frame.history().record(edit::renameSatellite(frame.database().satList, "Edited"));
    ASSERT_TRUE(frame.isModified());
    // The question names the document, as the close prompt does.
    const QString question = document + "\n\nFile has been changed, save it ?";

    // Cancel starts nothing.
    m_boxes.answer(QMessageBox::Cancel);
    frame.onUpload();
    EXPECT_EQ(m_boxes.texts(), QStringList{question});
    EXPECT_TRUE(frame.isModified());
    EXPECT_EQ(frame.database().satList->name(), "Edited");

    // No, then an aborted transfer: the edits are still there, still unsaved.
    m_boxes.answer(QMessageBox::No);
    // No skips the save. Rejecting the idle dialog closes it without a transfer.
    whenDialogOpens([](CStbTransferDlg* dialog) { dialog->reject(); });
    frame.onUpload();
    EXPECT_TRUE(frame.isModified());
    EXPECT_EQ(frame.documentName(), document);
    EXPECT_EQ(frame.database().satList->name(), "Edited");
    EXPECT_TRUE(frame.history().canUndo());

    // Yes saves first; the finished upload leaves an unmodified document.
    m_boxes.answer(QMessageBox::Yes);
    whenDialogOpens([](CStbTransferDlg* dialog) { dialog->onStart(); });
    frame.onUpload();
    // The box texts pile up over the test, so the three answers give three copies of the question.
    EXPECT_EQ(m_boxes.texts(), QStringList({question, question, question}));
    EXPECT_EQ(frame.documentName(), "STB data");
    EXPECT_FALSE(frame.isModified());
    EXPECT_FALSE(frame.history().canUndo());
    // The upload replaced the edited records, which were saved by the Yes and come back from the
    // file.
    EXPECT_NE(frame.database().satList->name(), "Edited");
    frame.openFile(document);
    EXPECT_EQ(frame.database().satList->name(), "Edited");
}

// Before a download the dialog says what the box will not get; after the
// list has been to the box and back there is nothing left to say.
TEST_F(TransferTest, DownloadSaysWhatOnlyTheSatelliteFileKeepsUntilTheListComesBackFromTheBox)
{
    CMainFrame frame(iniPath());
    frame.openFile(demoImagePath());
    // Runs one transfer dialog through the command and returns what fileOnlyLabel said. The text
    // is prefixed "(hidden) " when the label is not visible, then the dialog is started or closed.
    const auto runDialog = [&frame](int command, bool start) {
        QString said;
        whenDialogOpens([&said, start](CStbTransferDlg* dialog) {
            const auto* label = dialog->findChild<QLabel*>("fileOnlyLabel");
            said = label->isVisibleTo(dialog) ? label->text() : QStringLiteral("(hidden) ") + label->text();
            start ? dialog->onStart() : dialog->reject();
        });
        QAction* action = frame.action(command);
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        return said;
    };
    // The demo's services have PMT PIDs and favourites, in TP order.
    {
        StbSim sim;
        ASSERT_TRUE(sim.start(linkPath(), {"--receive", path("box.bin")}));
        EXPECT_EQ(runDialog(ui::kCmdDownload, true),
                  "PMT PIDs travel only in the satellite file: the box gets none. Favourite groups travel only in "
                  "the satellite file: the box gets no favourites.");
        ASSERT_EQ(m_boxes.texts(), QStringList{"Download successfully, Please reset your receiver !!"});
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(path("box.bin")); }));
    }
    // A group name set just before the upload, to show the box's list brings none back.
    frame.database().favGroups[0].set_name("Nachrichten");
    {
        StbSim sim;
        ASSERT_TRUE(sim.start(linkPath(), {"--serve", path("box.bin")}));
        // The upload brings back what the box received, replacing the document.
        runDialog(ui::kCmdUpload, true);
    }
    ASSERT_EQ(frame.documentName(), "STB data");
    const DbState& received = frame.database();
    ASSERT_GT(received.servCount, 0);
    // Every received service has no PMT PID and no attribute bit except CAS, since the box got
    // none of them.
    for (int i = 0; i < received.servCount; ++i) {
        const ServRecord& serv = *received.servTable[size_t(i)];
        EXPECT_EQ(serv.pmt(), 0) << serv.prog_name();
        EXPECT_EQ(serv.attr() & ~ServRecord::kAttrCas, 0) << serv.prog_name();
    }
    EXPECT_EQ(received.favGroups[0].name(), "News") << "the box sends no group names";
    // After the round trip there is nothing to warn about, so the label is hidden and empty.
    EXPECT_EQ(runDialog(ui::kCmdDownload, false), "(hidden) ");
}

TEST_F(TransferTest, AbortWhileCallingReturnsToIdleAndASecondCancelCloses)
{
    StbSim sim;
    // The reply delay is far longer than any wait here, so the dialog stays in its calling phase
    // until aborted.
    ASSERT_TRUE(sim.start(linkPath(), {"--reply-delay", "600000"})); // never answers the call
    CMainFrame frame(iniPath());
    frame.openFile(demoImagePath());
    const QString totals = frame.totalsPane()->text();
    const QString title = frame.windowTitle();

    int result = -1;
    whenDialogOpens([&result](CStbTransferDlg* dialog) {
        dialog->onStart();
        // Waits until the dialog is busy and showing red, the calling state.
        ASSERT_TRUE(waitUntil([&] { return isBusy(dialog) && dialog->isRed(); }));
        EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("instructionEdit")->toPlainText(),
                  "Press power key for 5-10 seconds until the logo picture shown ");
        EXPECT_FALSE(dialog->findChild<QSpinBox*>("portEdit")->isEnabled());

        // The first click on the button, now labelled Abort, stops the call but keeps the dialog
        // open.
        button(dialog, "cancelButton")->click();
        ASSERT_TRUE(waitUntil([&] { return isIdle(dialog); }));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isRed());
        EXPECT_EQ(dialog->findChild<QLabel*>("statusLabel")->text(), "Abort by user!");
        // An empty bar, not Qt's busy animation for a 0..0 range.
        const auto* bar = dialog->findChild<QProgressBar*>("progressBar");
        EXPECT_EQ(bar->value(), 0);
        // A range with maximum above minimum keeps the bar an empty bar.
        EXPECT_GT(bar->maximum(), bar->minimum());

        // Connected before the second click, which closes the idle dialog, so the result records
        // how it ended.
        QObject::connect(dialog, &QDialog::finished, [&result](int r) { result = r; });
        button(dialog, "cancelButton")->click();
    });
    frame.onUpload();

    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_EQ(frame.windowTitle(), title);
    // The aborted upload leaves the document, title and totals as they were.
    EXPECT_EQ(frame.documentName(), demoImagePath());
    EXPECT_EQ(frame.totalsPane()->text(), totals);
}

TEST_F(TransferTest, AbortRightAfterStartIsNotLost)
{
    StbSim sim;
    ASSERT_TRUE(sim.start(linkPath(), {"--reply-delay", "600000"})); // never answers the call
    link_dialog::PortSettings settings(iniPath());
    settings.load();
    CStbTransferDlg dialog(settings, CStbTransferDlg::kUpload, m_db);
    dialog.show();
    // Five rounds, so a notice left over from one round cannot pass for the next.
    for (int press = 0; press < 5; ++press) {
        // The worker has not run yet: its first notice waits for this thread.
        dialog.onStart();
        // The reject comes before the worker's first notice can be handled on this thread, so the
        // abort has to be kept until the worker starts.
        dialog.reject();
        ASSERT_TRUE(waitUntil([&] { return isIdle(&dialog); }, 10000)) << "press " << press;
        EXPECT_EQ(dialog.findChild<QLabel*>("statusLabel")->text(), "Abort by user!");
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(TransferTest, MissingDeviceLeavesTheDialogIdle)
{
    const QString missing = path("no-such-device");
    // COM9 is mapped to a path that does not exist.
    QSettings(iniPath(), QSettings::IniFormat).setValue("Ports/COM9", missing);
    link_dialog::PortSettings settings(iniPath());
    settings.load();
    CStbTransferDlg dialog(settings, CStbTransferDlg::kUpload, m_db);
    dialog.findChild<QSpinBox*>("portEdit")->setValue(9);
    // The device combo shows the path configured for port 9 under [Ports].
    EXPECT_EQ(dialog.findChild<QComboBox*>("deviceCombo")->currentText(), missing); // from [Ports]
    dialog.show();

    // Starting with a missing device fails at once with a critical box and leaves the dialog
    // usable.
    dialog.onStart();

    ASSERT_EQ(m_boxes.texts(), QStringList{"Can not open " + missing + " !\nNo such device."});
    EXPECT_EQ(m_boxes.shown()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(isIdle(&dialog));
    EXPECT_TRUE(dialog.isVisible());

    m_boxes.forgetShown();
    // The second attempt runs in German and gives the short wording with the path.
    const CoreWordings language;
    QTest::mouseClick(button(&dialog, "startButton"), Qt::LeftButton);
    EXPECT_EQ(m_boxes.texts(), QStringList{"Das Gerät " + missing + " fehlt."});
}

TEST_F(TransferTest, RecordCountUnderTheBarFollowsTheWorker)
{
    link_dialog::PortSettings settings(iniPath());
    CStbTransferDlg dialog(settings, CStbTransferDlg::kUpload, m_db);
    const auto* label = dialog.findChild<QLabel*>("recordsLabel");
    struct Step {
        int value;
        intptr_t param;
        const char* shown;
    };
    // A value with param kStbProgressRange sets the total, and one with param 0 sets the position.
    // The shown position is capped at the total, so 96 of 95 shows 95. Without a total the label
    // stays empty.
    const Step steps[] = {
        {5, 0, ""}, // a position before any total
        {95, kStbProgressRange, "0 of 95 records"},
        {40, 0, "40 of 95 records"},
        {96, 0, "95 of 95 records"}, // a box that sends more than it announced
        {0, 0, "0 of 95 records"}, // the reset after an abort
        {0, kStbProgressRange, ""}, // no total: nothing to count
    };
    for (const Step& step : steps) {
        // Feeds each notice straight to the dialog, as the worker's would arrive.
        dialog.onNotify({STB_NOTIFY_PROGRESS, step.value, step.param, nullptr});
        EXPECT_EQ(label->text(), step.shown) << step.value << ' ' << step.param;
    }
}

// The box answers the call and some packets, then says nothing: the dialog
// tells how long it has been silent and what to do, and Abort still works.
TEST_F(TransferTest, SilentBoxIsShownWithWhatTheUserCanDo)
{
    StbSim sim;
    // The simulator goes quiet after answering the first packets, so the silence notice appears
    // during the upload.
    ASSERT_TRUE(sim.start(linkPath(), {"--serve", demoImagePath(), "--silent-after", "5"}));
    link_dialog::PortSettings settings(iniPath());
    settings.load();
    CStbTransferDlg dialog(settings, CStbTransferDlg::kUpload, m_db);
    dialog.show();
    auto* start = button(&dialog, "startButton");
    ASSERT_TRUE(start->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    const auto* silence = dialog.findChild<QLabel*>("silenceLabel");
    // Waits up to 20 s for the silence to reach 3 s and be reported.
    ASSERT_TRUE(waitUntil([&] { return silence->text().startsWith("The box has been silent for 3 s."); }, 20000))
        << silence->text().toStdString();
    EXPECT_TRUE(silence->text().endsWith("Abort stops it."));
    EXPECT_TRUE(isBusy(&dialog));

    QTest::mouseClick(button(&dialog, "cancelButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return isIdle(&dialog); }));
    // The abort clears the silence notice along with the transfer.
    EXPECT_TRUE(silence->text().isEmpty());
}

// A download of the demo to a box that goes silent: what only the file
// keeps, the status and the silence all show whole, the window grown for them.
TEST_F(TransferTest, SilentBoxDuringADownloadLeavesEveryNoteWhole)
{
    CMainFrame frame(iniPath());
    frame.openFile(demoImagePath());
    StbSim sim;
    ASSERT_TRUE(sim.start(linkPath(), {"--receive", path("box.bin"), "--silent-after", "5"}));
    QStringList cut;
    whenDialogOpens([&cut](CStbTransferDlg* dialog) {
        QTest::mouseClick(button(dialog, "startButton"), Qt::LeftButton);
        const auto* silence = dialog->findChild<QLabel*>("silenceLabel");
        // Waits for the silence notice, the last of the notes to appear.
        EXPECT_TRUE(waitUntil([&] { return !silence->text().isEmpty(); }, 20000));
        // Lets the layout grow the window for the new note before the texts are measured.
        QApplication::processEvents();
        // Lists any label whose text does not fit, which should be none.
        cut = zel_test::cutOffTexts(*dialog);
        QTest::mouseClick(button(dialog, "cancelButton"), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return isIdle(dialog); }));
        dialog->reject();
    });
    QAction* download = frame.action(ui::kCmdDownload);
    ASSERT_TRUE(download->isEnabled());
    download->trigger();
    EXPECT_EQ(cut, QStringList());
}

TEST_F(TransferTest, LongFailureTextWrapsInsteadOfWideningTheDialog)
{
    link_dialog::PortSettings settings(iniPath());
    CStbTransferDlg dialog(settings, CStbTransferDlg::kDownload, m_db);
    dialog.show();
    // Width before the long text arrives.
    const int width = dialog.width();
    const std::string text = "The box on /dev/serial/by-id/usb-Prolific_Technology_USB-Serial_Controller-if00-port0 "
                             "did not answer service 1234 of 5678 within 30 s: the download stopped. The box may hold "
                             "part of the database; start the download again.";
    // Passed verbatim, so the status shows exactly this text.
    dialog.onNotify({STB_NOTIFY_TEXT, 0, 0, platform::verbatim(text)});
    QApplication::processEvents();
    EXPECT_EQ(dialog.findChild<QLabel*>("statusLabel")->text().toStdString(), text);
    // Neither the size hint nor the window grew, so the text wrapped.
    EXPECT_LE(dialog.minimumSizeHint().width(), width);
    EXPECT_LE(dialog.width(), width);
}

TEST_F(TransferTest, PortNumbersAreWrittenOnlyWhenChanged)
{
    // Only the download port is set to 4 beforehand. The upload port stays at SetUp's 7.
    QSettings(iniPath(), QSettings::IniFormat).setValue("Options/DownComPort", 4);
    link_dialog::PortSettings settings(iniPath());
    settings.load();
    const auto iniText = [&] { return readBytes(iniPath()); };

    {
        CStbTransferDlg download(settings, CStbTransferDlg::kDownload, m_db);
        EXPECT_EQ(download.windowTitle(), "STB Download");
        // A dialog built directly keeps the box's 1 ms byte gap. Only whenDialogOpens sets it to
        // 0.
        EXPECT_EQ(download.transferContext().byteGapMs, 1u) << "the box's gap";
        EXPECT_EQ(download.findChild<QSpinBox*>("portEdit")->value(), 4);
        const auto before = iniText();
        download.reject();
        // Closing without a change leaves the ini file byte for byte as it was.
        EXPECT_EQ(iniText(), before);
    }
    {
        CStbTransferDlg upload(settings, CStbTransferDlg::kUpload, m_db);
        upload.findChild<QSpinBox*>("portEdit")->setValue(3);
        // Changing the port and closing writes the new upload port.
        upload.reject();
    }
    const QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Options/UpComPort").toInt(), 3);
    EXPECT_EQ(ini.value("Options/DownComPort").toInt(), 4);
    CStbTransferDlg again(settings, CStbTransferDlg::kUpload, m_db);
    // A new dialog picks up the port written when the upload dialog closed.
    EXPECT_EQ(again.findChild<QSpinBox*>("portEdit")->value(), 3);
}

} // namespace
