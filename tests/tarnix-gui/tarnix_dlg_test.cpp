/*
 * Tests the main updater window on its own: its default controls, the file chooser, the port box,
 * starting with a missing or unopenable input, a full job against FakeTarget, the about box and
 * END. File dialogs are replaced through FileDialogs::setInstance with ScriptedFileDialogs, which
 * records each call and returns a set answer. Message boxes are answered by the fixture's
 * PromptRecorder. Modal dialogs go through whileModal, which finds the dialog from a timer while
 * the click that opened it waits in the dialog's own event loop.
 */
#include "gui_test_support.h"

#include "platform/product_version.h"
#include "platform/qt/file_dialogs.h"
#include "tarnix/gui/about_dlg.h"
#include "tarnix/gui/control_ids.h"
#include "tarnix/gui/port_combo_box.h"
#include "tarnix/gui/tarnix_dlg.h"
#include "tarnix/gui/update_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>

namespace tarnix::gui::test {
namespace {

namespace ids = tarnix::gui::ids;

// Stands in for the open-file dialog: it records caption, directory and filter in the test's list
// and returns one fixed answer, where an empty answer acts as a cancelled dialog.
class ScriptedFileDialogs final : public platform::qt::FileDialogs {
public:
    struct Call {
        QString caption, directory, filter;
    };
    // m_calls is a reference, so the list must outlive this object; the fixture's m_fileCalls
    // does.
    explicit ScriptedFileDialogs(QList<Call>& calls, QString answer) : m_calls(calls), m_answer(std::move(answer)) {}
    QString openFileName(QWidget*, const QString& caption, const QString& directory, const QString& filter,
                         QString*) override
    {
        m_calls.append({caption, directory, filter});
        return m_answer;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&, QString*) override
    {
        // Any call to the save dialog fails the test, since no path of the main window should
        // reach it.
        ADD_FAILURE() << "the updater saves nothing";
        return {};
    }

private:
    QList<Call>& m_calls;
    QString m_answer;
};

// Runs `interact` on the modal dialog of type T that `trigger` opens over
// `owner`; `interact` is expected to close it.
template <class T>
void whileModal(QWidget& owner, const std::function<void()>& trigger, const std::function<void(T&)>& interact)
{
    bool seen = false;
    // trigger() may not return until the dialog closes, so the dialog is found and handled from
    // this timer inside the dialog's own event loop.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        T* dialog = owner.findChild<T*>();
        // seen keeps interact to a single run even if another timeout is already queued.
        if (seen || !dialog || !dialog->isVisible())
            return;
        seen = true;
        poll.stop();
        interact(*dialog);
        // A dialog that interact left open is closed as rejected, so trigger() can return and the
        // test goes on.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog->done(QDialog::Rejected);
        }
    });
    poll.start();
    trigger();
    // False when the dialog never became visible, for example when trigger() opened nothing.
    EXPECT_TRUE(seen);
}

class TarnixDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        m_dialog = std::make_unique<CTarnixDlg>(m_job);
        m_dialog->show();
    }

    void TearDown() override
    {
        // The dialog is destroyed first, while the scripted file dialogs are still installed. Then
        // the instance is cleared, so no later test inherits one.
        m_dialog.reset();
        platform::qt::FileDialogs::setInstance(nullptr);
    }

    template <class W>
    W* control(const char* name) const
    {
        return m_dialog->findChild<W*>(name);
    }

    void choose(const QString& answer)
    {
        // Each choose installs a fresh scripted instance, so two calls in one test can give
        // different answers while both append to m_fileCalls.
        platform::qt::FileDialogs::setInstance(std::make_unique<ScriptedFileDialogs>(m_fileCalls, answer));
        control<QPushButton>(ids::main::BrowseButton)->click();
    }

    UpdateJobContext m_job;
    // Lives for the whole test, so every box the window raises is answered OK and its text can be
    // checked.
    PromptRecorder m_prompts;
    QList<ScriptedFileDialogs::Call> m_fileCalls;
    // Declared after m_job, so an unreset dialog would still be destroyed before the job context
    // it was built with.
    std::unique_ptr<CTarnixDlg> m_dialog;
};

