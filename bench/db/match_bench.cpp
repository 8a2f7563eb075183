// Matching a channel list against a reference list of the largest size that
// fits the flash, and the whole Apply Order edit on it; smaller lists beside
// it show how the time grows (twice the services should take about twice
// the time, not four times).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "db/database.h"
#include "db/image.h"
#include "db/listed_service.h"
#include "db/service_match.h"
#include "edit/edit_step.h"
#include "edit/reference_order.h"

namespace {

using Clock = std::chrono::steady_clock;

double medianMillis(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

constexpr int kSatellites = 10;
constexpr int kTpsPerSatellite = 40;

// As many services as fit, over 10 satellites of 40 TPs; names repeat
// every 500 services and SIDs every 1000, as real lists repeat them.
size_t fillDatabase(DbState& db, size_t wanted)
{
    DB_ResetState(db);
    std::vector<TpRecord*> tps;
    for (int s = 0; s < kSatellites; ++s) {
        SatRecord* sat = DB_CreateSat(db, "Sat " + std::to_string(s));
        sat->set_position(uint16_t(0x100 + s));
        for (int t = 0; t < kTpsPerSatellite; ++t) {
            TpRecord* tp = DB_NewTp();
            tp->set_sat_id(sat->sat_id());
            tp->set_frequency(10700 + 10 * t);
            tp->set_polarisation(t % 2);
            DB_AppendTp(db, sat, tp);
            tps.push_back(tp);
        }
    }
    const size_t room = (kDatabaseFileRoom - DB_DatabaseFileBytes(db) - 4) / ServRecord::kStoredSize;
    const size_t services = std::min(wanted, room);
    for (size_t i = 0; i < services; ++i) {
        TpRecord* tp = tps[i % tps.size()];
        ServRecord* serv = DB_NewServ();
        serv->set_prog_name("Service " + std::to_string(i % 500));
        serv->set_vid(int16_t(i % 7 == 0 ? 0 : 100));
        serv->set_sid(int16_t(i % 1000));
        serv->set_sat_id(tp->sat_id());
        if (DB_AppendServ(tp->firstServ, serv) == 0)
            tp->firstServ = serv;
        static_cast<void>(DB_AddServToTable(db, serv));
    }
    return services;
}

// The list shuffled; every tenth service on another TP, so only its name
// can match, and every twentieth renamed as well, so nothing does.
db::ServiceList referenceOf(db::ServiceList list)
{
    std::mt19937 random(7);
    std::shuffle(list.begin(), list.end(), random);
    for (size_t i = 0; i < list.size(); i += 10) {
        list[i].frequency += 5;
        if (i % 20 == 0)
            list[i].service.set_prog_name("Renamed " + std::to_string(i));
    }
    return list;
}

} // namespace

int main()
{
    DbState db;
    std::printf("%8s %12s %14s %16s\n", "services", "match ms", "ms/1000 svc", "apply order ms");
    for (const size_t wanted : {size_t(1250), size_t(2500), size_t(5000), size_t(kServiceTableSize)}) {
        const size_t services = fillDatabase(db, wanted);
        const db::ServiceList open = db::listServices(db);
        const db::ServiceList reference = referenceOf(open);
        volatile size_t sink = 0;
        const double match = medianMillis(21, [&] { sink = db::matchServices(open, reference).size(); });
        const double apply = medianMillis(11, [&] {
            const edit::ReorderOutcome outcome = edit::applyReferenceOrder(db, reference, {});
            if (outcome.result.step)
                outcome.result.step->undo();
        });
        std::printf("%8zu %12.2f %14.2f %16.2f\n", services, match, match * 1000.0 / double(services), apply);
    }
    std::printf("(the largest row is the most that fits the flash; the goal is under 100 ms)\n");
    DB_ResetState(db);
    return 0;
}
