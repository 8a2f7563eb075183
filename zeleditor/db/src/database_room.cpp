/*
 * Computes the bytes the three list files take: a list with records costs a 4-byte count plus its
 * records, and an empty list costs nothing.
 */
#include "db/image.h"
#include "db/records.h"

namespace db {
namespace {

size_t fileBytes(size_t records, size_t recordSize)
{
    return records == 0 ? 0 : 4 + records * recordSize;
}

} // namespace

size_t databaseFileBytes(size_t satellites, size_t tps, size_t services)
{
    return fileBytes(satellites, SatRecord::kStoredSize) + fileBytes(tps, TpRecord::kStoredSize) +
           fileBytes(services, ServRecord::kStoredSize);
}

} // namespace db
