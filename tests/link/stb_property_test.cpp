// Seeded random databases through both transfers and stb-sim: what arrives,
// and what is saved afterwards, is what was sent, field for field as far as
// the line carries them; on a noisy line an upload is exact or changes nothing.
#include "case_name.h"
#include "end_to_end_fixture.h"
#include "link/stb_packet.h"

#include <chrono>
#include <random>

using namespace dbtest;

namespace {

class RandomDatabase {
public:
    explicit RandomDatabase(uint32_t seed) : m_random(seed) {}

    // Empty satellites, TPs without services and TPs that share frequency and
    // polarisation with the one before them all turn up.
    void build(DbState& db, int satellites, int maxTpsPerSat)
    {
        for (int s = 0; s < satellites; ++s) {
            SatRecord* sat = addSat(db, name(), int16_t(number(1, 30000)));
            sat->set_lnb_type(int16_t(number(0, 1)));
            static const int16_t lows[] = {9750, 10600, 10750, 11300, 5150, 10000};
            sat->set_lnb_low(lows[number(0, 5)]);
            sat->set_lnb_high(int16_t(number(5150, 11300)));
            sat->set_position(uint16_t(number(0, 0xFFFF)));
            sat->set_switch_word(uint32_t(number(0, 0xFF)) & ~SatRecord::kV12Bit);
            TpRecord* previous = nullptr;
            for (int t = number(0, maxTpsPerSat); t > 0; --t) {
                const bool twin = previous && number(0, 3) == 0;
                TpRecord* tp = addTp(db, sat, twin ? previous->frequency() : number(10700, 12750),
                                     twin ? previous->polarisation() : number(0, 1), number(1000, 45000));
                for (int v = number(0, 3); v > 0; --v) {
                    ServRecord* serv = addServ(db, tp, name(), int16_t(number(0, 8191)));
                    serv->set_aid(int16_t(number(0, 8191)));
                    serv->set_pcr(int16_t(number(0, 8191)));
                    serv->set_sid(int16_t(number(0, 0x7FFF)));
                    serv->set_attr(number(0, 1) ? ServRecord::kAttrCas : 0);
                }
                previous = tp;
            }
        }
    }
    uint32_t seed() { return uint32_t(m_random()); }

private:
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Latin-1, 1 to 13 characters, no space at either end.
    std::string name()
    {
        static const std::string letters =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 +\xC4\xD6\xDC\xE9\xF1";
        std::string text;
        for (int n = number(1, 13); n > 0; --n)
            text += letters[size_t(number(0, int(letters.size()) - 1))];
        if (text.front() == ' ')
            text.front() = 'X';
        if (text.back() == ' ')
            text.back() = 'Y';
        return text;
    }
    std::mt19937 m_random;
};

struct Shape {
    const char* name;
    uint32_t seed;
    int satellites;
    int maxTpsPerSat;
};

class Property : public EndToEnd, public ::testing::WithParamInterface<Shape> {
protected:
    // A transfer that ends by itself, or is cancelled after a minute.
    int boundedTransfer(int (*worker)(ComState&, DbState&), const std::vector<std::string>& simArgs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        m_overran = false;
        m_com.pump = [this, deadline] {
            if (std::chrono::steady_clock::now() > deadline) {
                m_overran = true;
                COM_RequestAbort(m_com);
            }
        };
        return transfer(worker, simArgs);
    }
    bool m_overran = false;
};

TEST_P(Property, DownloadSaveOpenAndUploadGiveTheSameDatabase)
{
    RandomDatabase random(GetParam().seed);
    random.build(db, GetParam().satellites, GetParam().maxTpsPerSat);
    const auto sent = carriedTree(db);
    const std::string served = m_dir.path("served.bin");
    ASSERT_TRUE(writeSatelliteFile(db, served));

    // Download, then Save the editor's document and Open it again.
    const std::string box = m_dir.path("box.bin");
    EXPECT_EQ(boundedTransfer(STB_DownloadThread, {"--receive", box, "--once", "--baud", "0"}), 0);
    EXPECT_TRUE(m_done);
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("saved.bin")));
    ASSERT_TRUE(readSatelliteFile(db, m_dir.path("saved.bin")));
    EXPECT_EQ(carriedTree(db), sent);
    ASSERT_EQ(m_sim.wait(), 0);
    ASSERT_TRUE(readSatelliteFile(db, box));
    EXPECT_EQ(carriedTree(db), sent) << "as the box stored it";

    // Upload of the same database from the box.
    nextTransfer();
    buildDemoDatabase(db);
    transfer(STB_UploadThread, {"--serve", served, "--once", "--baud", "0"});
    EXPECT_TRUE(m_done);
    EXPECT_EQ(carriedTree(db), sent);
    expectConsistent(db);
}

// The packet checksum is a byte sum: two flipped bits in one packet can
// cancel out, and no receiver can tell. The line here flips at most one bit
// in a packet's length, at the rates of a poor cable: what the count, the
// links and the checksum can see must never get through.
class NoisyLine : public Property {};

TEST_P(NoisyLine, UploadIsExactOrChangesNothing)
{
    RandomDatabase random(GetParam().seed);
    random.build(db, GetParam().satellites, GetParam().maxTpsPerSat);
    const auto served = carriedTree(db);
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("served.bin")));

    int exact = 0;
    int failed = 0;
    for (int run = 0; run < 3; ++run) {
        nextTransfer();
        buildDemoDatabase(db);
        const auto before = carriedTree(db);
        boundedTransfer(STB_UploadThread, {"--serve", m_dir.path("served.bin"), "--bit-flip-rate", "0.003",
                                           "--bit-flip-spacing", std::to_string(kMaxPacketSize), "--drop-rate",
                                           "0.0003", "--seed", std::to_string(random.seed()), "--baud", "0"});
        ASSERT_FALSE(m_overran);
        if (m_done) {
            ++exact;
            EXPECT_EQ(carriedTree(db), served) << "run " << run;
        } else {
            ++failed;
            EXPECT_EQ(carriedTree(db), before) << "run " << run;
            ASSERT_EQ(m_prompt.texts.size(), 1u);
        }
        expectConsistent(db);
    }
    std::printf("noisy uploads: %d exact, %d failed\n", exact, failed);
}

const Shape kShapes[] = {
    {"Empty", 11, 0, 0}, {"OneSatellite", 12, 1, 6}, {"Small", 13, 4, 4}, {"Medium", 14, 8, 5}, {"Wider", 15, 12, 3}};

INSTANTIATE_TEST_SUITE_P(Databases, Property,
                         ::testing::Values(kShapes[0], kShapes[1], kShapes[2], kShapes[3], kShapes[4],
                                           Shape{"AllSatelliteNumbers", 16, 256, 1}),
                         testsupport::CaseName());
INSTANTIATE_TEST_SUITE_P(Databases, NoisyLine, ::testing::ValuesIn(kShapes), testsupport::CaseName());

} // namespace