TEST_F(TarnixDlgTest, StartsFromItsDefaults)
{
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Tarnix ") + platform::productVersion());
    EXPECT_TRUE(m_dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(m_dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(m_dialog->windowIcon().isNull());
    EXPECT_EQ(control<QLabel>(ids::main::PortLabel)->text(), "COM PORT :");
    EXPECT_EQ(control<QLabel>(ids::main::FileLabel)->text(), "FILE :");

    auto* ports = control<QComboBox>(ids::main::PortList);
    EXPECT_TRUE(ports->isEditable());
    EXPECT_EQ(ports->currentText(), "COM1");
    // The first eight entries must be COM1 to COM8 in order; the box may list found devices after
    // them.
    ASSERT_GE(ports->count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ports->itemText(i), QString("COM%1").arg(i + 1));
    EXPECT_EQ(ports->currentIndex(), 0);

    EXPECT_EQ(control<QLineEdit>(ids::main::FileEdit)->text(), "");
    auto* address = control<QLineEdit>(ids::main::AddressEdit);
    EXPECT_EQ(address->text(), "bfc10000");
    EXPECT_EQ(address->maxLength(), 8);
    // The address field exists with its default but is not shown, and neither is its label.
    EXPECT_FALSE(address->isVisible());
    EXPECT_FALSE(control<QLabel>(ids::main::AddressLabel)->isVisible());

    auto* start = control<QPushButton>(ids::main::StartButton);
    EXPECT_EQ(start->text(), "START");
    EXPECT_TRUE(start->isDefault());
    EXPECT_EQ(control<QPushButton>(ids::main::EndButton)->text(), "END");
    EXPECT_EQ(control<QPushButton>(ids::main::AboutButton)->text(), "&About This Program...");
}

TEST_F(TarnixDlgTest, FileChooserStartsFromTheFieldAndFillsItOnOk)
{
    auto* file = control<QLineEdit>(ids::main::FileEdit);
    file->setText("old.up");
    choose("/images/new.up");
    ASSERT_EQ(m_fileCalls.size(), 1);
    // The chooser is opened at whatever the file field holds, here a bare file name.
    EXPECT_EQ(m_fileCalls[0].directory, "old.up");
    EXPECT_EQ(m_fileCalls[0].filter, "New File(*.up);;All Files(*.*)");
    EXPECT_EQ(file->text(), "/images/new.up");
    EXPECT_EQ(m_dialog->focusWidget(), file);

    control<QPushButton>(ids::main::StartButton)->setFocus();
    // An empty answer stands for Cancel: the field keeps its last value, and focus still returns
    // to it.
    choose(QString()); // cancelled
    EXPECT_EQ(file->text(), "/images/new.up");
    EXPECT_EQ(m_dialog->focusWidget(), file);
}

TEST_F(TarnixDlgTest, StartWithAnEmptyFileFieldSaysSoAndOpensNothing)
{
    control<QPushButton>(ids::main::StartButton)->click();
    EXPECT_EQ(m_prompts.texts, QStringList{"Image File Is Invalid, select the right file again!"});
    EXPECT_EQ(m_dialog->findChild<CUpdateDlg*>(), nullptr);
    // The state stays Idle, showing the check stopped the start before any job ran.
    EXPECT_EQ(m_job.stateCode.load(), state::Idle) << "no job has run";
    EXPECT_EQ(m_dialog->focusWidget(), control<QLineEdit>(ids::main::FileEdit));
    EXPECT_TRUE(m_dialog->isVisible());
}

// The port box takes what the user types, offers what it finds, and finds
// again each time it drops down.
TEST_F(TarnixDlgTest, PortBoxTakesATypedNameAndFindsDevicesWhenOpened)
{
    auto* ports = m_dialog->findChild<PortComboBox*>(ids::main::PortList);
    QList<DetectedPort> found;
    ports->setDetector([&] { return found; });
    struct Case {
        QString typed;
        QString portName;
    };
    // The cases are COM names kept as typed (whatever the case), text trimmed at both ends, and a
    // bare ttyUSB3 given the /dev/ prefix. Empty text gives an empty name.
    const Case cases[] = {
        {"COM2", "COM2"},
        {"com12", "com12"},
        {"/tmp/meter", "/tmp/meter"},
        {"  /dev/pts/7 ", "/dev/pts/7"},
        {"ttyUSB3", "/dev/ttyUSB3"},
        {"", ""},
    };
    for (const Case& c : cases) {
        ports->setEditText(c.typed);
        EXPECT_EQ(ports->portName(), c.portName) << c.typed.toStdString();
    }

    ports->setEditText("/tmp/meter");
    // The detector is read at showPopup, so setting found first makes the next drop-down list the
    // adapter.
    found = {{"/dev/ttyUSB0", "FT232R USB UART"}};
    ports->showPopup();
    ports->hidePopup();
    // Eight fixed COM entries plus the one found device make 9, and the device is at index 8.
    EXPECT_EQ(ports->count(), 9);
    EXPECT_EQ(ports->itemText(8), "/dev/ttyUSB0 - FT232R USB UART");
    EXPECT_EQ(ports->currentText(), "/tmp/meter") << "what the user typed stays";
    ports->setCurrentIndex(8);
    EXPECT_EQ(ports->portName(), "/dev/ttyUSB0");
    found = {};
    ports->showPopup();
    ports->hidePopup();
    // A new drop-down with nothing found drops the device entry again, but the selected text stays
    // as it was.
    EXPECT_EQ(ports->count(), 8) << "the adapter has gone";
    EXPECT_EQ(ports->currentText(), "/dev/ttyUSB0 - FT232R USB UART");
}

TEST_F(TarnixDlgTest, PortThatDoesNotOpenIsNamedWithTheReason)
{
    QTemporaryFile image;
    ASSERT_TRUE(image.open());
    image.write(QByteArray(2000, '\x11'));
    image.flush();
    control<QLineEdit>(ids::main::FileEdit)->setText(image.fileName());
    control<QComboBox>(ids::main::PortList)->setEditText("/nonexistent/ttyUSB9");
    // The click runs the job in the modal progress dialog; the port fails to open, the dialog ends
    // by itself, and CANCEL then closes it.
    whileModal<CUpdateDlg>(
        *m_dialog, [&] { control<QPushButton>(ids::main::StartButton)->click(); },
        [](CUpdateDlg& progress) {
            EXPECT_TRUE(waitUntil([&] { return progress.isDone(); }));
            EXPECT_EQ(progress.findChild<QLabel*>(ids::progress::ResultLine)->text(),
                      "Serial Port I/O Error (/nonexistent/ttyUSB9: no such device)");
            progress.findChild<QPushButton*>(ids::progress::CancelButton)->click();
        });
    // The typed port is stored in the job inputs exactly as entered.
    EXPECT_EQ(m_job.inputs.portName, "/nonexistent/ttyUSB9");
}

TEST_F(TarnixDlgTest, SuccessfulJobMovesTheFocusToEnd)
{
    QTemporaryFile image;
    ASSERT_TRUE(image.open());
    image.write(QByteArray(2000, '\x11'));
    image.flush();
    // The default Behaviour answers 'C', ACKs every block and EOT, and then sends its completion
    // text.
    auto target = std::make_unique<FakeTarget>(FakeTarget::Behaviour{});
    FakeTarget* fake = target.get();
    m_job.port = std::move(target);
    choose(image.fileName());
    // Index 2 is the third fixed entry, COM3, which the job inputs must carry.
    control<QComboBox>(ids::main::PortList)->setCurrentIndex(2);

    whileModal<CUpdateDlg>(
        *m_dialog, [&] { control<QPushButton>(ids::main::StartButton)->click(); },
        [](CUpdateDlg& progress) {
            EXPECT_TRUE(waitUntil([&] {
                return progress.findChild<QLabel*>(ids::progress::InstructionLine)->text() ==
                       "Step 2.Press the TRANSFER SOFTWARE button on PC";
            }));
            progress.findChild<QPushButton*>(ids::progress::TransferButton)->click();
            EXPECT_TRUE(waitUntil([&] { return !progress.isVisible(); }));
        });
    EXPECT_EQ(m_job.inputs.imagePath, image.fileName().toStdString());
    EXPECT_EQ(m_job.inputs.portName, "COM3");
    EXPECT_EQ(m_job.resultCode.load(), result::Success);
    // 2000 bytes make two blocks, which fits 1024-byte blocks (1024 + 976) and not 128-byte ones,
    // which would give 16.
    EXPECT_EQ(fake->blocksReceived(), 2);
    EXPECT_EQ(m_prompts.texts, QStringList{" Write the flash successfully!!"});
    // After success, focus moves to END rather than staying on START.
    EXPECT_EQ(m_dialog->focusWidget(), control<QPushButton>(ids::main::EndButton));
}

TEST_F(TarnixDlgTest, AboutShowsTheVersionBox)
{
    whileModal<CAboutDlg>(
        *m_dialog, [&] { control<QPushButton>(ids::main::AboutButton)->click(); },
        [](CAboutDlg& about) {
            EXPECT_EQ(about.windowTitle(), "About Program Image Update");
            EXPECT_EQ(about.findChild<QLabel*>(ids::about::VersionLabel)->text(),
                      QStringLiteral("Tarnix Version ") + platform::productVersion());
            EXPECT_FALSE(about.findChild<QLabel*>(ids::about::IconLabel)->pixmap().isNull());
            about.findChild<QPushButton*>(ids::about::OkButton)->click();
        });
}

TEST_F(TarnixDlgTest, EndClosesTheProgram)
{
    control<QPushButton>(ids::main::EndButton)->click();
    // END hides the main window at once; nothing further is asked of the user.
    EXPECT_FALSE(m_dialog->isVisible());
}

} // namespace
} // namespace tarnix::gui::test
