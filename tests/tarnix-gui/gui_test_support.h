#pragma once
#include "platform/cancel_signal.h"
#include "platform/clock.h"
#include "platform/qt/message_boxes.h"
#include "tarnix/target_port.h"

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace tarnix::gui::test {

// One application object for the whole test program.
void ensureApplication();

// Runs the event loop until the condition holds; false after the time-out.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 30000);

// Time the test sets; sleeping really sleeps so that waits stay waits.
class FakeClock final : public platform::Clock {
public:
    std::atomic<uint32_t> now{0};
    uint32_t tick() override { return now.load(); }
    bool sleep(uint32_t ms, const platform::CancelSignal& cancel) override
    {
        return cancel.sleepUntil(platform::deadlineAfterMs(ms));
    }
};

// Answers every message box with OK and keeps its text and caption.
class PromptRecorder {
public:
    PromptRecorder();
    ~PromptRecorder();
    QStringList texts;
    QStringList captions;
};

// Answers the message boxes on the screen as a user does, boxes that block
// a thread and boxes that do not alike: every 20 ms, each open box is
// clicked OK once answerNow(box, ms it has been open) says so. The texts are
// kept in the order the boxes appeared.
class ScreenBoxAnswerer {
public:
    using AnswerNow = std::function<bool(QMessageBox& box, qint64 openMs)>;
    explicit ScreenBoxAnswerer(AnswerNow answerNow);
    QStringList texts;

private:
    struct OpenBox {
        QPointer<QMessageBox> box;
        QElapsedTimer open;
    };
    void poll();

    AnswerNow m_answerNow;
    QList<OpenBox> m_boxes;
    QTimer m_timer;
};

// A port whose open() holds the worker until release(), then fails. While
// it is held the job does nothing, so a test may drive the job context.
class ParkedPort final : public TargetPort {
public:
    bool parked() const { return m_parked.load(); }
    void release();

    bool open(const std::string& device) override;
    bool configure() override { return false; }
    bool setTimeouts(uint32_t) override { return false; }
    int write(const uint8_t*, size_t) override { return -1; }
    int read(uint8_t*, size_t) override { return -1; }
    void discardInput() override {}
    bool close() override { return true; }
    bool isOpen() const override { return false; }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_open = false;
    std::atomic<bool> m_parked{false};
};

// A signal finder in memory: answers the first request with firstAnswer
// (none: stays silent), ACKs every block and EOT unless told to CAN, then
// sends the completion text.
class FakeTarget final : public TargetPort {
public:
    struct Behaviour {
        std::optional<uint8_t> firstAnswer = 'C';
        int cancelBlock = 0; // this block (from 1) gets CAN instead of ACK
        std::string completion = "Done\r\n";
    };
    explicit FakeTarget(Behaviour behaviour) : m_behaviour(std::move(behaviour)) {}

    // Read only after the job has ended.
    int blocksReceived() const { return m_blocks; }

    bool open(const std::string& device) override;
    bool configure() override { return true; }
    bool setTimeouts(uint32_t) override { return true; }
    int write(const uint8_t* data, size_t n) override;
    int read(uint8_t* buffer, size_t n) override;
    void discardInput() override { m_answers.clear(); }
    bool close() override;
    bool isOpen() const override { return m_open; }

private:
    Behaviour m_behaviour;
    std::deque<uint8_t> m_answers;
    int m_blocks = 0;
    bool m_open = false;
};

} // namespace tarnix::gui::test
