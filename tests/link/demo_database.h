/*
 * Builds a fixed three-satellite demo database, renders any database as text lines holding only
 * the fields the serial line carries, and writes or reads a database as a flash image file.
 * carriedTree is the form the tests compare, so two databases with equal lines agree in every
 * field the line carries. The file helpers point a FileSystem at a buffer of FS_IMAGE_SIZE bytes
 * and run DB_BuildImage or DB_LoadImage on it.
 */
#pragma once
// A small database with every field the line carries set to something
// telling, written out as a satellite file when asked.
#include "db/image.h"
#include "db_fixture.h"
#include "flash/file_system.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline void buildDemoDatabase(DbState& db)
{
    DB_ResetState(db);
    const struct {
        const char* name;
        int16_t satId, lnbType, low, high;
        uint16_t position;
        uint32_t switches;
    } sats[] = {
        {"East 19.2", 5, 0, 9750, 10600, 0x0132, 0x1 | (1u << 3)},
        {"ABCDEFGHIJKLM", 9, 1, 11300, 11300, 0x11E0, 0x2 | (3u << 5)},
        {"Quiet", 12, 1, 5150, 5150, 0x0000, 0},
    };
    int n = 0;
    for (const auto& s : sats) {
        SatRecord* sat = dbtest::addSat(db, s.name, s.satId);
        sat->set_lnb_type(s.lnbType);
        sat->set_lnb_low(s.low);
        sat->set_lnb_high(s.high);
        sat->set_position(s.position);
        sat->set_switch_word(s.switches);
        // Satellite 12 gets no TPs, so the tree also holds a satellite with an empty TP list.
        const int tpCount = s.satId == 12 ? 0 : 3;
        for (int t = 0; t < tpCount; ++t) {
            // n counts services over the whole database, so frequencies differ from TP to TP: the
            // first satellite's first TP is 10700, and its second, made after four services (n=4),
            // is 10700+600+1=11301, polarisation 1, symbol rate 22500.
            TpRecord* tp = dbtest::addTp(db, sat, 10700 + 150 * n + t, t % 2, 22000 + 500 * t);
            // TP t gets 4−t services, so each satellite with three TPs holds 4+3+2=9.
            for (int v = 0; v < 4 - t; ++v, ++n) {
                ServRecord* serv =
                    dbtest::addServ(db, tp, "Service " + std::to_string(n), v == 3 ? 0 : int16_t(0x100 + n));
                serv->set_aid(int16_t(0x200 + n));
                serv->set_pcr(int16_t(0x300 + n));
                serv->set_sid(int16_t(1000 + n));
                // Every third service by n carries the CAS attribute.
                serv->set_attr(n % 3 == 0 ? ServRecord::kAttrCas : 0);
            }
        }
    }
}

// The tree as the line carries it, one line a record, in list order: what
// the wire does not hold is left out, what it narrows is narrowed.
inline std::vector<std::string> carriedTree(DbState& db)
{
    constexpr uint32_t kCarriedSwitches = SatRecord::kToneMask | SatRecord::kLnbPowerMask | SatRecord::kDiseqcMask;
    std::vector<std::string> lines;
    for (SatRecord* sat = db.satList; sat; sat = sat->next) {
        std::ostringstream s;
        // Names are cut to 13 characters, the LNB type becomes whether it is non-zero, and the
        // switch word keeps only tone, LNB power and DiSEqC bits; the demo name ABCDEFGHIJKLM is
        // exactly 13 long.
        s << "S " << sat->name().substr(0, 13) << ' ' << (sat->lnb_type() != 0) << ' ' << sat->lnb_low() << ' '
          << sat->lnb_high() << ' ' << sat->position() << ' ' << (sat->switch_word() & kCarriedSwitches);
        lines.push_back(s.str());
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            std::ostringstream t;
            // The casts to uint16_t wrap frequency and symbol rate above 65535; polarisation
            // becomes a flag for anything not vertical.
            t << " T " << uint16_t(tp->frequency()) << ' ' << uint16_t(tp->symbol_rate()) << ' '
              << (tp->polarisation() != TpRecord::kVertical);
            lines.push_back(t.str());
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next) {
                std::ostringstream p;
                p << "  P " << serv->prog_name() << ' ' << serv->vid() << ' ' << serv->aid() << ' ' << serv->pcr()
                  << ' ' << serv->sid() << ' ' << (serv->attr() & ServRecord::kAttrCas);
                lines.push_back(p.str());
            }
        }
    }
    return lines;
}

// Builds the image of the current database and writes it to path.
inline bool writeSatelliteFile(DbState& db, const std::string& path)
{
    // The buffer starts as all 0xFF, so whatever the build leaves unwritten stays 0xFF in the
    // file.
    std::vector<uint8_t> image(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    const int result = DB_BuildImage(db, fs);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // The file is written even when the build fails; true comes back only when both the build and
    // the write succeeded.
    return result == 0 && out.good();
}

inline bool readSatelliteFile(DbState& db, const std::string& path)
{
    std::vector<uint8_t> image(FS_IMAGE_SIZE, 0xFF);
    std::ifstream in(path, std::ios::binary);
    // A file shorter than FS_IMAGE_SIZE fails the read, and false comes back before anything is
    // loaded.
    if (!in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size())))
        return false;
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    const int result = DB_LoadImage(db, fs);
    return result == 0;
}
