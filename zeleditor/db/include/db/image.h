#pragma once
// Conversion between the in-memory database and the database files inside
// a flash image, through the file system the caller attached it to.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "flash/fs.h"
#include "platform/message.h"

struct DbState;

struct DbLoadLoss;

constexpr size_t kFormatTemplateSize = 248;

// What the data blocks hold for the database files: all of them but the spare.
constexpr size_t kDatabaseFileRoom = 3 * size_t{FS_BLOCK_SIZE};
// The bytes the database files take (the three record files, counts
// included, and OrgFavList.txt when a build writes it), with that many
// more satellites, TPs and services than the lists hold. A rebuild fits the
// image while this is at most kDatabaseFileRoom.
[[nodiscard]] size_t DB_DatabaseFileBytes(const DbState& db, int moreSats = 0, int moreTps = 0, int moreServs = 0);

// The control block of a freshly formatted image: two control records that
// describe one empty file, "OrgFavList.txt", then two 0xFF bytes.
const std::array<uint8_t, kFormatTemplateSize>& DB_FormatTemplate();

// Mounts fs, decodes the database files into the lists, unmounts. 0, or
// DB_ERR_IMAGE / DB_ERR_FILE. A present but empty satlist.txt loads as an
// empty database. What a 0 load could not bring in is in db.loadLoss.
[[nodiscard]] int DB_LoadImage(DbState& db, FsState& fs);
// Rebuilds the image attached to fs from the lists. 0, or DB_ERR_IMAGE /
// DB_ERR_FILE / DB_ERR_SHORT. On failure the lists are unchanged and the
// image holds only the format template, which does not load.
[[nodiscard]] int DB_BuildImage(DbState& db, FsState& fs);
// Links what the pools hold after an upload (services by tp_id alone).
// Always 0: linking cannot fail, so there is nothing to check.
int DB_RelinkStbData(DbState& db);

// Steps of the load, on a mounted file system.
// The int32 at the start of an open file, or -1 when 4 bytes cannot be read.
[[nodiscard]] int DB_ReadRecordCount(FsState& fs, FS_DESC* file);
[[nodiscard]] int DB_ReadSatList(DbState& db, FsState& fs);
[[nodiscard]] int DB_ReadTpList(DbState& db, FsState& fs);
[[nodiscard]] int DB_ReadServList(DbState& db, FsState& fs);
// 6, 0 for the empty file every rebuilt image holds, or DB_ERR_FILE /
// DB_ERR_SHORT; the six defaults stand wherever no name was read.
[[nodiscard]] int DB_ReadFavNames(DbState& db, FsState& fs);

namespace db {

// Why a build failed, for a message: the text for a DB_BuildImage result,
// marked for the catalogs.
const char* buildErrorText(int result);

// What a load left out, whole sentences: each unreadable file, then the
// records lost, such as "2 of 5 TP records and 1 of 3 service records could
// not be read"; none when nothing was.
std::vector<platform::Message> loadLossMessages(const DbLoadLoss& loss);
// Those in English on one line, joined by "; "; empty when nothing was lost.
std::string describeLoadLoss(const DbLoadLoss& loss);

} // namespace db
