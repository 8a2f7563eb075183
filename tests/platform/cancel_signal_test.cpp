/*
 * Tests how a CancelSignal watched by a SerialPort ends that port's blocking calls. The port opens
 * the slave side of a pseudo-terminal, and the master side plays the box. endsBeforeDeadline
 * raises the signal from a second thread 30 ms into a wait and reports whether the wait returned
 * before its 5-second deadline. A raised signal stays raised until clear(), so tests clear it
 * between waits. It stops waits, but buffered bytes and writes that can complete still go through.
 */
#include "platform/cancel_signal.h"
#include "platform/pseudo_terminal.h"
#include "platform/serial_port.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

using platform::Deadline;
using platform::ReadStatus;
using platform::WaitStatus;

// Far enough that a wait which missed the cancel is told from one that saw it.
constexpr uint32_t kLongWaitMs = 5000;

class CancelOverPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pty.create()) << m_pty.errorText();
        ASSERT_TRUE(m_port.open(m_pty.slavePath())) << m_port.errorText();
        m_port.watchCancel(&m_cancel);
    }

    // Runs the wait while another thread presses Cancel; true when the wait
    // ended before its deadline.
    bool endsBeforeDeadline(const std::function<void(Deadline)>& wait)
    {
        const Deadline deadline = platform::deadlineAfterMs(kLongWaitMs);
        // The 30 ms sleep lets the wait begin before the raise.
        std::thread user([this] {
            platform::sleepMs(30);
            m_cancel.raise();
        });
        wait(deadline);
        const bool early = std::chrono::steady_clock::now() < deadline;
        user.join();
        return early;
    }

    void boxSends(const char* text) { ASSERT_GT(::write(m_pty.masterFd(), text, strlen(text)), 0); }

    platform::PseudoTerminal m_pty;
    platform::SerialPort m_port;
    platform::CancelSignal m_cancel;
};

TEST_F(CancelOverPty, EndsEveryKindOfWait)
{
    ReadStatus read = ReadStatus::Byte;
    EXPECT_TRUE(endsBeforeDeadline([&](Deadline d) { read = m_port.readByte(d).status; }));
    EXPECT_EQ(read, ReadStatus::Cancelled);

    m_cancel.clear();
    // "ab" is already waiting when the read starts, so the cancelled read still returns those 2
    // bytes.
    boxSends("ab");
    uint8_t buffer[8];
    int count = -1;
    EXPECT_TRUE(
        endsBeforeDeadline([&](Deadline) { count = m_port.read(buffer, sizeof buffer, kLongWaitMs, kLongWaitMs); }));
    EXPECT_EQ(count, 2);

    m_cancel.clear();
    WaitStatus quiet = WaitStatus::Done;
    // Nothing arrives, so the discard would wait out its quiet time; the cancel ends it with
    // Cancelled instead.
    EXPECT_TRUE(endsBeforeDeadline([&](Deadline d) { quiet = m_port.discardInput(kLongWaitMs * 1000, d); }));
    EXPECT_EQ(quiet, WaitStatus::Cancelled);

    m_cancel.clear();
    bool slept = true;
    EXPECT_TRUE(endsBeforeDeadline([&](Deadline d) { slept = m_cancel.sleepUntil(d); }));
    EXPECT_FALSE(slept);
}

TEST_F(CancelOverPty, EndsAWriteThatTheFarEndDoesNotRead)
{
    // 1 MiB that no one reads from the master fills the pseudo-terminal's buffer. The write blocks
    // until the cancel, having written only part of the block.
    std::vector<uint8_t> block(1 << 20, 'x');
    int written = -1;
    EXPECT_TRUE(endsBeforeDeadline([&](Deadline) { written = m_port.write(block.data(), block.size(), kLongWaitMs); }));
    EXPECT_GT(written, 0);
    EXPECT_LT(written, static_cast<int>(block.size()));
}

TEST_F(CancelOverPty, StaysRaisedUntilClearedAndStillLetsBufferedBytesAndWritesThrough)
{
    m_cancel.raise();
    // Raising twice is the same as once; the single clear() below resets it.
    m_cancel.raise();
    EXPECT_TRUE(m_cancel.raised());
    EXPECT_EQ(m_port.readByte(platform::deadlineAfterMs(kLongWaitMs)).status, ReadStatus::Cancelled);

    // The goodbye a protocol sends after a Cancel, and a byte already there.
    boxSends("z");
    platform::sleepMs(20);
    // Even while raised, 'Q' still reaches the master, as a goodbye must after a Cancel. readByte
    // still hands over the buffered 'z'.
    EXPECT_TRUE(m_port.write('Q'));
    const auto r = m_port.readByte(platform::deadlineAfterMs(kLongWaitMs));
    ASSERT_EQ(r.status, ReadStatus::Byte);
    EXPECT_EQ(r.byte, 'z');
    char seen = 0;
    EXPECT_EQ(::read(m_pty.masterFd(), &seen, 1), 1);
    EXPECT_EQ(seen, 'Q');

    m_cancel.clear();
    EXPECT_FALSE(m_cancel.raised());
    // Once cleared, the overload taking a plain number times out normally.
    EXPECT_EQ(m_port.readByte(20).status, ReadStatus::Timeout);
}

TEST_F(CancelOverPty, QuietLineEndsTheDiscardAndABusyOneRunsToTheDeadline)
{
    boxSends("left over");
    platform::sleepMs(20);
    // The leftover bytes are discarded and the line then stays quiet, giving Done, so the next
    // read finds nothing.
    EXPECT_EQ(m_port.discardInput(500, platform::deadlineAfterMs(kLongWaitMs)), WaitStatus::Done);
    EXPECT_EQ(m_port.readByte(20).status, ReadStatus::Timeout);

    std::atomic<bool> talking{true};
    std::thread box([&] {
        while (talking) {
            boxSends("n");
            platform::sleepMs(1);
        }
    });
    // A byte every millisecond never leaves the line quiet for the asked time, so the discard runs
    // into the 100 ms deadline.
    EXPECT_EQ(m_port.discardInput(50'000, platform::deadlineAfterMs(100)), WaitStatus::Timeout);
    talking = false;
    box.join();
}

TEST_F(CancelOverPty, DrainReturnsOnceThePseudoTerminalHasTheBytes)
{
    // A pseudo-terminal queues nothing on the way out, even to a reader that
    // never reads; a real UART's queue is slept out.
    ASSERT_TRUE(m_port.write('a'));
    EXPECT_EQ(m_port.drainOutput(platform::deadlineAfterMs(kLongWaitMs)), WaitStatus::Done);
}

} // namespace
