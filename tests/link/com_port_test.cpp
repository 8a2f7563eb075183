/*
 * Tests the serial link layer: how port texts name devices, how failed opens are told to the user,
 * and how reads and waits over a pseudo-terminal tell data, time-out, abort and a lost line apart.
 * An abort requested on another thread must end blocked reads, writes, every wait of a transfer
 * and pauses. COM_Finish must send its notices in a fixed order and close the port. ComWaits adds
 * a step clock and collects traced stray bytes.
 */
#include "link/stb_packet.h"
#include "link_fixture.h"

#include "platform/trace.h"

#include <cerrno>
#include <fstream>
#include <functional>
#include <thread>

namespace {

// A bare number or COMn names /dev/ttyS(n-1), so "12" is ttyS11. A portMap entry overrides its
// number, as 3 does here, and a path passes through unchanged.
TEST(ComOpen, PortTextsNameTheirDevice)
{
    ComState com;
    com.portMap = {{3, "/dev/ttyUSB0"}};
    const struct {
        const char* text;
        const char* device;
    } cases[] = {
        {"1", "/dev/ttyS0"},        {"9", "/dev/ttyS8"},   {"12", "/dev/ttyS11"}, // not COM1: the whole number counts
        {"COM256", "/dev/ttyS255"}, {"3", "/dev/ttyUSB0"}, {"/dev/pts/7", "/dev/pts/7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(COM_DeviceName(com, c.text), c.device) << c.text;
}

// There are four causes: no such path, COM0 (outside 1 to 256), a plain file, and a
// pseudo-terminal slave already open in holder. Each gives one "Can not open <device> !" prompt
// with a Critical icon and one beep, keeps the reason in openFailure and leaves the port closed.
TEST(ComOpen, UnopenablePortTellsTheUserWhyWithStopIconAndBeep)
{
    const std::string file = ::testing::TempDir() + "zel-not-a-port";
    std::ofstream(file) << "plain file";
    platform::PseudoTerminal held;
    ASSERT_TRUE(held.create());
    platform::SerialPort holder;
    ASSERT_TRUE(holder.open(held.slavePath()));

    const struct {
        std::string port;
        std::string device;
        std::string reason;
    } cases[] = {
        {"/dev/no-such-zel-port", "/dev/no-such-zel-port", "No such device."},
        {"COM0", "COM0", "Not a port: use COM1 to COM256 or a device path."},
        {file, file, "Not a serial device."},
        {held.slavePath(), held.slavePath(), "The port is busy: another program holds it."},
    };
    for (const auto& c : cases) {
        ComState com;
        RecordingPrompt prompt;
        com.prompt = &prompt;
        EXPECT_EQ(COM_Open(com, c.port), -1) << c.port;
        ASSERT_EQ(prompt.texts.size(), 1u) << c.port;
        EXPECT_EQ(prompt.texts[0], "Can not open " + c.device + " !\n" + c.reason);
        EXPECT_EQ(com.openFailure.english(), c.reason);
        EXPECT_EQ(prompt.icons[0], platform::PromptIcon::Critical);
        EXPECT_EQ(prompt.beeps, 1);
        EXPECT_FALSE(com.port.isOpen());
    }
}

// The reason builder is called directly with EACCES, because an open run as root would not be
// denied.
TEST(ComOpen, PermissionDeniedSaysWhichGroupToJoin)
{
    // Tests may run as root, whom no permission stops: the reason itself.
    EXPECT_EQ(COM_OpenFailureReason("/dev/no-such-zel-port", EACCES).english(),
              "Permission denied: add your user to the group dialout and log in again.");
}

class ComWaits : public LinkOverPty {
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        m_com.clock = &m_clock;
        // The trace sink is reset in TearDown, so later tests do not write into a destroyed
        // fixture's string.
        platform::setTraceSink([this](std::string_view t) { m_trace += t; });
    }
    void TearDown() override
    {
        platform::setTraceSink({});
        LinkOverPty::TearDown();
    }

    StepClock m_clock;
    std::string m_trace;
};

// WaitForByte returns 1 on time-out, 0 when the awaited byte arrives and -1 on abort. Any other
// byte is written to the trace as it is.
TEST_F(ComWaits, WaitForByteTimesOutOnSilenceAndTracesStrangers)
{
    EXPECT_EQ(COM_WaitForByte(m_com, 'C', 20), 1);
    EXPECT_EQ(m_trace, "");

    boxSends({'x', 'y'});
    EXPECT_EQ(COM_WaitForByte(m_com, 'C', 40), 1);
    EXPECT_EQ(m_trace, "xy");

    boxSends({'x', 'C'});
    EXPECT_EQ(COM_WaitForByte(m_com, 'C', 40), 0);
}

// A received 0xFF is plain data while transferRunning is set. Once it is cleared, the read and
// each wait return their abort result.
TEST_F(ComWaits, ReadByteTellsAReceived0xFFFromAnAbortOnlyByTheFlag)
{
    boxSends({0xFF});
    EXPECT_EQ(COM_ReadByte(m_com), 0xFF);
    EXPECT_TRUE(COM_Running(m_com));

    m_com.transferRunning = 0;
    EXPECT_EQ(COM_ReadByte(m_com), kComAborted);
    EXPECT_EQ(COM_WaitForByte(m_com, 'C', 20), -1);
    EXPECT_EQ(COM_WaitForFlag(m_com), kComAborted);
    EXPECT_EQ(COM_DrainInput(m_com), -1);
}

// 'x' and 0x00 are skipped and each is traced as '*'. With nothing left to read, the next wait
// times out.
TEST_F(ComWaits, WaitForFlagSkipsOtherBytesAndTimesOut)
{
    boxSends({'x', 0x00, 'p'});
    EXPECT_EQ(COM_WaitForFlag(m_com), 'p');
    EXPECT_EQ(m_trace, "**");
    EXPECT_EQ(COM_WaitForFlag(m_com), kComTimeout);
}

// The abort comes 30 ms into a read that would otherwise block. A user abort leaves lineFailed
// false.
TEST_F(ComWaits, AbortFromAnotherThreadEndsABlockedRead)
{
    std::thread cancel([this] {
        platform::sleepMs(30);
        COM_RequestAbort(m_com);
    });
    EXPECT_EQ(COM_ReadByte(m_com), kComAborted);
    cancel.join();
    EXPECT_FALSE(m_com.lineFailed);
}

// The pause lets all three bytes arrive before the drain, so nothing is left for the flag wait.
TEST_F(ComWaits, DrainDiscardsWhatIsBuffered)
{
    boxSends({'a', 'b', 'c'});
    platform::sleepMs(20);
    EXPECT_EQ(COM_DrainInput(m_com), 0);
    EXPECT_EQ(COM_WaitForFlag(m_com), kComTimeout);
}

// Closing the master makes the read fail as a lost line. COM_FinishAborted then prompts once, and
// the same text is the second notice text.
TEST_F(ComWaits, VanishedDeviceEndsTheWaitAsALostLine)
{
    ::close(m_pty.releaseMaster());
    EXPECT_EQ(COM_ReadByte(m_com), kComAborted);
    EXPECT_TRUE(m_com.lineFailed);
    EXPECT_FALSE(COM_Running(m_com));

    COM_FinishAborted(m_com);
    ASSERT_EQ(m_prompt.texts.size(), 1u);
    EXPECT_EQ(m_prompt.texts[0], "Lost the connection on " + m_pty.slavePath() + " !");
    ASSERT_GE(m_noticeTexts.size(), 2u);
    EXPECT_EQ(m_noticeTexts[1], m_prompt.texts[0]);
}

TEST_F(LinkOverPty, CancelEndsAWriteThatNobodyTakes)
{
    // One MiB that no one reads fills the line, so the write blocks until the abort makes it
    // return -1.
    const std::vector<uint8_t> flood(1 << 20, 'W');
    int result = 0;
    std::thread writer([&] { result = COM_Write(m_com, flood.data(), flood.size()); });
    platform::sleepMs(100);
    COM_RequestAbort(m_com);
    writer.join();
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(m_com.lineFailed);
}

// Each wait of a transfer, and its pauses, with the box silent and Cancel
// pressed meanwhile on another thread: the wait ends with its abort result,
// long before any time-out of its own. (The drain lasts a few bytes' line
// time at most.)
TEST_F(LinkOverPty, CancelEndsEveryWaitOfATransfer)
{
    uint8_t packet[kMaxPacketSize];
    const uint8_t record[kSatWireSize] = {};
    // boxSent primes the stage at which the wait blocks. 's' alone leaves the length to wait for,
    // and 's',40,1,2 gives a length of 40 with only two payload bytes.
    const struct {
        const char* wait;
        std::vector<uint8_t> boxSent;
        std::function<bool()> aborted;
    } cases[] = {
        {"answer to the call", {}, [this] { return COM_WaitForByte(m_com, STB_CONNECTED, 60000) == -1; }},
        {"packet flag", {}, [this] { return COM_WaitForFlag(m_com) == kComAborted; }},
        {"length", {'s'}, [&] { return STB_ReceivePacket(m_com, packet) == STB_PACKET_ABORTED; }},
        {"payload", {'s', 40, 1, 2}, [&] { return STB_ReceivePacket(m_com, packet) == STB_PACKET_ABORTED; }},
        {"any byte", {}, [this] { return COM_ReadByte(m_com) == kComAborted && !COM_Running(m_com); }},
        {"answer to a packet", {}, [&] { return STB_SendPacket(m_com, 'S', record).status == StbSendResult::Aborted; }},
        {"pause", {}, [this] { return COM_Sleep(m_com, 60000) == -1; }},
    };
    for (const auto& c : cases) {
        // Each case reopens the port and sets transferRunning again, since the previous abort
        // ended the run.
        ASSERT_EQ(COM_Open(m_com, m_pty.slavePath()), 0);
        m_com.transferRunning = 1;
        boxSends(c.boxSent);
        std::thread user([this] {
            platform::sleepMs(30);
            COM_RequestAbort(m_com);
        });
        EXPECT_TRUE(c.aborted()) << c.wait;
        user.join();
        boxReceives(0);
    }
}

TEST_F(LinkOverPty, FinishNotifiesInOrderAndClosesThePort)
{
    // A user abort sends the notices FINISHED, TEXT "Abort by user!", STATE and PROGRESS 0 in that
    // order, and closes the port without a prompt.
    COM_Finish(m_com, 1, abortByUser());
    const struct {
        int code, value;
    } expected[] = {{STB_NOTIFY_FINISHED, 1}, {STB_NOTIFY_TEXT, 0}, {STB_NOTIFY_STATE, 1}, {STB_NOTIFY_PROGRESS, 0}};
    ASSERT_EQ(m_notices.size(), std::size(expected));
    for (size_t i = 0; i < m_notices.size(); ++i) {
        EXPECT_EQ(m_notices[i].code, expected[i].code) << i;
        EXPECT_EQ(m_notices[i].value, expected[i].value) << i;
    }
    EXPECT_EQ(m_noticeTexts[1], "Abort by user!");
    EXPECT_EQ(m_notices[3].param, 0);
    EXPECT_FALSE(m_com.port.isOpen());
    EXPECT_FALSE(COM_Running(m_com));
    EXPECT_TRUE(m_prompt.texts.empty());
}

} // namespace
