// Seeded random databases, up to what the flash holds, survive a build and a
// load unchanged: records, list orders, table order and tp_ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "image_fixture.h"

namespace {

using namespace dbtest;

constexpr size_t kFlashRoom = 3 * FS_BLOCK_SIZE; // data blocks less the spare

struct Snapshot {
    struct Tp {
        Bytes stored;
        int16_t tpId;
        std::vector<Bytes> services;
        bool operator==(const Tp&) const = default;
    };
    struct Sat {
        Bytes stored;
        std::vector<Tp> tps;
        bool operator==(const Sat&) const = default;
    };
    std::vector<Sat> sats;
    std::vector<Bytes> table;
    int counts[3];
    bool operator==(const Snapshot&) const = default;
};

template <typename Record>
Bytes bytesOf(const Record& r)
{
    return Bytes(r.stored.begin(), r.stored.end());
}

Snapshot snapshot(DbState& db)
{
    const DbState& s = db;
    Snapshot snap{{}, {}, {s.satCount, s.tpCount, s.servCount}};
    for (const SatRecord* sat = s.satList; sat; sat = sat->next) {
        Snapshot::Sat& out = snap.sats.emplace_back(Snapshot::Sat{bytesOf(*sat), {}});
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            Snapshot::Tp& t = out.tps.emplace_back(Snapshot::Tp{bytesOf(*tp), tp->tp_id, {}});
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                t.services.push_back(bytesOf(*serv));
        }
    }
    for (int i = 0; i < s.servCount; ++i)
        snap.table.push_back(bytesOf(*s.servTable[i]));
    return snap;
}

class RandomDatabase {
public:
    explicit RandomDatabase(uint32_t seed) : m_rng(seed) {}

    // Record counts whose files take at most `room` bytes of flash.
    void build(DbState& db, size_t room)
    {
        const int satCount = pick(0, 40);
        size_t used = satCount ? 4 + 52 * size_t(satCount) : 0;
        std::vector<int16_t> ids(65536);
        std::iota(ids.begin(), ids.end(), int16_t(-32768));
        std::shuffle(ids.begin(), ids.end(), m_rng);
        std::vector<TpRecord*> tps;
        std::vector<int16_t> tpSatIds;
        for (int i = 0; i < satCount; ++i) {
            SatRecord* sat = DB_NewSat();
            randomise(*sat);
            sat->set_sat_id(ids[size_t(i)]);
            DB_AppendSat(db, sat);
            const int tpCount = pick(0, 3) == 0 ? 0 : pick(1, 60);
            for (int t = 0; t < tpCount && used + (tps.empty() ? 24u : 20u) <= room; ++t) {
                TpRecord* tp = DB_NewTp();
                randomise(*tp);
                tp->set_sat_id(sat->sat_id());
                tp->tp_id = int16_t(pick(-5, 5)); // not stored: the load numbers them
                DB_AppendTp(db, sat, tp);
                used += tps.empty() ? 24u : 20u;
                tps.push_back(tp);
            }
        }
        // Services fill what is left (often all of it). A load lists each TP's
        // services in table order, so they are linked in that order here too.
        if (tps.empty())
            return;
        const size_t fit = used + 4 < room ? (room - used - 4) / 38 : 0;
        const size_t servCount = std::min<size_t>(pick(0, 1) ? fit : size_t(pick(0, int(fit))), kServiceTableSize);
        for (size_t i = 0; i < servCount; ++i) {
            TpRecord* tp = tps[size_t(pick(0, int(tps.size()) - 1))];
            ServRecord* serv = DB_NewServ();
            randomise(*serv);
            serv->set_sat_id(tp->sat_id());
            serv->set_tp_id(int16_t(pick(-100, 100))); // stale: the build renumbers
            if (DB_AppendServ(tp->firstServ, serv) == 0)
                tp->firstServ = serv;
            ASSERT_EQ(DB_AddServToTable(db, serv), DB_OK);
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

    template <typename Record>
    void randomise(Record& r)
    {
        for (uint8_t& b : r.stored)
            b = uint8_t(pick(0, 255));
    }

    std::mt19937 m_rng;
};

using DbRoundTrip = ImageTest;

TEST_F(DbRoundTrip, RandomDatabasesSurviveBuildAndLoad)
{
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        DB_ResetState(db);
        RandomDatabase(seed).build(db, seed % 4 == 0 ? kFlashRoom : kFlashRoom / 8);
        ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
        const Snapshot built = snapshot(db);
        DB_ResetState(db);
        ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);
        // Loaded TPs are numbered by position, which the build wrote as each service's tp_id.
        Snapshot expected = built;
        int16_t tpId = 0;
        for (auto& sat : expected.sats)
            for (auto& tp : sat.tps)
                tp.tpId = tpId++;
        EXPECT_TRUE(snapshot(db) == expected);
        expectConsistent(db);
    }
}

} // namespace
