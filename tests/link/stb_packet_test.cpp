/*
 * Tests packet layout, reception and sending, with the test playing the box on the far end of a
 * pseudo-terminal. packetOf builds the expected packets independently of the code under test:
 * flag, length, payload and a byte-sum checksum. ReceivePacket has the box send bytes and then
 * calls the receiver on the same thread. SendPacket runs the sender on a thread while the test
 * reads its bytes and answers 'r' or 'N'. A StepClock stands in for real sleeping, so the time
 * slept can be counted.
 */
#include "link/stb_packet.h"
#include "link_fixture.h"

#include "platform/trace.h"

#include <numeric>
#include <thread>

namespace {

std::vector<uint8_t> packetOf(uint8_t flag, const std::vector<uint8_t>& payload)
{
    // The packet is the payload plus flag, length and sum bytes. The length counts the payload and
    // the sum: a 2-byte payload gives length 3 and a 5-byte packet.
    std::vector<uint8_t> p(payload.size() + 3);
    p[0] = flag;
    p[1] = static_cast<uint8_t>(payload.size() + 1);
    std::copy(payload.begin(), payload.end(), p.begin() + 2);
    // The sum covers every byte before it, flag and length included.
    p.back() = STB_Checksum(p.data(), p.size() - 1);
    return p;
}

TEST(StbPacket, BuildLaysOutFlagLengthPayloadAndSum)
{
    const std::vector<uint8_t> count{0x00, 0x00};
    uint8_t packet[kMaxPacketSize];
    // Worked sum for this packet: 'T' is 0x54, and 0x54 + 0x03 + 0 + 0 gives 0x57.
    ASSERT_EQ(STB_BuildPacket('T', count.data(), packet), 5u);
    EXPECT_EQ(std::vector<uint8_t>(packet, packet + 5), (std::vector<uint8_t>{'T', 0x03, 0x00, 0x00, 0x57}));

    const struct {
        uint8_t flag;
        size_t size;
    } kinds[] = {{'s', 42}, {'S', 42}, {'h', 31}, {'H', 31}, {'p', 32}, {'P', 32}, {'x', 0}, {'E', 0}};
    const std::vector<uint8_t> payload(64, 0xA5);
    for (const auto& k : kinds) {
        EXPECT_EQ(STB_BuildPacket(k.flag, payload.data(), packet), k.size) << k.flag;
        if (k.size) {
            // The length byte counts everything after itself, so it is the size less the flag and
            // length bytes.
            EXPECT_EQ(packet[1], k.size - 2) << k.flag;
        }
    }
}

class ReceivePacket : public LinkOverPty {
protected:
    int receive(const std::vector<uint8_t>& bytes)
    {
        boxSends(bytes);
        // The buffer is cleared first, so the test sees only what this reception wrote.
        std::fill(std::begin(m_buffer), std::end(m_buffer), 0);
        return STB_ReceivePacket(m_com, m_buffer);
    }
    uint8_t m_buffer[kMaxPacketSize];
};

// A bit flipped in the payload fails the sum, and the buffer still holds the damaged byte. A zero
// length also fails the sum. A lone 'E', 'N' or 'r' comes back as that byte. In the last case the
// two leading bytes are passed over and the packet lands at the buffer's start: 0x74 + 3 + 1 +
// 0x2C gives 0xA4.
TEST_F(ReceivePacket, ResultsForWhatStandsWhereAPacketShouldStart)
{
    std::vector<uint8_t> sat(kSatWireSize);
    std::iota(sat.begin(), sat.end(), 1);
    const auto good = packetOf('s', sat);
    auto corrupt = good;
    corrupt[20] ^= 0x10;
    auto lengthZero = std::vector<uint8_t>{'t', 0x00};

    EXPECT_EQ(receive(good), STB_PACKET_OK);
    EXPECT_EQ(std::vector<uint8_t>(m_buffer, m_buffer + good.size()), good);
    EXPECT_EQ(receive(corrupt), STB_PACKET_BAD_SUM);
    EXPECT_EQ(m_buffer[20], corrupt[20]);
    EXPECT_EQ(receive(lengthZero), STB_PACKET_BAD_SUM);
    EXPECT_EQ(receive({'E'}), 'E');
    EXPECT_EQ(receive({'N'}), 'N');
    EXPECT_EQ(receive({'r'}), 'r');
    EXPECT_EQ(receive({'?', 'X', 't', 0x03, 0x01, 0x2C, 0xA4}), STB_PACKET_OK);
    EXPECT_EQ(m_buffer[3], 0x2C);
}

// The outcome is kept apart from the byte because the same byte values can mean an answer, an end
// or a packet flag.
TEST_F(ReceivePacket, ReceiptKeepsHowItEndedApartFromTheByte)
{
    using Outcome = StbReceipt::Outcome;
    const struct {
        std::vector<uint8_t> bytes;
        Outcome outcome;
        uint8_t byte;
    } cases[] = {
        {packetOf('t', {0x01, 0x2C}), Outcome::Packet, 't'},
        {{'h', 0x00}, Outcome::BadSum, 'h'},
        {{'E'}, Outcome::End, 'E'},
        {{'N'}, Outcome::Answer, 'N'},
        {{'r'}, Outcome::Answer, 'r'},
        // 'r' stands for an answer, a packet flag for the packet: none of
        // them is mistaken for how the reception ended.
        {packetOf('p', std::vector<uint8_t>(254, 0xFF)), Outcome::Packet, 'p'},
    };
    for (const auto& c : cases) {
        boxSends(c.bytes);
        const StbReceipt receipt = STB_Receive(m_com, m_buffer);
        EXPECT_EQ(receipt.outcome, c.outcome) << c.bytes[0];
        EXPECT_EQ(receipt.byte, c.byte) << c.bytes[0];
    }
    // Clearing transferRunning while the receiver waits after 's' must be reported as Aborted.
    m_com.pump = [this] { m_com.transferRunning = 0; };
    boxSends({'s'});
    EXPECT_EQ(STB_Receive(m_com, m_buffer).outcome, Outcome::Aborted);
}

TEST_F(ReceivePacket, LengthByte0xFFIsALengthNotAnAbort)
{
    // A 254-byte payload gives length 255, that is 0xFF, and a 257-byte packet whose last byte,
    // index 256, is the sum.
    const auto big = packetOf('p', std::vector<uint8_t>(254, 0x11));
    ASSERT_EQ(big[1], 0xFF);
    EXPECT_EQ(receive(big), STB_PACKET_OK);
    EXPECT_EQ(m_buffer[256], big[256]);
}

TEST_F(ReceivePacket, PayloadThatStopsShortTimesOut)
{
    StepClock clock(50);
    m_com.clock = &clock;
    // Length 29 announces more than the three bytes that follow, so the reception must time out;
    // with nothing sent at all it times out too.
    EXPECT_EQ(receive({'h', 29, 1, 2, 3}), STB_PACKET_TIMEOUT);
    EXPECT_EQ(receive({}), STB_PACKET_TIMEOUT);
}

TEST_F(ReceivePacket, CancelWhileWaitingForTheLengthIsAnAbort)
{
    m_com.pump = [this] { m_com.transferRunning = 0; };
    EXPECT_EQ(receive({'s'}), STB_PACKET_ABORTED);
}

class SendPacket : public LinkOverPty {
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        // The stepped clock lets the test count the sender's per-byte sleeps without real delay.
        m_com.clock = &m_clock;
    }
    StepClock m_clock;
};

