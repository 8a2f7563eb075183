/*
 * Drives the update dialog through the job context it shares with its worker thread. Tests store
 * the context's atomic state, counters and ticks, call onTimer as the dialog's timer would, and
 * read back the labels, progress bar and buttons found by their object names. Two set-ups are
 * used: a ParkedPort holds the worker inside the port's open() so that only the test writes the
 * context, and a FakeTarget lets whole jobs run to their outcome. Results, prompts and notices are
 * then compared with what the user would see.
 */
#include "gui_test_support.h"

#include "case_name.h"
#include "tarnix/gui/control_ids.h"
#include "tarnix/gui/update_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryFile>

namespace tarnix::gui::test {
namespace {

namespace progress_ids = tarnix::gui::ids::progress;

// Step 1 keeps its leading and trailing spaces, because the status line must match these strings
// exactly. Later waits compare against kStep1 to learn that the wake-up stream has begun.
constexpr char kStep1[] = " Step 1. Power on the signal finder  ";
constexpr char kStep2[] = "Step 2.Press the TRANSFER SOFTWARE button on PC";
constexpr char kStep3[] = "Step 3.Press the DOWN key on the signal finder";

class UpdateDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    // Each test gets an empty temporary image and the inputs image path, address bfc10000 and port
    // COM1. Tests write the image content themselves before opening the dialog.
    void SetUp() override
    {
        ASSERT_TRUE(m_image.open());
        m_job.inputs = {m_image.fileName().toStdString(), "bfc10000", "COM1"};
    }

    // The parked worker is let go before the dialog is destroyed, so it is not left held inside
    // open() while the dialog goes away.
    void TearDown() override
    {
        if (m_parkedPort)
            m_parkedPort->release();
        m_dialog.reset();
    }

    void writeImage(qint64 size)
    {
        // Fills the image with size bytes of one value. The flush makes them visible to the
        // worker, which opens the file by its name.
        ASSERT_EQ(m_image.write(QByteArray(size, '\x5a')), size);
        ASSERT_TRUE(m_image.flush());
    }

    // Opens the dialog with its worker held inside the port's open(), so
    // that the test alone writes the job context.
    void openWithParkedWorker()
    {
        writeImage(3000);
        // Only this set-up gives the job the fake clock, so the time line follows the ticks the
        // test stores.
        m_job.clock = &m_clock;
        auto port = std::make_unique<ParkedPort>();
        m_parkedPort = port.get();
        m_job.port = std::move(port);
        openDialog();
        // Waiting until the worker sits in open() ensures it has taken the job before the test
        // starts writing state.
        ASSERT_TRUE(waitUntil([this] { return m_parkedPort->parked(); }));
    }

    // Hands the job an in-memory target that answers with the given behaviour. The job owns it,
    // and m_target keeps a plain pointer for the test.
    void openWithTarget(FakeTarget::Behaviour behaviour)
    {
        auto target = std::make_unique<FakeTarget>(std::move(behaviour));
        m_target = target.get();
        m_job.port = std::move(target);
        openDialog();
    }

    void openDialog()
    {
        m_dialog = std::make_unique<CUpdateDlg>(m_job);
        m_dialog->open();
    }

    bool waitForClose()
    {
        return waitUntil([this] { return !m_dialog->isVisible(); });
    }

    // These helpers expect a child with that object name to exist in the dialog.
    QString text(const char* name) const { return m_dialog->findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) const { return m_dialog->findChild<QPushButton*>(name); }
    QProgressBar* bar() const { return m_dialog->findChild<QProgressBar*>(progress_ids::ProgressBar); }

