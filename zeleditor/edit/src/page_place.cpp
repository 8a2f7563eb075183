/*
 * Works out the satellite and TP row a page shows after an edit step. The satellite is the touched
 * one if still listed, else its recorded index, else the one shown; the row is the touched TP's
 * row, else for a deleted TP its old index, else the row shown on that same satellite. Both are
 * then clamped to the lists.
 */
#include "edit/page_place.h"

#include "db/database.h"
#include "edit/satellite_edits.h"
#include "edit/tp_edits.h"

#include <algorithm>

namespace edit {
namespace {

// A row that went past the end steps back to the last one.
int rowWithin(int row, int count)
{
    // Example: row 5 of 3 rows gives 2; a negative row or an empty list gives -1.
    return row < 0 || count == 0 ? -1 : std::min(row, count - 1);
}

int tpCount(const SatRecord* sat)
{
    int count = 0;
    for (const TpRecord* tp = sat ? sat->firstTp : nullptr; tp; tp = tp->next)
        ++count;
    return count;
}

int satelliteAfterStep(const DbState& db, const EditResult& touched, const SatRecord* shownSat)
{
    const int index = satelliteIndex(db, touched.sat);
    if (index >= 0)
        return index;
    // A touched satellite that is no longer listed, as after a delete, falls back to the index it
    // had.
    if (touched.sat)
        return touched.index;
    return std::max(satelliteIndex(db, shownSat), 0);
}

} // namespace

PagePlace placeAfterStep(const DbState& db, const EditResult& touched, const SatRecord* shownSat, int shownRow)
{
    PagePlace place;
    place.satellite = rowWithin(satelliteAfterStep(db, touched, shownSat), db.satCount);
    const SatRecord* sat = satelliteAt(db, place.satellite);
    int row = tpIndex(sat, touched.tp);
    if (row < 0 && sat == touched.sat && touched.change == Change::TpDeleted)
        row = touched.index;
    else if (row < 0 && sat == shownSat)
        row = shownRow;
    place.tpRow = rowWithin(row, tpCount(sat));
    return place;
}

} // namespace edit