// The box reads the whole packet, asks for it again with 'r', reads it again and accepts with 'N'.
// Both copies must match, and the time slept is one millisecond per byte for each of the two
// sends.
TEST_F(SendPacket, RejectedPacketGoesAgainByteForByte)
{
    std::vector<uint8_t> tp(kTpWireSize);
    std::iota(tp.begin(), tp.end(), 40);
    const auto expected = packetOf('H', tp);

    StbSendResult result{StbSendResult::Aborted};
    // The result starts as Aborted, so a sender that never assigns one is not read as Accepted.
    std::thread editor([&] { result = STB_SendPacket(m_com, 'H', tp.data()); });
    auto first = boxReceives(2000);
    while (first.size() < expected.size()) {
        const auto more = boxReceives(2000);
        ASSERT_FALSE(more.empty());
        first.insert(first.end(), more.begin(), more.end());
    }
    boxSends({'r'});
    auto second = boxReceives(2000);
    while (second.size() < expected.size()) {
        const auto more = boxReceives(2000);
        ASSERT_FALSE(more.empty());
        second.insert(second.end(), more.begin(), more.end());
    }
    boxSends({'N'});
    editor.join();
    EXPECT_EQ(result.status, StbSendResult::Accepted);
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    // One millisecond before every byte, both times.
    EXPECT_EQ(m_clock.slept(), 2 * expected.size());
}

// The lower-case 's' and 'E' send nothing and still report Accepted. The upper-case 'S' is sent in
// full, kSatWireSize + 3 bytes, and an abort while waiting for the answer gives Aborted.
TEST_F(SendPacket, OtherFlagsSendNothingAndCancelEndsTheWaitForTheAnswer)
{
    const uint8_t payload[kSatWireSize] = {};
    EXPECT_EQ(STB_SendPacket(m_com, 's', payload).status, StbSendResult::Accepted);
    EXPECT_EQ(STB_SendPacket(m_com, 'E', payload).status, StbSendResult::Accepted);
    EXPECT_TRUE(boxReceives(50).empty());

    m_com.pump = [this] { COM_RequestAbort(m_com); };
    EXPECT_EQ(STB_SendPacket(m_com, 'S', payload).status, StbSendResult::Aborted);
    EXPECT_EQ(boxReceives().size(), kSatWireSize + 3);
}

TEST_F(SendPacket, AnAnswerThatIsNeitherAcceptNorResendIsRefusedWithoutSendingAgain)
{
    // Whether the box kept the packet is unknown: sending it again could store it twice.
    const uint8_t payload[kCountWireSize] = {0x00, 0x05};
    // Neither answer is 'N' or 'r', so each send must come back Refused carrying the reply byte,
    // with only the single 5-byte count packet on the line.
    for (const uint8_t answer : {uint8_t{0x00}, uint8_t{'C'}, uint8_t{'n'}, uint8_t{0xCE}}) {
        StbSendResult result;
        std::thread editor([&] { result = STB_SendPacket(m_com, 'T', payload); });
        auto sent = boxReceives(2000);
        while (sent.size() < 5) {
            const auto more = boxReceives(2000);
            ASSERT_FALSE(more.empty());
            sent.insert(sent.end(), more.begin(), more.end());
        }
        boxSends({answer});
        editor.join();
        EXPECT_EQ(result.status, StbSendResult::Refused) << int(answer);
        EXPECT_EQ(result.reply, answer);
        EXPECT_EQ(sent.size(), 5u);
        EXPECT_TRUE(boxReceives(50).empty()) << int(answer);
    }
}

} // namespace