    FakeClock m_clock;
    UpdateJobContext m_job;
    QTemporaryFile m_image;
    ParkedPort* m_parkedPort = nullptr;
    FakeTarget* m_target = nullptr;
    PromptRecorder m_prompts;
    // Declared last so it is destroyed first, before the image file, job context and clock it
    // uses.
    std::unique_ptr<CUpdateDlg> m_dialog;
};

TEST_F(UpdateDlgTest, OpensWithItsInitialTextsAndNoCloseBox)
{
    CUpdateDlg dialog(m_job);
    EXPECT_EQ(dialog.windowTitle(), "Program Image Update");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
    const auto label = [&](const char* name) { return dialog.findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(label(progress_ids::StatusLine), "Idle");
    EXPECT_EQ(label(progress_ids::ResultLine), "");
    EXPECT_EQ(label(progress_ids::InstructionLine), "");
    EXPECT_EQ(label(progress_ids::TransferLine), "Transfer Size 0 / 0 Bytes");
    // The initial time line reads "Elapsed", while live figures read "Elapse". A later test tells
    // the two apart by that word.
    EXPECT_EQ(label(progress_ids::TimeLine), "Elapsed  0 sec / Remain  0 sec");
    const auto* progress = dialog.findChild<QProgressBar*>(progress_ids::ProgressBar);
    EXPECT_EQ(progress->value(), 0);
    EXPECT_LT(progress->minimum(), progress->maximum()) << "a 0..0 range is a busy indicator";
    EXPECT_EQ(dialog.findChild<QPushButton*>(progress_ids::TransferButton)->text(), "TRANSFER SOFTWARE");
    auto* cancel = dialog.findChild<QPushButton*>(progress_ids::CancelButton);
    EXPECT_EQ(cancel->text(), "CANCEL");
    // CANCEL is the default button, so Enter presses it rather than TRANSFER SOFTWARE.
    EXPECT_TRUE(cancel->isDefault());
}

TEST_F(UpdateDlgTest, ShowsTheTextsOfEachStepAndKeepsWhatAStepLeavesAlone)
{
    openWithParkedWorker();
    struct Step {
        int32_t state;
        const char* status;
        const char* instruction;
    };
    // A state changes only the lines it sets. Idle after Finished keeps "Update End" and Step 3,
    // and Connecting after the wake-up stream keeps the Step 2 instruction, which it does not
    // touch.
    const Step steps[] = {
        {state::CheckingAddress, "Checking Address File...", ""},
        {state::CheckingImage, "Checking Image File...", ""},
        {state::Connecting, "Connecting to Target...", ""},
        {state::WakeUpStream, kStep1, kStep2},
        {state::WaitingForTarget, kStep3, kStep3},
        {state::Transferring, "Transferring Image Data...", kStep3},
        {state::Updating, "Updating Image Data...", kStep3},
        {state::Finished, "Update End", kStep3},
        {state::Idle, "Update End", kStep3},
        {state::WakeUpStream, kStep1, kStep2},
        {state::Connecting, "Connecting to Target...", kStep2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        // The test stores each state and ticks by hand while the parked worker writes nothing.
        m_job.stateCode.store(step.state);
        m_dialog->onTimer();
        EXPECT_EQ(text(progress_ids::StatusLine), step.status);
        EXPECT_EQ(text(progress_ids::InstructionLine), step.instruction);
    }
    EXPECT_EQ(text(progress_ids::ResultLine), "") << "the job is still running";
}

TEST_F(UpdateDlgTest, LiveFiguresDuringTheTransfer)
{
    openWithParkedWorker();
    struct Case {
        uint32_t imageSize;
        uint32_t bytesSent;
        uint32_t startTick;
        uint32_t now;
        const char* transferLine;
        const char* timeLine;
    };
    // First row: 9000 − 1000 = 8000 ms elapsed, and 8000 × 81920 / 20480 = 32000 ms left. The
    // wrapped row starts 8000 ms before the counter passes zero, so 0 − 0xFFFFE0C0 in 32 bits is
    // also 8000. The last row shows a figure wider than two digits: 123456 ms prints as 123 with
    // no padding.
    const Case cases[] = {
        {102400, 20480, 1000, 9000, "Transfer Size 20480 / 102400 Bytes", "Elapse  8 sec / Remain 32 sec"},
        // The tick counter wraps during the transfer.
        {102400, 20480, 0xFFFFE0C0, 0, "Transfer Size 20480 / 102400 Bytes", "Elapse  8 sec / Remain 32 sec"},
        // Too little sent for a forecast, and nothing at all: no division by zero.
        {102400, 5000, 0, 3000, "Transfer Size 5000 / 102400 Bytes", "Elapse  3 sec / Remain  0 sec"},
        {102400, 0, 0, 500, "Transfer Size 0 / 102400 Bytes", "Elapse  0 sec / Remain  0 sec"},
        {262144, 131072, 0, 123456, "Transfer Size 131072 / 262144 Bytes", "Elapse 123 sec / Remain 123 sec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transferLine);
        // Each row goes through Connecting before Transferring, so the dialog sees a fresh change
        // into the transfer state for every row.
        m_job.stateCode.store(state::Connecting);
        m_dialog->onTimer();
        m_job.imageSize.store(c.imageSize);
        m_job.bytesSent.store(c.bytesSent);
        m_job.transferStartTick.store(c.startTick);
        m_clock.now.store(c.now);
        m_job.stateCode.store(state::Transferring);
        m_dialog->onTimer();
        EXPECT_EQ(text(progress_ids::TransferLine), c.transferLine);
        EXPECT_EQ(text(progress_ids::TimeLine), c.timeLine);
        // The bar's range is the image size and its value is the bytes sent, both in bytes.
        EXPECT_EQ(bar()->maximum(), int(c.imageSize));
        EXPECT_EQ(bar()->value(), int(c.bytesSent));
    }
}

TEST_F(UpdateDlgTest, FinalFiguresWhenTheTransferEnds)
{
    openWithParkedWorker();
    // Halfway at 4000 ms: 4000 × 51200 / 51200 leaves 4000 ms, shown as 4 sec.
    m_job.imageSize.store(102400);
    m_job.bytesSent.store(51200);
    m_job.transferStartTick.store(1000);
    m_clock.now.store(5000);
    m_job.stateCode.store(state::Transferring);
    m_dialog->onTimer();
    EXPECT_EQ(text(progress_ids::TimeLine), "Elapse  4 sec / Remain  4 sec");

    m_job.bytesSent.store(102400);
    // Once the state is Updating, the elapsed time comes from the end tick: 10500 − 1000 = 9500
    // ms, shown as 9 sec, and the clock's later 60000 no longer counts. The second tick checks
    // that the final figures stay put.
    m_job.transferEndTick.store(10500);
    m_clock.now.store(60000);
    m_job.stateCode.store(state::Updating);
    m_dialog->onTimer();
    m_dialog->onTimer();
    EXPECT_EQ(text(progress_ids::StatusLine), "Updating Image Data...");
    EXPECT_EQ(text(progress_ids::TransferLine), "Transfer Size 102400 / 102400 Bytes");
    EXPECT_EQ(text(progress_ids::TimeLine), "Elapse  9 sec / Remain  0 sec");
    EXPECT_EQ(bar()->value(), 102400);
}

TEST_F(UpdateDlgTest, CancelAsksTheJobToStopAndClosesOnlyOnceItHasEnded)
{
    openWithParkedWorker();
    // Cancel only sets the request flag. While the worker is still held in open(), the dialog
    // stays up and is not done.
    button(progress_ids::CancelButton)->click();
    EXPECT_TRUE(m_job.cancelRequested.load());
    m_dialog->onTimer();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(m_dialog->isDone());

    m_parkedPort->release(); // open fails: result 3
    // Once the job has ended, the dialog stays open to show the result, naming the device path for
    // COM1, and the cancel button turns into Close.
    ASSERT_TRUE(waitUntil([this] { return m_dialog->isDone(); }));
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(text(progress_ids::ResultLine), "Serial Port I/O Error (/dev/ttyS0 for COM1)");
    EXPECT_EQ(button(progress_ids::CancelButton)->text(), "Close");

    // Only the Close click after the end hides the dialog, and it reports Rejected.
    button(progress_ids::CancelButton)->click();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
}

TEST_F(UpdateDlgTest, TransferSoftwareAsksForTheTransfer)
{
    openWithParkedWorker();
    EXPECT_FALSE(m_job.transferRequested.load());
    // The button only raises the flag in the context; with the worker parked, nothing else
    // changes.
    button(progress_ids::TransferButton)->click();
    EXPECT_TRUE(m_job.transferRequested.load());
}

TEST_F(UpdateDlgTest, CancelDuringTheWakeUpStreamClosesWithoutAMessage)
{
    writeImage(3000);
    openWithTarget({});
    // The Step 1 status marks the wake-up stream, the phase this test cancels in.
    ASSERT_TRUE(waitUntil([this] { return text(progress_ids::StatusLine) == kStep1; }));
    button(progress_ids::CancelButton)->click();
    // A cancel during the wake-up stream ends the job as Cancelled and closes the dialog at once,
    // with no result line and no prompt.
    ASSERT_TRUE(waitForClose());
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    EXPECT_EQ(m_job.resultCode.load(), result::Cancelled);
    EXPECT_EQ(text(progress_ids::ResultLine), "");
    EXPECT_TRUE(m_prompts.texts.isEmpty());
}

// Whole jobs against the in-memory target, from TRANSFER SOFTWARE to the outcome.
struct RunCase {
    const char* name;
    FakeTarget::Behaviour target;
    // True when the job ends by closing the dialog as Accepted. False when the dialog stays with a
    // Close button and a result line.
    bool closesWithOk;
    const char* resultLine; // shown when the dialog stays
    // Texts of the prompts the worker shows, in order. Notices are the non-modal message boxes
    // left over the dialog.
    QStringList prompts;
    QStringList notices = {};
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpdateDlgRunTest : public UpdateDlgTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(UpdateDlgRunTest, EndsAsTheTargetAnswers)
{
    const RunCase& c = GetParam();
    writeImage(5 * 1024);
    openWithTarget(c.target);
    ASSERT_TRUE(waitUntil([this] { return text(progress_ids::StatusLine) == kStep1; }));
    // TRANSFER SOFTWARE is pressed only once the wake-up stream is showing, as a user would press
    // it.
    button(progress_ids::TransferButton)->click();
    ASSERT_TRUE(waitUntil([this] { return m_dialog->isDone(); }));

    if (c.closesWithOk) {
        EXPECT_FALSE(m_dialog->isVisible());
        EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    } else {
        EXPECT_TRUE(m_dialog->isVisible());
        EXPECT_EQ(button(progress_ids::CancelButton)->text(), "Close");
    }
    EXPECT_EQ(text(progress_ids::ResultLine), c.resultLine);
    EXPECT_EQ(m_prompts.texts, c.prompts);
    // Every prompt must carry the caption Tarnix.
    for (const QString& caption : m_prompts.captions)
        EXPECT_EQ(caption, "Tarnix");
    // Notices stay over the dialog, without holding up the job, until closed.
    QStringList notices;
    for (const QMessageBox* box : m_dialog->findChildren<QMessageBox*>()) {
        notices.append(box->text());
        EXPECT_EQ(box->windowTitle(), "Tarnix");
        EXPECT_FALSE(box->isModal());
    }
    EXPECT_EQ(notices, c.notices);
}

// Three targets: a plain run that succeeds; one whose first answer leads to 128-byte blocks and
// leaves the "128 modem" notice; and one that reports Abort after the transfer, which keeps the
// dialog open with the update failure.
INSTANTIATE_TEST_SUITE_P(Targets, UpdateDlgRunTest,
                         ::testing::Values(RunCase{"Done", {}, true, "", {" Write the flash successfully!!"}},
                                           RunCase{"AsksFor128ByteBlocks",
                                                   {.firstAnswer = 0x15},
                                                   true,
                                                   "",
                                                   {" Write the flash successfully!!"},
                                                   {"128 modem"}},
                                           RunCase{"Abort",
                                                   {.completion = "Abort\n"},
                                                   false,
                                                   "Image Data Update Fail",
                                                   {" could not wait update end !!"}}),
                         testsupport::CaseName());

TEST_F(UpdateDlgTest, RefusedTransferKeepsTheLastLiveFigures)
{
    writeImage(5 * 1024);
    // The target refuses at block 3. By then 3072 bytes, three 1024-byte blocks of the 5120, have
    // been sent.
    openWithTarget({.cancelBlock = 3});
    ASSERT_TRUE(waitUntil([this] { return text(progress_ids::StatusLine) == kStep1; }));
    button(progress_ids::TransferButton)->click();
    ASSERT_TRUE(waitUntil([this] { return m_dialog->isDone(); }));
    EXPECT_EQ(text(progress_ids::ResultLine), "Image File Transfer Fail");
    // The status keeps the transferring text, and the figures stay as they were when the refusal
    // came.
    EXPECT_EQ(text(progress_ids::StatusLine), "Transferring Image Data...");
    EXPECT_EQ(text(progress_ids::TransferLine), "Transfer Size 3072 / 5120 Bytes");
    EXPECT_TRUE(text(progress_ids::TimeLine).startsWith("Elapse ")) << "live figures, not the initial line";
    EXPECT_EQ(bar()->value(), 3072);
}

} // namespace
} // namespace tarnix::gui::test
