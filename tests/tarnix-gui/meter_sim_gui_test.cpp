#include "child_process.h"
#include "gui_test_support.h"

#include "tarnix/gui/control_ids.h"
#include "tarnix/gui/tarnix_dlg.h"
#include "tarnix/gui/update_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tarnix::gui::test {
namespace {

namespace ids = tarnix::gui::ids;

constexpr char kFlashWritten[] = " Write the flash successfully!!";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString label(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(name)->text();
}

// The updater against meter-sim on a pseudo-terminal.
class MeterSimGuiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    void TearDown() override
    {
        m_meter.terminate();
        m_meter.waitForFinished(10000);
    }

    void startMeter(QStringList args)
    {
        args << "--link" << link() << "--out" << received();
        const std::string program = testsupport::buildProgram("tools/meter-sim/meter-sim");
        m_meter.start(QString::fromStdString(program), args);
        ASSERT_TRUE(m_meter.waitForStarted(10000)) << program;
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(link()); }));
    }

    // An image of `size` bytes in the test's folder.
    QByteArray writeImage(int size)
    {
        QByteArray image(size, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 7 + 3);
        QFile file(imagePath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(image);
        return image;
    }

    // What the meter wrote: the image and the fill of its last block.
    static QByteArray padded(const QByteArray& image, int blockSize)
    {
        const qsizetype fill = (blockSize - image.size() % blockSize) % blockSize;
        return image + QByteArray(fill, '\x1a');
    }

    // START in the main window with the image and the meter's port typed in;
    // TRANSFER SOFTWARE when the window asks for it. `watch` sees the
    // progress dialog at every tick; a dialog whose job has ended with a
    // failure is closed, and a job still running at the deadline cancelled.
    void runThroughMainWindow(int deadlineMs, const std::function<void(CUpdateDlg&)>& watch)
    {
        CTarnixDlg main(m_job);
        main.show();
        main.findChild<QLineEdit*>(ids::main::FileEdit)->setText(imagePath());
        main.findChild<QComboBox*>(ids::main::PortList)->setEditText(link());
        QElapsedTimer elapsed;
        elapsed.start();
        bool transferPressed = false;
        bool cancelled = false;
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* progress = main.findChild<CUpdateDlg*>();
            if (!progress || !progress->isVisible())
                return;
            const auto button = [&](const char* name) { return progress->findChild<QPushButton*>(name); };
            if (!transferPressed &&
                label(*progress, ids::progress::InstructionLine) == "Step 2.Press the TRANSFER SOFTWARE button on PC") {
                transferPressed = true;
                button(ids::progress::TransferButton)->click();
            }
            watch(*progress);
            if (progress->isDone()) {
                button(ids::progress::CancelButton)->click();
            } else if (!cancelled && elapsed.elapsed() > deadlineMs) {
                ADD_FAILURE() << "the job is still running after " << deadlineMs << " ms";
                cancelled = true;
                button(ids::progress::CancelButton)->click();
            }
        });
        driver.start();
        main.findChild<QPushButton*>(ids::main::StartButton)->click();
    }

    QString link() const { return m_dir.filePath("meter"); }
    QString received() const { return m_dir.filePath("received.bin"); }
    QString imagePath() const { return m_dir.filePath("firmware.up"); }

    QTemporaryDir m_dir;
    QProcess m_meter;
    UpdateJobContext m_job;
};

TEST_F(MeterSimGuiTest, UpdatesTheSimulatedMeterOverAPseudoTerminal)
{
    startMeter({"--flash-delay", "100"});
    // Twelve blocks at 115200 baud: the transfer outlasts several ticks.
    const QByteArray image = writeImage(12000);
    m_job.inputs = {imagePath().toStdString(), "bfc10000", link().toStdString()};
    PromptRecorder prompts;
    {
        CUpdateDlg dialog(m_job);
        dialog.open();
        ASSERT_TRUE(waitUntil(
            [&] { return label(dialog, ids::progress::StatusLine) == " Step 1. Power on the signal finder  "; }));
        dialog.findChild<QPushButton*>(ids::progress::TransferButton)->click();
        ASSERT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(label(dialog, ids::progress::TransferLine), "Transfer Size 12000 / 12000 Bytes");
    }
    EXPECT_EQ(m_job.resultCode.load(), result::Success);
    EXPECT_EQ(prompts.texts, QStringList{kFlashWritten});
    EXPECT_EQ(readFile(received()), padded(image, 1024));
}

