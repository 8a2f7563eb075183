/*
 * Fills a database in the shared large layout, then times and reports steps. Satellites are
 * created first, then TPs dealt round-robin over them, then services dealt round-robin over the
 * TPs. Each service is linked into its TP's chain and added to the service table. A timed step
 * includes the pending events it leaves, and the report sorts a copy of the times.
 */
#include "large_database.h"

#include "db/database.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace viewbench {

std::string shuffledName(std::mt19937& random)
{
    static const char* const words[] = {"Sport", "news", "Kino", "music", "Radio", "info", "Film", "kids"};
    // Two draws from the generator: a word picked by modulo 8 and a number from 0 to 999, so names
    // repeat.
    return std::string(words[random() % 8]) + ' ' + std::to_string(random() % 1000);
}

void fillLargeDatabase(DbState& db, const std::function<std::string(int)>& nameOf)
{
    DB_ResetState(db);
    std::vector<SatRecord*> sats;
    for (int s = 0; s < kSatellites; ++s)
        sats.push_back(DB_CreateSat(db, "Satellite " + std::to_string(s)));
    std::vector<TpRecord*> tps;
    for (int t = 0; t < kTps; ++t) {
        // TP t goes to satellite t % 30, so each satellite gets 6 or 7 of the 200 TPs.
        SatRecord* sat = sats[size_t(t % kSatellites)];
        TpRecord* tp = DB_NewTp();
        tp->set_sat_id(sat->sat_id());
        tp->set_frequency(10700 + t);
        tp->set_symbol_rate(27500);
        DB_AppendTp(db, sat, tp);
        tps.push_back(tp);
    }
    for (int i = 0; i < kServices; ++i) {
        TpRecord* tp = tps[size_t(i % kTps)];
        ServRecord* serv = DB_NewServ();
        serv->set_prog_name(nameOf(i));
        // Services 0, 5, 10 and so on get vid 0; the rest get 100 plus i mod 1000.
        serv->set_vid(int16_t(i % 5 ? 100 + i % 1000 : 0));
        // A zero return makes this service the head of its TP's chain.
        if (DB_AppendServ(tp->firstServ, serv) == 0)
            tp->firstServ = serv;
        // A full table is only reported; the loop goes on creating services.
        if (DB_AddServToTable(db, serv) != DB_OK)
            std::fprintf(stderr, "service table full\n");
    }
}

double timedMs(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    // Pending events run inside the timed span, so the layout and paint the work caused are
    // counted.
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double report(const char* what, std::vector<double> times)
{
    // For an even count the median taken is the upper of the two middle values.
    std::sort(times.begin(), times.end());
    std::printf("%-28s %5zu runs  median %7.3f ms  max %7.3f ms\n", what, times.size(), times[times.size() / 2],
                times.back());
    return times.back();
}

} // namespace viewbench
