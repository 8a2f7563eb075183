/*
 * Helpers that create a satellite, a TP or a service through the DB_ calls, plus a check that
 * walks the satellite, TP and service lists and compares what they reach with the counters and the
 * service table. addServ links a service into its TP's list and then adds it to the table.
 */
#pragma once
// Builds small databases through the database's own operations.
#include "db/database.h"

#include <gtest/gtest.h>

#include <string>

inline SatRecord* addSat(int16_t satId, const std::string& name)
{
    SatRecord* sat = DB_NewSat();
    sat->set_sat_id(satId);
    sat->set_name(name);
    DB_AppendSat(sat);
    return sat;
}

inline TpRecord* addTp(SatRecord* sat, int32_t frequency, int32_t polarisation = TpRecord::kHorizontal,
                       int32_t symbolRate = 27500)
{
    TpRecord* tp = DB_NewTp();
    tp->set_sat_id(sat->sat_id());
    tp->set_frequency(frequency);
    tp->set_polarisation(polarisation);
    tp->set_symbol_rate(symbolRate);
    DB_AppendTp(sat, tp);
    return tp;
}

inline ServRecord* addServ(TpRecord* tp, const std::string& name, int16_t vid = 0x100)
{
    ServRecord* serv = DB_NewServ();
    serv->set_prog_name(name);
    serv->set_vid(vid);
    serv->set_sat_id(tp->sat_id());
    // When DB_AppendServ returns 0 the new service becomes the TP's list head; any other result
    // leaves firstServ as it was.
    if (DB_AppendServ(tp->firstServ, serv) == 0)
        tp->firstServ = serv;
    DB_AddServToTable(serv);
    return serv;
}

// Counters and table agree with what the lists reach, each service once.
inline void expectConsistent()
{
    const DbState& db = dbState();
    int sats = 0, tps = 0, servs = 0;
    for (SatRecord* sat = db.satList; sat; sat = sat->next, ++sats)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next, ++tps)
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next, ++servs) {
                int seen = 0;
                // Counts how often this service sits in the table's first servCount slots: a
                // missing entry gives 0 and a duplicate 2 or more, and both fail.
                for (int i = 0; i < db.servCount; ++i)
                    seen += db.servTable[i] == serv;
                EXPECT_EQ(seen, 1) << serv->prog_name();
            }
    EXPECT_EQ(db.satCount, sats);
    EXPECT_EQ(db.tpCount, tps);
    EXPECT_EQ(db.servCount, servs);
    EXPECT_EQ(db.tpPool, nullptr);
    EXPECT_EQ(db.servPool, nullptr);
}
