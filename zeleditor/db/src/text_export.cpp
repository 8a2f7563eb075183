/*
 * Writes the database as comma-separated text with one row per service, all TV services first and
 * then all radio, each pass in satellite, TP and service chain order, and writes the whole text
 * through writeFileSafely.
 */
#include "db/text_export.h"

#include <cstdio>
#include <string>

#include "db/database.h"
#include "db/safe_write.h"

namespace {

std::string exportRow(const TpRecord& tp, const ServRecord& serv)
{
    char row[160];
    // Each row holds R or V, the quoted name, the frequency, the symbol rate, the polarisation
    // word, then sid, vid and aid, and 1 when flag is nonzero, else 0; rows end in CR LF.
    const int n = std::snprintf(row, sizeof row, "%c,\"%s\",%d,%d,%s,%d,%d,%d,%d\r\n", serv.isRadio() ? 'R' : 'V',
                                serv.prog_name().c_str(), tp.frequency(), tp.symbol_rate(),
                                tp.polarisation() == TpRecord::kHorizontal ? "Horizontal" : "Vertical", serv.sid(),
                                serv.vid(), serv.aid(), serv.flag() != 0 ? 1 : 0);
    return std::string(row, size_t(n));
}

} // namespace

int DB_ExportText(const DbState& db, const std::filesystem::path& path, platform::Message* error)
{
    std::string text;
    // The false pass writes the non-radio services, and the true pass the radio ones.
    for (const bool radioPass : {false, true})
        for (const SatRecord* sat = db.satList; sat; sat = sat->next)
            for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next)
                for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                    if (serv->isRadio() == radioPass)
                        text += exportRow(*tp, *serv);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // Returns 0 on success and -1 when the write fails, with the reason in error.
    return db::writeFileSafely(path, {bytes, text.size()}, error) ? 0 : -1;
}