// A user reads "128 modem" for three seconds before pressing OK; the meter is
// answered all the while, and the window shows how far the transfer has come.
TEST_F(MeterSimGuiTest, ChecksumFormWithTheBoxAnsweredLateWritesTheExactImage)
{
    startMeter({"--form", "checksum", "--flash-delay", "100"});
    // About six seconds of 128-byte blocks at 115200 baud.
    const QByteArray image = writeImage(60000);
    QString statusAtAnswer;
    QString transferAtAnswer;
    int barAtAnswer = 0;
    ScreenBoxAnswerer boxes([&](QMessageBox& box, qint64 openMs) {
        if (box.text() != "128 modem")
            return true;
        if (openMs < 3000)
            return false;
        if (auto* progress = box.parentWidget() ? qobject_cast<CUpdateDlg*>(box.parentWidget()) : nullptr) {
            statusAtAnswer = label(*progress, ids::progress::StatusLine);
            transferAtAnswer = label(*progress, ids::progress::TransferLine);
            barAtAnswer = progress->findChild<QProgressBar*>(ids::progress::ProgressBar)->value();
        }
        return true;
    });
    runThroughMainWindow(60000, [](CUpdateDlg&) {});

    EXPECT_EQ(m_job.resultCode.load(), result::Success);
    EXPECT_EQ(boxes.texts, (QStringList{"128 modem", kFlashWritten}));
    EXPECT_EQ(readFile(received()), padded(image, 128));
    EXPECT_EQ(statusAtAnswer, "Transferring Image Data...");
    const QRegularExpressionMatch sent =
        QRegularExpression(QStringLiteral("^Transfer Size (\\d+) / 60000 Bytes$")).match(transferAtAnswer);
    ASSERT_TRUE(sent.hasMatch()) << transferAtAnswer.toStdString();
    EXPECT_GT(sent.captured(1).toInt(), 0);
    EXPECT_GT(barAtAnswer, 0);
}

// A meter that stops answering mid-transfer: the dialog tells how long it
// has been silent and what to do, and CANCEL still ends the job.
TEST_F(MeterSimGuiTest, SilentMeterIsShownWithWhatTheUserCanDo)
{
    startMeter({"--baud", "0", "--silent-after", "2"});
    writeImage(12000);
    QString shown;
    runThroughMainWindow(8000, [&](CUpdateDlg& progress) {
        const QString silence = label(progress, ids::progress::SilenceLine);
        if (shown.isEmpty() && silence.startsWith("The signal finder has been silent for 4 s.")) {
            shown = silence;
            progress.findChild<QPushButton*>(ids::progress::CancelButton)->click();
        }
    });
    EXPECT_EQ(shown, "The signal finder has been silent for 4 s. Check the cable and that the signal finder is on: "
                     "the transfer goes on when it answers. CANCEL stops it.");
    EXPECT_EQ(m_job.resultCode.load(), result::Cancelled);
}

// A meter that writes its flash and then says nothing: the wait ends with
// the failure once it has been quiet for the job's time-out.
TEST_F(MeterSimGuiTest, ChecksumFormWithAQuietMeterEndsWithTheFailure)
{
    startMeter({"--form", "checksum", "--baud", "0", "--flash-delay", "0", "--report", "none"});
    const QByteArray image = writeImage(3000);
    m_job.completionQuietMs = 2000;
    ScreenBoxAnswerer boxes([](QMessageBox&, qint64) { return true; });
    QElapsedTimer updating;
    qint64 waited = -1;
    QString resultLine;
    runThroughMainWindow(20000, [&](CUpdateDlg& progress) {
        if (!updating.isValid() && label(progress, ids::progress::StatusLine) == "Updating Image Data...")
            updating.start();
        if (progress.isDone() && waited < 0) {
            waited = updating.isValid() ? updating.elapsed() : -1;
            resultLine = label(progress, ids::progress::ResultLine);
        }
    });

    EXPECT_EQ(m_job.resultCode.load(), result::UpdateFail);
    EXPECT_EQ(resultLine, "Image Data Update Fail (the signal finder said nothing for 2 s)");
    EXPECT_EQ(boxes.texts, (QStringList{"128 modem", " could not wait update end !!"}));
    EXPECT_EQ(readFile(received()), padded(image, 128));
    EXPECT_GE(waited, 1500) << "the quiet time is waited out";
    EXPECT_LT(waited, 10000);
}

} // namespace
} // namespace tarnix::gui::test
