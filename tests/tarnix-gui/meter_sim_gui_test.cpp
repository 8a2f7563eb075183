#include "gui_test_support.h"

#include "tarnix/gui/control_ids.h"
#include "tarnix/gui/update_dlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace tarnix::gui::test {
namespace {

namespace ids = tarnix::gui::ids::progress;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(MeterSimGuiTest, UpdatesTheSimulatedMeterOverAPseudoTerminal)
{
    ensureApplication();
    const QString simulator = QStringLiteral(METER_SIM_PROGRAM);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath("meter");
    const QString received = dir.filePath("received.bin");
    const QString imagePath = dir.filePath("firmware.up");

    // Twelve blocks at 115200 baud: the transfer outlasts several ticks.
    QByteArray image(12000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 + 3);
    {
        QFile file(imagePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(image);
    }

    QProcess meter;
    meter.start(simulator, {"--link", link, "--out", received, "--flash-delay", "100"});
    ASSERT_TRUE(meter.waitForStarted(10000)) << simulator.toStdString();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(link); }));

    UpdateJobContext job;
    job.inputs = {imagePath.toStdString(), "bfc10000", link.toStdString()};
    PromptRecorder prompts;
    {
        CUpdateDlg dialog(job);
        dialog.open();
        auto* status = dialog.findChild<QLabel*>(ids::StatusLine);
        ASSERT_TRUE(waitUntil([&] { return status->text() == " Step 1. Power on the ROVOZE RAZODE  "; }));
        dialog.findChild<QPushButton*>(ids::TransferButton)->click();
        ASSERT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.findChild<QLabel*>(ids::TransferLine)->text(),
                  "Transfer Size 12000 / 12000 Bytes");
    }
    meter.terminate();
    meter.waitForFinished(10000);

    EXPECT_EQ(job.resultCode.load(), result::Success);
    EXPECT_EQ(prompts.texts, QStringList{" Write the flash successfully!!"});
    EXPECT_EQ(readFile(received), image + QByteArray(12 * 1024 - 12000, '\x1a'));
}

} // namespace
} // namespace tarnix::gui::test
