// Build and load of the largest databases that fit the flash, against one CRC
// pass over a whole image (the cheapest thing that touches every byte).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "db/database.h"
#include "db/image.h"
#include "flash/file_system.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kFlashRoom = 3 * FS_BLOCK_SIZE;

// Median of `runs` timings of `work`, in microseconds; `prepare` runs untimed.
double medianMicros(
    int runs, const std::function<void()>& work, const std::function<void()>& prepare = [] {})
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

struct Filled {
    size_t services;
    size_t fileBytes;
};

// satCount satellites with tpsPerSat TPs each, then as many services as the
// rest of the flash (and the service table) holds, spread over the TPs.
Filled fillDatabase(DbState& db, int satCount, int tpsPerSat)
{
    DB_ResetState(db);
    std::vector<TpRecord*> tps;
    for (int s = 0; s < satCount; ++s) {
        SatRecord* sat = DB_CreateSat(db, "Sat " + std::to_string(s));
        for (int t = 0; t < tpsPerSat; ++t) {
            TpRecord* tp = DB_NewTp();
            tp->set_sat_id(sat->sat_id());
            tp->set_frequency(10700 + t);
            DB_AppendTp(db, sat, tp);
            tps.push_back(tp);
        }
    }
    const size_t used = 4 + 52 * size_t(satCount) + 4 + 20 * tps.size() + 4;
    const size_t services = std::min<size_t>((kFlashRoom - used) / 38, kServiceTableSize);
    for (size_t i = 0; i < services; ++i) {
        TpRecord* tp = tps[i % tps.size()];
        ServRecord* serv = DB_NewServ();
        serv->set_prog_name("Service " + std::to_string(i));
        serv->set_vid(int16_t(100 + i % 1000));
        serv->set_sat_id(tp->sat_id());
        if (DB_AppendServ(tp->firstServ, serv) == 0)
            tp->firstServ = serv;
        static_cast<void>(DB_AddServToTable(db, serv)); // the count is bounded by the table
    }
    return {services, used + 38 * services};
}

} // namespace

int main()
{
    DbState db;
    std::vector<uint8_t> image(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    volatile uint32_t sink = 0;
    const double crc = medianMicros(51, [&] { sink = FS_Crc32Update(FS_CRC_INIT, image.data(), image.size()); });
    std::printf("one CRC pass over 0x50000 bytes: %.0f us\n", crc);

    struct Shape {
        const char* what;
        int sats, tpsPerSat;
    };
    const Shape shapes[] = {
        {"64 satellites x 16 TPs", 64, 16}, {"1 satellite x 1 TP", 1, 1}, {"200 satellites x 40 TPs", 200, 40}};
    for (const Shape& shape : shapes) {
        const Filled filled = fillDatabase(db, shape.sats, shape.tpsPerSat);
        const double build = medianMicros(21, [&db, &fs] {
            if (DB_BuildImage(db, fs) != DB_OK)
                std::abort();
        });
        const std::vector<uint8_t> built = image;
        const double load = medianMicros(
            21,
            [&db, &fs] {
                if (DB_LoadImage(db, fs) != DB_OK)
                    std::abort();
            },
            [&] { image = built; });
        std::printf("%-24s + %4zu services (%zu of %zu bytes): build %6.0f us = %4.2f CRC passes, "
                    "load %6.0f us = %4.2f CRC passes\n",
                    shape.what, filled.services, filled.fileBytes, kFlashRoom, build, build / crc, load, load / crc);
    }
    DB_ResetState(db);
    return 0;
}
