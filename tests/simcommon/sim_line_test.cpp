// The simulators' line, paced at 115200 baud, against a client on its
// pseudo-terminal: however the client writes, an answer reaches it no sooner
// than a real line would have carried what it answers and the answer itself.
#include "sim_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono;

constexpr auto kByteTime = nanoseconds(10'000'000'000 / 115200);

// The simulator's end and a client's.
struct PacedLine {
    PacedLine()
        : line([] {
              SimLineOptions options;
              options.baud = 115200;
              return options;
          }())
    {}
    ::testing::AssertionResult open()
    {
        if (!line.open())
            return ::testing::AssertionFailure() << line.errorText();
        if (!client.open(line.clientPath()))
            return ::testing::AssertionFailure() << client.errorText();
        return ::testing::AssertionSuccess();
    }
    SimLine line;
    platform::SerialPort client;
};

struct Writing {
    const char* name;
    size_t bytes;
    milliseconds gap; // between the client's writes of single bytes; 0: one write
};

TEST(SimLine, AnswersNoSoonerThanTheLineCarriesWhatItAnswersAndTheAnswer)
{
    const Writing cases[] = {{"an XMODEM block at once", 1029, milliseconds(0)},
                             {"a packet at the download's pace", 20, milliseconds(1)}};
    for (const Writing& c : cases) {
        PacedLine paced;
        ASSERT_TRUE(paced.open());
        SimLine& line = paced.line;
        platform::SerialPort& client = paced.client;

        const std::vector<uint8_t> bytes(c.bytes, 0x5A);
        steady_clock::time_point lastWritten;
        if (c.gap == milliseconds(0)) {
            lastWritten = steady_clock::now();
            ASSERT_EQ(client.write(bytes.data(), bytes.size()), static_cast<int>(bytes.size()));
        } else {
            for (uint8_t byte : bytes) {
                platform::sleepUntil(steady_clock::now() + c.gap);
                lastWritten = steady_clock::now();
                ASSERT_TRUE(client.write(byte));
            }
        }
        std::vector<uint8_t> heard(c.bytes);
        ASSERT_EQ(line.read(heard.data(), heard.size(), 1000), static_cast<int>(c.bytes)) << c.name;
        EXPECT_EQ(heard, bytes) << c.name;
        ASSERT_TRUE(line.send(0x06));
        EXPECT_EQ(client.readByte(1000).byte, 0x06) << c.name;
        const auto took = steady_clock::now() - lastWritten;
        const size_t carried = (c.gap == milliseconds(0) ? c.bytes : 1) + 1;
        EXPECT_GE(took, carried * kByteTime) << c.name;
    }
}

// A time-out counts from when the line has carried the last byte read, even
// if the simulator read it sooner.
TEST(SimLine, TimeOutsRunFromTheLinesEnd)
{
    PacedLine paced;
    ASSERT_TRUE(paced.open());
    SimLine& line = paced.line;
    platform::SerialPort& client = paced.client;

    const std::vector<uint8_t> bytes(500, 0x1B);
    const auto written = steady_clock::now();
    ASSERT_EQ(client.write(bytes.data(), bytes.size()), static_cast<int>(bytes.size()));
    std::vector<uint8_t> heard(bytes.size());
    ASSERT_EQ(line.read(heard.data(), heard.size(), 1000), static_cast<int>(bytes.size()));
    EXPECT_EQ(line.readByte(0).status, platform::ReadStatus::Timeout);
    EXPECT_GE(steady_clock::now() - written, bytes.size() * kByteTime);
}

// A line that must be caught by a byte sum flips one bit in a spacing.
TEST(SimLine, FlippedBitsComeNoCloserThanTheirSpacing)
{
    SimLineOptions options;
    options.bitFlipRate = 1.0;
    options.bitFlipSpacing = 3;
    SimLine line(options);
    platform::SerialPort client;
    ASSERT_TRUE(line.open()) << line.errorText();
    ASSERT_TRUE(client.open(line.clientPath())) << client.errorText();

    const std::vector<uint8_t> zeros(10, 0);
    ASSERT_TRUE(line.send(zeros.data(), zeros.size()));
    std::vector<size_t> flipped;
    for (size_t i = 0; i < zeros.size(); ++i) {
        const auto heard = client.readByte(1000);
        ASSERT_TRUE(heard.gotByte()) << i;
        if (heard.byte != 0) {
            EXPECT_EQ(__builtin_popcount(heard.byte), 1) << i;
            flipped.push_back(i);
        }
    }
    EXPECT_EQ(flipped, (std::vector<size_t>{0, 4, 8}));
}

} // namespace
