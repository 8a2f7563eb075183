/*
 * Checks how received records are hung into the satellite, TP and service tree, and how a database
 * is numbered for sending. The LinkReceived fixture pools TPs and services the way an upload
 * leaves them. STB_LinkReceived then chains each TP under the satellite whose id it carries and
 * each service under the TP at its position, and reports what could not be placed.
 * ReceivedRecordsTest feeds built packets into an StbReceivedDatabase to count, before anything is
 * installed, what would not link or not fit. The RenumberForSending tests check that sending
 * numbers follow list order and that a renumbered database survives a save and open.
 */
#include "db/record_chain.h"
#include "db_fixture.h"
#include "demo_database.h"
#include "link/received_database.h"
#include "link/stb_download.h"
#include "link/stb_packet.h"
#include "link/stb_upload.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// The state is reset before and after each test, so records pooled by one test never reach the
// next.
class LinkReceived : public ::testing::Test {
protected:
    DbState db;
    void SetUp() override { DB_ResetState(db); }
    void TearDown() override { DB_ResetState(db); }

    // As the upload installs them: satellites listed, TPs and services pooled.
    TpRecord* poolTp(int16_t satId, int32_t frequency)
    {
        TpRecord* tp = DB_NewTp();
        tp->set_sat_id(satId);
        tp->set_frequency(frequency);
        // A TP's id is its position in the pool: the first pooled gets 0, the second 1, and so on.
        // Services refer to TPs by this position.
        tp->tp_id = static_cast<int16_t>(db.tpCount);
        DB_PoolAppendTp(db, tp);
        ++db.tpCount;
        return tp;
    }
    ServRecord* poolServ(int16_t tpId, const char* name)
    {
        ServRecord* serv = DB_NewServ();
        serv->set_tp_id(tpId);
        serv->set_prog_name(name);
        DB_PoolAppendServ(db, serv);
        // Each service also enters servTable in pool order; the tests check that order after
        // linking.
        EXPECT_EQ(DB_AddServToTable(db, serv), DB_OK);
        return serv;
    }
};

// TPs 0 and 2 carry satellite 0 and TP 1 carries satellite 1, so A chains t0 then t2 in pool order
// and B gets t1. s0 and s1 go under position 0, s2 under 1 and s3 under 2. Each service takes its
// TP's satellite: s2 gets 1 and s3 gets 0.
TEST_F(LinkReceived, ServicesFollowTpPositionsAndTpsTheirSatellites)
{
    SatRecord* a = addSat(db, "A", 0);
    SatRecord* b = addSat(db, "B", 1);
    TpRecord* t0 = poolTp(0, 11000);
    TpRecord* t1 = poolTp(1, 12000);
    TpRecord* t2 = poolTp(0, 11500);
    ServRecord* s0 = poolServ(0, "s0");
    ServRecord* s1 = poolServ(0, "s1");
    ServRecord* s2 = poolServ(1, "s2");
    ServRecord* s3 = poolServ(2, "s3");

    const StbUnlinked unlinked = STB_LinkReceived(db);

    EXPECT_EQ(unlinked.tps, 0);
    EXPECT_EQ(unlinked.servs, 0);
    ASSERT_EQ(a->firstTp, t0);
    EXPECT_EQ(t0->next, t2);
    EXPECT_EQ(b->firstTp, t1);
    EXPECT_EQ(t0->firstServ, s0);
    EXPECT_EQ(s0->next, s1);
    EXPECT_EQ(t1->firstServ, s2);
    EXPECT_EQ(t2->firstServ, s3);
    EXPECT_EQ(s2->sat_id(), 1);
    EXPECT_EQ(s3->sat_id(), 0);
    const auto& table = db.servTable;
    EXPECT_EQ(table[0], s0);
    EXPECT_EQ(table[3], s3);
    expectConsistent(db);
}

// The TP with satellite 7 does not link, so one TP is counted. Three services are counted: the one
// under that lost TP (position 1), the one at position 9 and the one at -1. The twin shares the
// first TP's frequency but stays, chained after it.
TEST_F(LinkReceived, TpsOfEqualFrequencyStayAndWhatDoesNotLinkIsCountedAndFreed)
{
    SatRecord* a = addSat(db, "A", 0);
    TpRecord* first = poolTp(0, 11000);
    poolTp(7, 12000); // no such satellite
    TpRecord* twin = poolTp(0, 11000); // same frequency and polarisation, as real lists have
    twin->set_symbol_rate(27500);
    poolServ(0, "kept");
    ServRecord* kept2 = poolServ(0, "kept too");
    poolServ(1, "under lost TP");
    ServRecord* underTwin = poolServ(2, "under the twin");
    poolServ(9, "no TP");
    poolServ(-1, "position 65535");

    const StbUnlinked unlinked = STB_LinkReceived(db);

    EXPECT_EQ(unlinked.tps, 1);
    EXPECT_EQ(unlinked.servs, 3);
    EXPECT_EQ(db.satCount, 1);
    EXPECT_EQ(db.tpCount, 2);
    ASSERT_EQ(a->firstTp, first);
    EXPECT_EQ(first->next, twin);
    EXPECT_EQ(twin->firstServ, underTwin);
    // The dropped services are freed and the table closes up: "under the twin", pooled fourth, now
    // sits at index 2.
    ASSERT_EQ(db.servCount, 3);
    EXPECT_EQ(db.servTable[1], kept2);
    EXPECT_EQ(db.servTable[2], underTwin);
    expectConsistent(db);
}

