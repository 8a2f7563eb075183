/*
 * Builds satellites, transponders and services through the DB_ functions, each level needing the
 * record of its parent. expectConsistent walks the three nested doubly linked lists and compares
 * what it reaches with DbState's counters, pools and service table. DbTest gives each test a
 * default-constructed DbState.
 */
#pragma once
// Builds small databases through the public operations and checks the
// invariants that every operation must keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/database.h"

namespace dbtest {

// Returns the new record so that a test can hang transponders on it with addTp.
inline SatRecord* addSat(DbState& db, const std::string& name, int16_t satId)
{
    SatRecord* sat = DB_NewSat();
    sat->set_name(name);
    sat->set_sat_id(satId);
    DB_AppendSat(db, sat);
    return sat;
}

// The transponder takes the satellite's sat_id; polarisation 0 and symbol rate 27500 serve when a
// test does not care.
inline TpRecord* addTp(DbState& db, SatRecord* sat, int32_t frequency, int32_t polarisation = 0,
                       int32_t symbolRate = 27500)
{
    TpRecord* tp = DB_NewTp();
    tp->set_sat_id(sat->sat_id());
    tp->set_frequency(frequency);
    tp->set_polarisation(polarisation);
    tp->set_symbol_rate(symbolRate);
    DB_AppendTp(db, sat, tp);
    return tp;
}

inline ServRecord* addServ(DbState& db, TpRecord* tp, const std::string& name, int16_t vid = 101)
{
    ServRecord* serv = DB_NewServ();
    serv->set_prog_name(name);
    serv->set_vid(vid);
    // Finds which satellite's list holds tp and copies that satellite's id. If tp is in no list of
    // db, sat_id is left unset.
    for (const SatRecord* sat = db.satList; sat; sat = sat->next)
        for (const TpRecord* t = sat->firstTp; t; t = t->next)
            if (t == tp)
                serv->set_sat_id(sat->sat_id());
    // The transponder's head pointer is changed only on a 0 result. The table check is non-fatal,
    // so the helper still returns the service.
    if (DB_AppendServ(tp->firstServ, serv) == 0)
        tp->firstServ = serv;
    EXPECT_EQ(DB_AddServToTable(db, serv), DB_OK);
    return serv;
}

// Names in table order, reading only the first servCount slots.
inline std::vector<std::string> tableNames(const DbState& db)
{
    std::vector<std::string> names;
    for (int i = 0; i < db.servCount; ++i)
        names.push_back(db.servTable[i]->prog_name());
    return names;
}

// Counters equal what the lists reach, links agree both ways, and every
// linked service is in the table exactly once with nothing else below the count.
inline void expectConsistent(const DbState& s)
{
    int sats = 0, tps = 0, servs = 0;
    const SatRecord* prevSat = nullptr;
    for (const SatRecord* sat = s.satList; sat; prevSat = sat, sat = sat->next) {
        ++sats;
        EXPECT_EQ(sat->prev, prevSat);
        const TpRecord* prevTp = nullptr;
        for (const TpRecord* tp = sat->firstTp; tp; prevTp = tp, tp = tp->next) {
            ++tps;
            EXPECT_EQ(tp->prev, prevTp);
            const ServRecord* prevServ = nullptr;
            for (const ServRecord* serv = tp->firstServ; serv; prevServ = serv, serv = serv->next) {
                ++servs;
                EXPECT_EQ(serv->prev, prevServ);
                // Exactly one occurrence within the first servCount slots rules out duplicates.
                // Together with servs == servCount, it leaves no room for anything unlinked there.
                EXPECT_EQ(std::count(s.servTable.begin(), s.servTable.begin() + s.servCount, serv), 1)
                    << serv->prog_name();
            }
        }
    }
    EXPECT_EQ(s.satCount, sats);
    EXPECT_EQ(s.tpCount, tps);
    EXPECT_EQ(s.servCount, servs);
    // Both pools must be empty after whatever the test did.
    EXPECT_EQ(s.tpPool, nullptr);
    EXPECT_EQ(s.servPool, nullptr);
}

class DbTest : public ::testing::Test {
protected:
    DbState db;
};

} // namespace dbtest
