// Loads arbitrary images into the channel database. The first input byte picks
// how the rest becomes an image:
// - bit 1 clear: the bytes fill the image from the start of the control block
//   (bit 0 set reseals the last control record, so the fuzzer gets past the CRC);
// - bit 1 set: the bytes are the database files, each a 16-bit little-endian
//   length and its bytes (0xFFFF: file missing), written into a fresh image, so
//   that counts, records and links get fuzzed rather than the file system;
//   files that together overflow the flash are skipped.
// A successful load must leave consistent lists that rebuild and load again
// to the same counts.
#include "database_lists.h"
#include "db/database.h"
#include "db/image.h"
#include "flash/file_system.h"
#include "fuzz_check.h"
#include "fuzz_image.h"

#include <algorithm>
#include <vector>

namespace {

void checkConsistent(const DbState& db)
{
    checkDatabaseLists(
        db, {.serv = [](const SatRecord& sat, const ServRecord& serv) { check(serv.sat_id() == sat.sat_id()); }});
    check(db.servCount <= kServiceTableSize);
}

struct FileInput {
    const char* name;
    const uint8_t* bytes; // null: the file is missing
    size_t size;
};

// Splits the input into the database files; a length past the end takes
// what is left.
std::vector<FileInput> splitFiles(const uint8_t* data, size_t size)
{
    static const char* const kNames[] = {FS_SATLIST_FILE, FS_USER_TP_FILE, FS_CHANNEL_FILE, FS_ORG_FAV_LIST_FILE};
    std::vector<FileInput> files;
    for (const char* name : kNames) {
        if (size < 2)
            break;
        const size_t length = size_t{data[0]} | size_t{data[1]} << 8;
        data += 2;
        size -= 2;
        if (length == 0xFFFF) {
            files.push_back({name, nullptr, 0});
            continue;
        }
        const size_t taken = std::min(length, size);
        files.push_back({name, data, taken});
        data += taken;
        size -= taken;
    }
    return files;
}

// Writes the files into a fresh image. False, and nothing to test, when they
// hold more than the flash does: a set-up that cannot be built. Below that
// the data manager must take every write.
bool imageFromFiles(FsState& fs, const uint8_t* data, size_t size)
{
    const std::vector<FileInput> files = splitFiles(data, size);
    check(FS_Init(fs, &FS_EDITOR_INIT_PARAM) == FS_SUCCESS);
    FS_MOUNT_INFO mount;
    check(FS_GetMountInfo(fs, &mount) == FS_SUCCESS);
    size_t total = 0;
    for (const FileInput& file : files)
        total += file.size;
    if (total > mount.capacity) {
        static_cast<void>(FS_Terminate(fs)); // a fresh mount: nothing to lose
        return false;
    }
    for (const FileInput& file : files) {
        if (file.bytes == nullptr)
            continue;
        FS_DESC* desc = FS_FileOpen(fs, file.name, "w");
        check(desc != nullptr);
        if (file.size > 0)
            check(FS_FileWrite(fs, file.bytes, uint32_t(file.size), 1, desc) == 1);
        check(FS_FileClose(fs, desc) == FS_SUCCESS);
    }
    check(FS_Terminate(fs) == FS_TERMINATED);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::vector<uint8_t>& image = erasedImage();
    DbState db;
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    if (data[0] & 2) {
        if (!imageFromFiles(fs, data + 1, size - 1))
            return -1; // kept out of the corpus
    } else {
        overlayImage(image, data + 1, size - 1, data[0] & 1);
    }

    if (DB_LoadImage(db, fs) == DB_OK) {
        checkConsistent(db);
        const int counts[] = {db.satCount, db.tpCount, db.servCount};
        if (DB_BuildImage(db, fs) == DB_OK) {
            check(DB_LoadImage(db, fs) == DB_OK);
            check(!db.loadLoss.any()); // a rebuilt image holds every record
            checkConsistent(db);
            check(counts[0] == db.satCount && counts[1] == db.tpCount && counts[2] == db.servCount);
        }
    } else {
        check(db.satList == nullptr && db.servCount == 0);
    }
    FS_MOUNT_INFO mount;
    check(FS_GetMountInfo(fs, &mount) == FS_ERR_PARAM); // loads and builds leave nothing mounted
    return 0;
}