// Packets as they arrive, for the checks the upload makes before installing.
class ReceivedRecordsTest : public ::testing::Test {
protected:
    DbState db;
    void SetUp() override
    {
        DB_ResetState(db);
        // Records can only be taken after the store is allocated, so a failed allocation stops the
        // test here.
        ASSERT_TRUE(m_received.allocate());
    }
    void TearDown() override
    {
        m_received.discard();
        DB_ResetState(db);
    }
    void take(uint8_t flag, const uint8_t* wire)
    {
        // The packet starts zeroed, and the assertion requires a non-empty build. Inside this void
        // helper an ASSERT returns only from the helper.
        uint8_t packet[kMaxPacketSize] = {};
        ASSERT_GT(STB_BuildPacket(flag, wire, packet), 0u);
        m_received.take(packet);
    }
    void sat(uint8_t number)
    {
        // Only the first wire byte, the satellite number, is set; the rest stay zero.
        uint8_t wire[kSatWireSize] = {number};
        take('s', wire);
    }
    void tp(uint8_t satNumber)
    {
        uint8_t wire[kTpWireSize] = {satNumber};
        take('h', wire);
    }
    void serv(uint16_t tpPosition)
    {
        // The TP position goes low byte first, so 65535 becomes 0xFF, 0xFF.
        uint8_t wire[kServWireSize] = {uint8_t(tpPosition), uint8_t(tpPosition >> 8)};
        take('p', wire);
    }
    StbReceivedDatabase m_received;
};

// Eight records arrive: two satellites, two TPs and four services. TP 7 has no satellite, which
// gives one unlinked TP. serv(0) links to position 0, the TP of satellite 200. Positions 1, 2 and
// 65535 do not link, which gives three services. The numbers 0 and 200 are distinct until a second
// 200 arrives.
TEST_F(ReceivedRecordsTest, TellsWhatWouldNotLinkBeforeAnythingIsInstalled)
{
    sat(0);
    sat(200);
    tp(200);
    tp(7); // no such satellite
    serv(0);
    serv(1); // under the TP that does not link
    serv(2); // no such TP
    serv(65535); // the line's largest position
    EXPECT_EQ(m_received.recordCount(), 8);
    const StbUnlinked unlinked = m_received.unlinkable();
    EXPECT_EQ(unlinked.tps, 1);
    EXPECT_EQ(unlinked.servs, 3);
    EXPECT_FALSE(m_received.satNumberRepeats());
    sat(200);
    EXPECT_TRUE(m_received.satNumberRepeats());
}

// The table holds kServiceTableSize services; the two beyond it are counted as not kept, yet
// recordCount still includes them.
TEST_F(ReceivedRecordsTest, ServicesBeyondTheTableAreCountedNotKept)
{
    sat(0);
    tp(0);
    for (int i = 0; i < kServiceTableSize + 2; ++i)
        serv(0);
    EXPECT_EQ(m_received.servicesNotKept(), 2);
    EXPECT_EQ(m_received.recordCount(), 2 + kServiceTableSize + 2);
}

// Satellites 5 and 9 become 0 and 1 in list order. TP ids become positions across all satellites
// in send order (a 0, b 1, c 2), and services take their TP's new numbers.
TEST(RenumberForSending, SatellitesTpsAndServicesGetSendingNumbers)
{
    DbState db;
    SatRecord* five = addSat(db, "five", 5);
    SatRecord* nine = addSat(db, "nine", 9);
    TpRecord* a = addTp(db, five, 11000, TpRecord::kHorizontal);
    TpRecord* b = addTp(db, nine, 12000, TpRecord::kHorizontal);
    TpRecord* c = addTp(db, nine, 12100, TpRecord::kHorizontal);
    ServRecord* sa = addServ(db, a, "a");
    ServRecord* sc = addServ(db, c, "c");

    STB_RenumberForSending(db);

    EXPECT_EQ(five->sat_id(), 0);
    EXPECT_EQ(nine->sat_id(), 1);
    EXPECT_EQ(a->sat_id(), 0);
    EXPECT_EQ(b->sat_id(), 1);
    EXPECT_EQ(c->sat_id(), 1);
    EXPECT_EQ(sa->tp_id(), 0);
    EXPECT_EQ(sc->tp_id(), 2);
    EXPECT_EQ(sa->sat_id(), 0);
    EXPECT_EQ(sc->sat_id(), 1);
    // No fixture resets this state, so the test frees its records itself.
    DB_ResetState(db);
}

// The tree that carriedTree captures must come through both renumbering and a write and read of
// the satellite file.
TEST(RenumberForSending, TheRenumberedDatabaseSavesAndOpensAsTheSameTree)
{
    DbState db;
    buildDemoDatabase(db); // satellites numbered 5, 9 and 12
    const auto before = carriedTree(db);
    STB_RenumberForSending(db);
    const std::string path = ::testing::TempDir() + "renumbered.bin";
    ASSERT_TRUE(writeSatelliteFile(db, path));
    ASSERT_TRUE(readSatelliteFile(db, path));
    EXPECT_EQ(carriedTree(db), before);
    EXPECT_EQ(db.servCount, 18);
    expectConsistent(db);
    DB_ResetState(db);
}

} // namespace
