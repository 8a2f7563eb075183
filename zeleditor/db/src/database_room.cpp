#include "db/image.h"
#include "db/records.h"
#include "flash/fs.h"

namespace db {
namespace {

size_t fileBytes(size_t records, size_t recordSize)
{
    return records == 0 ? 0 : 4 + records * recordSize;
}

} // namespace

// A fresh image has no garbage to collect: the files take whole data blocks.
const size_t kDatabaseRoom = 3 * size_t(FS_BLOCK_SIZE);

size_t databaseFileBytes(size_t satellites, size_t tps, size_t services)
{
    return fileBytes(satellites, SatRecord::kStoredSize) + fileBytes(tps, TpRecord::kStoredSize) +
           fileBytes(services, ServRecord::kStoredSize);
}

} // namespace db
