#include "db/database.h"
#include "db/image.h"

namespace {

// A list without records is an empty file, without even its count.
size_t fileBytes(int records, size_t recordSize)
{
    return records > 0 ? 4 + size_t(records) * recordSize : 0;
}

} // namespace

size_t DB_DatabaseFileBytes(const DbState& db, int moreSats, int moreTps, int moreServs)
{
    const size_t favList = db::favListToWrite(db) ? size_t{kFavGroupCount} * FavGroup::kStoredSize : 0;
    return fileBytes(db.satCount + moreSats, SatRecord::kStoredSize) +
           fileBytes(db.tpCount + moreTps, TpRecord::kStoredSize) +
           fileBytes(db.servCount + moreServs, ServRecord::kStoredSize) + favList;
}
