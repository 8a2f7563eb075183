/*
 * Checks that QtPrompt::ask, called on a worker thread, reaches the MessageBoxes answerer on the
 * GUI thread. The caption, icon and buttons arrive as QMessageBox values, and the worker blocks
 * until the answer comes back. A test answerer takes the place of a real dialog.
 */
#include "platform/qt/message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

using platform::qt::MessageBoxes;

class QtPromptTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps references to argc and argv, so they are static to outlive this
        // function; the qApp check creates the application once per process.
        static int argc = 1;
        static char name[] = "platform_qt_tests";
        static char* argv[] = {name, nullptr};
        if (!qApp)
            new QApplication(argc, argv);
    }
    // Resetting the answerer keeps later tests from calling a lambda that captures this test's
    // locals.
    void TearDown() override { MessageBoxes::setAnswerer({}); }
};

TEST_F(QtPromptTest, WorkerBlocksUntilTheGuiThreadAnswers)
{
    MessageBoxes::setCaption("zelEditor 2.0");
    std::vector<MessageBoxes::Request> seen;
    Qt::HANDLE answeredOn = nullptr;
    MessageBoxes::setAnswerer([&](const MessageBoxes::Request& r) {
        seen.push_back(r);
        answeredOn = QThread::currentThreadId();
        return QMessageBox::No;
    });

    platform::qt::QtPrompt prompt;
    std::atomic<bool> done = false;
    platform::PromptAnswer answer = platform::PromptAnswer::Ok;
    std::thread worker([&] {
        answer = prompt.ask("Can not open COM3 !", platform::PromptIcon::Critical, platform::PromptButtons::YesNo);
        done = true;
    });
    // The worker waits on the GUI thread, so this thread must keep processing events or the two
    // deadlock.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Can not open COM3 !");
    EXPECT_EQ(seen[0].caption, "zelEditor 2.0");
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(answeredOn, QThread::currentThreadId());
    EXPECT_EQ(answer, platform::PromptAnswer::No);
}

} // namespace
