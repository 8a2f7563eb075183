/*
 * Exercises platform::SerialPort against a pseudo-terminal whose master end plays the far device.
 * It covers bytes both ways, timeouts of single, block and available reads, purging, and exclusive
 * opening. It also covers errors for a missing or vanished device. The fixture opens the slave
 * side in SetUp, so each fixture test starts with a fresh open port.
 */
#include "platform/serial_port.h"
#include "platform/clock.h"
#include "platform/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using platform::ReadStatus;

class SerialPortOverPty : public ::testing::Test {
protected:
    // An ASSERT failing in SetUp stops the test before its body runs, so no body uses an unopened
    // port.
    void SetUp() override
    {
        ASSERT_TRUE(m_pty.create()) << m_pty.errorText();
        ASSERT_TRUE(m_port.open(m_pty.slavePath())) << m_port.errorText();
    }

    platform::PseudoTerminal m_pty;
    platform::SerialPort m_port;
};

TEST_F(SerialPortOverPty, BytesPassBothWaysUnchanged)
{
    // The bytes include control characters and 0xFF that a terminal line discipline could
    // translate or act on; both directions must pass them untouched.
    const uint8_t out[] = {0x00, 0x0D, 0x0A, 0x11, 0x13, 0x1B, 0xFF, 'W'};
    ASSERT_EQ(m_port.write(out, sizeof out), static_cast<int>(sizeof out));
    uint8_t seen[sizeof out] = {};
    size_t got = 0;
    // The master may hand the bytes back in pieces, so it reads until all have come.
    while (got < sizeof out) {
        const ssize_t n = ::read(m_pty.masterFd(), seen + got, sizeof out - got);
        ASSERT_GT(n, 0);
        got += static_cast<size_t>(n);
    }
    EXPECT_EQ(0, memcmp(out, seen, sizeof out));

    ASSERT_EQ(::write(m_pty.masterFd(), out, sizeof out), static_cast<ssize_t>(sizeof out));
    for (uint8_t expected : out) {
        // Each readByte waits up to 1000 ms for the next byte.
        const auto r = m_port.readByte(1000);
        ASSERT_EQ(r.status, ReadStatus::Byte);
        EXPECT_EQ(r.byte, expected);
    }
}

TEST_F(SerialPortOverPty, ZeroWaitReadReturnsAtOnceAndWaitsAreBounded)
{
    // A wait of 0 polls and returns Timeout at once when nothing is pending. A 50 ms wait must
    // last at least 45 ms and well under a second.
    EXPECT_EQ(m_port.readByte(0).status, ReadStatus::Timeout);
    const uint32_t start = platform::tickCount();
    EXPECT_EQ(m_port.readByte(50).status, ReadStatus::Timeout);
    // Unsigned subtraction keeps the elapsed count right even if the tick counter wraps between
    // the two reads.
    const uint32_t elapsed = platform::tickCount() - start;
    EXPECT_GE(elapsed, 45u);
    EXPECT_LT(elapsed, 1000u);
}

TEST_F(SerialPortOverPty, BlockReadStopsAtTotalAndIntervalTimeouts)
{
    uint8_t buffer[8];
    // Both reads end on a timeout rather than a full buffer: the first with nothing, the second
    // with the two bytes written.
    EXPECT_EQ(m_port.read(buffer, sizeof buffer, 10, 30), 0);
    ASSERT_EQ(::write(m_pty.masterFd(), "ab", 2), 2);
    EXPECT_EQ(m_port.read(buffer, sizeof buffer, 10, 1000), 2);
    EXPECT_EQ(buffer[0], 'a');
    EXPECT_EQ(buffer[1], 'b');
}

TEST_F(SerialPortOverPty, ReadAvailableTakesWhatHasArrivedAtOnceUpToTheBuffer)
{
    uint8_t buffer[4];
    // got starts at 99 so the check proves a timed-out readAvailable sets it to 0.
    size_t got = 99;
    EXPECT_EQ(m_port.readAvailable(buffer, sizeof buffer, got, platform::deadlineAfterMs(20)), ReadStatus::Timeout);
    EXPECT_EQ(got, 0u);
    ASSERT_EQ(::write(m_pty.masterFd(), "abcdef", 6), 6);
    // With six bytes waiting and a four-byte buffer, it takes four and leaves two. The next call,
    // given a default Deadline, still returns the two already there.
    ASSERT_EQ(m_port.readAvailable(buffer, sizeof buffer, got, platform::deadlineAfterMs(1000)), ReadStatus::Byte);
    EXPECT_EQ(std::string(buffer, buffer + got), "abcd");
    ASSERT_EQ(m_port.readAvailable(buffer, sizeof buffer, got, platform::Deadline{}), ReadStatus::Byte);
    EXPECT_EQ(std::string(buffer, buffer + got), "ef");
}

TEST_F(SerialPortOverPty, PurgeDropsPendingInput)
{
    ASSERT_EQ(::write(m_pty.masterFd(), "xyz", 3), 3);
    // The pause gives the written bytes time to reach the slave's input, so the purge has
    // something to drop.
    platform::sleepMs(20);
    EXPECT_TRUE(m_port.purge(true, true));
    EXPECT_EQ(m_port.readByte(20).status, ReadStatus::Timeout);
}

TEST_F(SerialPortOverPty, SecondOpenOfABusyPortFails)
{
    platform::SerialPort second;
    // The fixture's port already holds the slave, so a second open is refused and leaves a reason
    // in errorText.
    EXPECT_FALSE(second.open(m_pty.slavePath()));
    EXPECT_FALSE(second.errorText().empty());
}

TEST(SerialPort, ClosingLeavesNoExclusiveModeBehindForTheNextUser)
{
    platform::PseudoTerminal pty;
    ASSERT_TRUE(pty.create());
    platform::SerialPort port;
    ASSERT_TRUE(port.open(pty.slavePath()));
    int exclusive = 0;
    // TIOCGEXCL reports whether the terminal is in exclusive mode; open must have set it.
    ASSERT_EQ(::ioctl(port.fd(), TIOCGEXCL, &exclusive), 0);
    EXPECT_NE(exclusive, 0);
    port.close();
    // The simulator keeps its own slave descriptor, so the terminal lives on.
    const int fd = ::open(pty.slavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ioctl(fd, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    ::close(fd);
}

TEST(SerialPort, MissingDeviceFailsToOpen)
{
    platform::SerialPort port;
    EXPECT_FALSE(port.open("/dev/does-not-exist-zel"));
    EXPECT_FALSE(port.isOpen());
    // readByte on a port that never opened reports Error, not Timeout.
    EXPECT_EQ(port.readByte(0).status, ReadStatus::Error);
}

TEST(SerialPort, VanishedDeviceReportsErrorInsteadOfSilence)
{
    auto pty = std::make_unique<platform::PseudoTerminal>();
    ASSERT_TRUE(pty->create());
    platform::SerialPort port;
    ASSERT_TRUE(port.open(pty->slavePath()));
    pty.reset(); // the far side goes away, like an unplugged adapter
    // Reading after the far side is gone must give Error, not Timeout.
    EXPECT_EQ(port.readByte(200).status, ReadStatus::Error);
}

} // namespace
