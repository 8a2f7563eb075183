#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/image.h"
#include "db/record_chain.h"
#include "flash/fs.h"
#include "linking.h"

namespace {

// Closes the file on every way out of a read.
class OpenFile {
public:
    OpenFile(FsState& fs, const char* name) : m_fs(fs), m_desc(FS_FileOpen(fs, name, "r")) {}
    // A file opened for reading has nothing to flush: its close cannot lose data.
    ~OpenFile()
    {
        if (m_desc)
            static_cast<void>(FS_FileClose(m_fs, m_desc));
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    FS_DESC* get() const { return m_desc; }

private:
    FsState& m_fs;
    FS_DESC* m_desc;
};

// The size of a file as the mount found it; nothing when it holds no such file.
std::optional<uint32_t> sizeInMount(FsState& fs, const char* name)
{
    FS_MOUNT_INFO mount;
    if (FS_GetMountInfo(fs, &mount) != FS_SUCCESS)
        return std::nullopt;
    for (const FS_FILE_INFO& file : mount.files)
        if (file.name == name)
            return file.size;
    return std::nullopt;
}

int recordsIn(uint32_t size, uint32_t recordSize)
{
    return size <= 4 ? 0 : int((size - 4 + recordSize - 1) / recordSize);
}

// The records a database file holds after its count, a cut-short last one
// included, but no more than the count says; 0 for a missing or empty file.
// A file that is there but does not open counts by its size, and is named
// in `unreadable`.
int recordsInFile(FsState& fs, const char* name, uint32_t recordSize, std::vector<platform::Message>& unreadable)
{
    OpenFile file(fs, name);
    if (!file.get()) {
        const std::optional<uint32_t> size = sizeInMount(fs, name);
        if (!size)
            return 0;
        // With the file in the table, a refused open is a failed checksum.
        unreadable.push_back(
            {QT_TRANSLATE_NOOP("CoreMessage", "%1 could not be opened (its contents do not match their checksum)"),
             {name}});
        return recordsIn(*size, recordSize);
    }
    const int held = recordsIn(FS_FileSize(fs, file.get()), recordSize);
    const int count = DB_ReadRecordCount(fs, file.get());
    if (count < 0 && held > 0)
        unreadable.push_back({QT_TRANSLATE_NOOP("CoreMessage", "%1 holds no readable record count"), {name}});
    return count < 0 ? held : std::min(count, held);
}

// The load has failed already: the unmount only lets go of the file system.
int failLoad(DbState& db, FsState& fs, int result)
{
    static_cast<void>(FS_Terminate(fs));
    DB_FreeAll(db);
    return result;
}

template <typename Record>
bool readRecord(FsState& fs, FS_DESC* file, Record* record)
{
    return FS_FileRead(fs, record->stored.data(), Record::kStoredSize, 1, file) == 1;
}

} // namespace

int DB_ReadRecordCount(FsState& fs, FS_DESC* file)
{
    uint8_t bytes[4];
    if (FS_FileSeek(fs, file, 0, FS_SEEK_SET) != FS_SUCCESS || FS_FileRead(fs, bytes, 4, 1, file) != 1)
        return -1;
    return db::loadI32(bytes);
}

int DB_ReadSatList(DbState& db, FsState& fs)
{
    OpenFile file(fs, FS_SATLIST_FILE);
    if (!file.get())
        return DB_ERR_FILE;
    // A database without satellites is saved as an empty file: load it as such.
    if (FS_FileSize(fs, file.get()) == 0)
        return 0;
    const int count = DB_ReadRecordCount(fs, file.get());
    if (count <= 0)
        return DB_ERR_COUNT;
    db.satCount = 0;
    SatRecord* tail = nullptr;
    for (int i = 0; i < count; ++i) {
        SatRecord* sat = DB_NewSat();
        if (!readRecord(fs, file.get(), sat)) {
            delete sat;
            return DB_ERR_SHORT;
        }
        db::chain::append(db.satList, tail, sat);
        ++db.satCount;
    }
    return db.satCount;
}

int DB_ReadTpList(DbState& db, FsState& fs)
{
    OpenFile file(fs, FS_USER_TP_FILE);
    if (!file.get())
        return DB_ERR_FILE;
    const int count = DB_ReadRecordCount(fs, file.get());
    if (count < 0)
        return DB_ERR_COUNT;
    db.tpCount = 0;
    TpRecord* tail = nullptr;
    for (int i = 0; i < count; ++i) {
        TpRecord* tp = DB_NewTp();
        if (!readRecord(fs, file.get(), tp)) {
            delete tp;
            return DB_ERR_SHORT;
        }
        tp->tp_id = int16_t(db.tpCount++);
        db::chain::append(db.tpPool, tail, tp);
    }
    return db.tpCount;
}

int DB_ReadServList(DbState& db, FsState& fs)
{
    OpenFile file(fs, FS_CHANNEL_FILE);
    if (!file.get())
        return DB_ERR_FILE;
    const int count = DB_ReadRecordCount(fs, file.get());
    if (count < 0)
        return DB_ERR_COUNT;
    ServRecord* tail = nullptr;
    int read = 0;
    // Records beyond the table's room are left in the file: the table bounds
    // the channel list, whatever the count says.
    for (; read < count && db.servCount < kServiceTableSize; ++read) {
        ServRecord* serv = DB_NewServ();
        if (!readRecord(fs, file.get(), serv)) {
            delete serv;
            return DB_ERR_SHORT;
        }
        db::chain::append(db.servPool, tail, serv);
        static_cast<void>(DB_AddServToTable(db, serv)); // the loop's bound keeps room
    }
    return read;
}

int DB_ReadFavNames(DbState& db, FsState& fs)
{
    db.favListAsLoaded.reset();
    OpenFile file(fs, FS_ORG_FAV_LIST_FILE);
    if (!file.get()) {
        DB_SetDefaultFavNames(db, true);
        return DB_ERR_FILE;
    }
    // Every image the editor builds holds the file empty: nothing is lost.
    if (FS_FileSize(fs, file.get()) == 0) {
        DB_SetDefaultFavNames(db, true);
        return 0;
    }
    uint8_t bytes[kFavGroupCount * FavGroup::kStoredSize];
    if (FS_FileRead(fs, bytes, sizeof bytes, 1, file.get()) != 1) {
        DB_SetDefaultFavNames(db, true);
        return DB_ERR_SHORT;
    }
    db.favListAsLoaded.emplace();
    std::copy(std::begin(bytes), std::end(bytes), db.favListAsLoaded->begin());
    for (int g = 0; g < kFavGroupCount; ++g) {
        auto& stored = db.favGroups[g].stored;
        std::memcpy(stored.data(), bytes + static_cast<size_t>(g) * FavGroup::kStoredSize, FavGroup::kStoredSize);
        stored[FavGroup::kStoredSize - 1] = 0;
    }
    DB_SetDefaultFavNames(db, false);
    return kFavGroupCount;
}

int DB_LoadImage(DbState& db, FsState& fs)
{
    if (FS_Init(fs, &FS_EDITOR_INIT_PARAM) != FS_SUCCESS)
        return DB_ERR_IMAGE;
    DB_FreeAll(db);
    db.loadLoss = {};
    if (DB_ReadSatList(db, fs) < 0)
        return failLoad(db, fs, DB_ERR_FILE);
    // A damaged TP or service file costs its records, not the load: the
    // records are counted so that the loss can be told.
    DbLoadLoss loss;
    loss.tpsInFile = recordsInFile(fs, FS_USER_TP_FILE, TpRecord::kStoredSize, loss.unreadableFiles);
    loss.servicesInFile = recordsInFile(fs, FS_CHANNEL_FILE, ServRecord::kStoredSize, loss.unreadableFiles);
    if (DB_ReadTpList(db, fs) < 0)
        DB_FreeTpPool(db);
    if (DB_ReadServList(db, fs) < 0)
        DB_FreeServPool(db);
    db::linkPools(db, db::ServMatch::SatAndTp);
    loss.favNamesLost = DB_ReadFavNames(db, fs) == DB_ERR_SHORT;
    // The unmount writes the control record a load leaves in the image.
    if (FS_Terminate(fs) != FS_TERMINATED) {
        DB_FreeAll(db);
        return DB_ERR_IMAGE;
    }
    loss.tpsLost = loss.tpsInFile - db.tpCount;
    loss.servicesLost = loss.servicesInFile - db.servCount;
    db.loadLoss = loss;
    return DB_OK;
}

int DB_RelinkStbData(DbState& db)
{
    db::linkPools(db, db::ServMatch::TpOnly);
    return DB_OK;
}
