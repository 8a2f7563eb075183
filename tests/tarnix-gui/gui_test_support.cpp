/*
 * Holds the shared helpers of the GUI tests: one application object, a wait that keeps handling
 * events, two ways of answering message boxes, and two TargetPort fakes. PromptRecorder swaps in a
 * message-box answerer for as long as it lives, while ScreenBoxAnswerer polls the real top-level
 * boxes from a timer. ParkedPort holds the worker thread inside open() until release(). FakeTarget
 * queues its reply bytes in write() and hands them out in read(), so its answers follow what the
 * job sends.
 */
#include "gui_test_support.h"

#include "tarnix/gui/tarnix_app.h"
#include "tarnix/xmodem.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

namespace tarnix::gui::test {

void ensureApplication()
{
    // These are static because the application object keeps using argc and argv for its whole
    // life.
    static int argc = 1;
    static char name[] = "tarnix_gui_tests";
    static char* argv[] = {name, nullptr};
    if (!qApp)
        new CTarnixApp(argc, argv);
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

PromptRecorder::PromptRecorder()
{
    platform::qt::MessageBoxes::setAnswerer([this](const platform::qt::MessageBoxes::Request& r) {
        texts.append(r.text);
        captions.append(r.caption);
        return QMessageBox::Ok;
    });
}

PromptRecorder::~PromptRecorder()
{
    platform::qt::MessageBoxes::setAnswerer({});
}

ScreenBoxAnswerer::ScreenBoxAnswerer(AnswerNow answerNow) : m_answerNow(std::move(answerNow))
{
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

void ScreenBoxAnswerer::poll()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        const bool known =
            std::any_of(m_boxes.begin(), m_boxes.end(), [box](const OpenBox& b) { return b.box == box; });
        // A box already in m_boxes is skipped, so each text is kept once, in the order the boxes
        // were found.
        if (!box || !box->isVisible() || known)
            continue;
        OpenBox seen{box, {}};
        seen.open.start();
        m_boxes.append(seen);
        texts.append(box->text());
    }
    for (OpenBox& b : m_boxes) {
        // QPointer turns null when a box is deleted, so destroyed boxes are passed over.
        if (b.box && b.box->isVisible() && m_answerNow(*b.box, b.open.elapsed()))
            b.box->button(QMessageBox::Ok)->click();
    }
}

void ParkedPort::release()
{
    std::lock_guard lock(m_mutex);
    m_open = true;
    m_released.notify_all();
}

bool ParkedPort::open(const std::string&)
{
    std::unique_lock lock(m_mutex);
    m_parked.store(true);
    // The predicate lets the wait end only after release(), even if release() ran first or the
    // wakeup is spurious.
    m_released.wait(lock, [this] { return m_open; });
    return false;
}

bool FakeTarget::open(const std::string&)
{
    m_open = true;
    m_answers.clear();
    // The job reads nothing before the user asks for the transfer.
    if (m_behaviour.firstAnswer)
        m_answers.push_back(*m_behaviour.firstAnswer);
    return true;
}

int FakeTarget::write(const uint8_t* data, size_t n)
{
    if (n > 0 && (data[0] == ctl::STX || data[0] == ctl::SOH)) {
        ++m_blocks;
        // Blocks count from 1, so the default cancelBlock 0 never matches. With cancelBlock 2, the
        // second block gets CAN.
        m_answers.push_back(m_blocks == m_behaviour.cancelBlock ? ctl::CAN : ctl::ACK);
    } else if (n == 1 && data[0] == ctl::EOT) {
        m_answers.push_back(ctl::ACK);
        m_answers.insert(m_answers.end(), m_behaviour.completion.begin(), m_behaviour.completion.end());
    }
    return static_cast<int>(n);
}

int FakeTarget::read(uint8_t* buffer, size_t n)
{
    if (m_answers.empty()) {
        // With nothing queued, the read waits 5 ms and returns 0, so a job that polls does not
        // spin.
        platform::sleepMs(5);
        return 0;
    }
    size_t count = 0;
    for (; count < n && !m_answers.empty(); ++count) {
        buffer[count] = m_answers.front();
        m_answers.pop_front();
    }
    return static_cast<int>(count);
}

bool FakeTarget::close()
{
    m_open = false;
    return true;
}

} // namespace tarnix::gui::test
