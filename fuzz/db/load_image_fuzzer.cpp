// Loads arbitrary images into the channel database. The first input byte picks
// how the rest becomes an image:
// - bit 1 clear: the bytes fill the image from the start of the control block
//   (bit 0 set reseals the last control record, so the fuzzer gets past the CRC);
// - bit 1 set: the bytes are the database files, each a 16-bit little-endian
//   length and its bytes (0xFFFF: file missing), written into a fresh image, so
//   that counts, records and links get fuzzed rather than the file system.
// A successful load must leave consistent lists that rebuild and load again
// to the same counts.
#include "database_lists.h"
#include "db/database.h"
#include "db/image.h"
#include "flash/fs_state.h"
#include "fuzz_check.h"
#include "fuzz_image.h"

#include <algorithm>

namespace {

void checkConsistent()
{
    checkDatabaseLists({.serv = [](const SatRecord& sat, const ServRecord& serv) {
        check(serv.sat_id() == sat.sat_id());
    }});
    check(dbState().servCount <= kServiceTableSize);
}

void imageFromFiles(const uint8_t* data, size_t size)
{
    static const char* const kNames[] = {"satlist.txt", "user_tp.txt", "channel.txt", "OrgFavList.txt"};
    check(FS_Init(&FS_EDITOR_INIT_PARAM) == FS_SUCCESS);
    for (const char* name : kNames) {
        if (size < 2)
            break;
        const size_t length = data[0] | (data[1] << 8);
        data += 2;
        size -= 2;
        if (length == 0xFFFF)
            continue;
        const size_t taken = std::min(length, size);
        FS_DESC* file = FS_FileOpen(name, "w");
        check(file != nullptr);
        if (taken > 0)
            check(FS_FileWrite(data, uint32_t(taken), 1, file) == 1);
        check(FS_FileClose(file) == FS_SUCCESS);
        data += taken;
        size -= taken;
    }
    check(FS_Terminate() == FS_TERMINATED);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::vector<uint8_t>& image = erasedImage();
    FS_ResetState();
    DB_ResetState();
    FS_SetImage(image.data());
    if (data[0] & 2)
        imageFromFiles(data + 1, size - 1);
    else
        overlayImage(image, data + 1, size - 1, data[0] & 1);

    if (DB_LoadImage() == DB_OK) {
        checkConsistent();
        const int counts[] = {dbState().satCount, dbState().tpCount, dbState().servCount};
        if (DB_BuildImage() == DB_OK) {
            check(DB_LoadImage() == DB_OK);
            check(!dbState().loadLoss.any()); // a rebuilt image holds every record
            checkConsistent();
            check(counts[0] == dbState().satCount && counts[1] == dbState().tpCount &&
                  counts[2] == dbState().servCount);
        }
    } else {
        check(dbState().satList == nullptr && dbState().servCount == 0);
    }
    DB_ResetState();
    FS_ResetState();
    return 0;
}
