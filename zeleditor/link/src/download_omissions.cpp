/*
 * Walks the database in the order a download sends it, satellite by satellite and TP by TP, and
 * notes each kept service bit the wire drops. It then splits that walk and the channel order in
 * servTable into TV and radio sequences and compares them; any difference means the box's
 * numbering will not match the channel order.
 */
#include "link/download_omissions.h"

#include <vector>

#include "db/database.h"

namespace {

// Each kind in its own list: the box numbers TV and radio services apart.
struct KindOrder {
    std::vector<const ServRecord*> tv;
    std::vector<const ServRecord*> radio;

    void add(const ServRecord* serv) { (serv->isRadio() ? radio : tv).push_back(serv); }
    // Compares both vectors element by element, by pointer, so each service must stand at the same
    // position.
    bool operator==(const KindOrder&) const = default;
};

} // namespace

DownloadOmissions findDownloadOmissions(const DbState& db)
{
    DownloadOmissions found;
    KindOrder sent;
    for (const SatRecord* sat = db.satList; sat; sat = sat->next)
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next) {
                sent.add(serv);
                // Each flag stays true once one service sets it.
                found.pmt = found.pmt || serv->pmt() != 0;
                found.lock = found.lock || (serv->attr() & ServRecord::kAttrLock) != 0;
                found.skip = found.skip || (serv->attr() & ServRecord::kAttrSkip) != 0;
                found.favourites = found.favourites || (serv->attr() & ServRecord::kAttrFavourites) != 0;
            }
    KindOrder channels;
    for (int i = 0; i < db.servCount; ++i)
        channels.add(db.servTable[size_t(i)]);
    // TV A, B in servTable but B, A in the tree counts; TV and radio services that are only
    // interleaved differently do not, since each kind is compared apart.
    found.channelOrder = channels != sent;
    return found;
}
