#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "db/database.h"
#include "db/image.h"
#include "flash/device.h"
#include "flash/fs.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The numbers the files link by. A TP or a service belongs to the satellite
// and TP it sits under, whatever its own bytes say: an undone delete brings
// back records numbered before a download renumbered the rest.
struct Links {
    int16_t satId;
    int16_t tpId;
};

// The stored bytes of the lists, as the three files hold them.
struct EncodedDatabase {
    Bytes satlist;
    Bytes userTp;
    Bytes channel;
    std::vector<std::pair<SatRecord*, int16_t>> satIds; // in list order
    std::unordered_map<ServRecord*, Links> linksOf; // services in the tree
};

template <typename Record>
void appendRecord(Bytes& out, const Record& record)
{
    out.insert(out.end(), record.stored.begin(), record.stored.end());
}

// Overwrites a field of the record appended last.
template <typename Record>
void patchLast(Bytes& out, size_t offset, int16_t value)
{
    db::storeU16(&out[out.size() - Record::kStoredSize + offset], uint16_t(value));
}

void startWithCount(Bytes& out, size_t count, size_t recordSize)
{
    out.reserve(4 + count * recordSize);
    out.resize(4);
    db::storeU32(out.data(), uint32_t(count));
}

// Each satellite's own number; when two share one, every satellite is
// numbered as a download numbers them, or the load would give both one's TPs.
std::vector<std::pair<SatRecord*, int16_t>> satelliteIds(const DbState& db)
{
    std::vector<std::pair<SatRecord*, int16_t>> ids;
    std::unordered_set<int16_t> seen;
    bool shared = false;
    for (SatRecord* sat = db.satList; sat; sat = sat->next) {
        ids.emplace_back(sat, sat->sat_id());
        shared = !seen.insert(sat->sat_id()).second || shared;
    }
    if (shared)
        for (size_t i = 0; i < ids.size(); ++i)
            ids[i].second = int16_t(i);
    return ids;
}

EncodedDatabase encodeDatabase(const DbState& db)
{
    EncodedDatabase e;
    e.satIds = satelliteIds(db);
    size_t tpCount = 0;
    for (const auto& [sat, satId] : e.satIds)
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next, ++tpCount)
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                e.linksOf[serv] = {satId, int16_t(tpCount)};
    // A list with no records is an empty file, without even its count.
    if (!e.satIds.empty())
        startWithCount(e.satlist, e.satIds.size(), SatRecord::kStoredSize);
    if (tpCount > 0)
        startWithCount(e.userTp, tpCount, TpRecord::kStoredSize);
    if (db.servCount > 0)
        startWithCount(e.channel, size_t(db.servCount), ServRecord::kStoredSize);
    for (const auto& [sat, satId] : e.satIds) {
        appendRecord(e.satlist, *sat);
        patchLast<SatRecord>(e.satlist, SatRecord::kSatId, satId);
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            appendRecord(e.userTp, *tp);
            patchLast<TpRecord>(e.userTp, TpRecord::kSatId, satId);
        }
    }
    for (int i = 0; i < db.servCount; ++i) {
        ServRecord* serv = db.servTable[i];
        appendRecord(e.channel, *serv);
        if (auto it = e.linksOf.find(serv); it != e.linksOf.end()) {
            patchLast<ServRecord>(e.channel, ServRecord::kSatId, it->second.satId);
            patchLast<ServRecord>(e.channel, ServRecord::kTpId, it->second.tpId);
        }
    }
    return e;
}

// The lists take the numbers the files hold, so the document matches its file.
void keepNumbers(const EncodedDatabase& e)
{
    for (const auto& [sat, satId] : e.satIds) {
        sat->set_sat_id(satId);
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            tp->set_sat_id(satId);
    }
    for (const auto& [serv, links] : e.linksOf) {
        serv->set_sat_id(links.satId);
        serv->set_tp_id(links.tpId);
    }
}

// Erased blocks and the template's control block: an image with no database.
void formatImage(flash::Device& device)
{
    for (uint32_t pos = 0; pos < FS_IMAGE_SIZE; pos += FS_BLOCK_SIZE)
        device.erase(pos);
    const auto& bytes = DB_FormatTemplate();
    device.program(0, bytes.data(), uint32_t(bytes.size()));
}

// A close whose flush fails (flash full, short write) counts as a short write:
// the file is not what was written.
int writeFile(FsState& fs, const char* name, const Bytes& bytes)
{
    FS_DESC* file = FS_FileOpen(fs, name, "w");
    if (!file)
        return DB_ERR_FILE;
    const bool written = bytes.empty() || FS_FileWrite(fs, bytes.data(), uint32_t(bytes.size()), 1, file) == 1;
    const bool closed = FS_FileClose(fs, file) == FS_SUCCESS;
    return written && closed ? DB_OK : DB_ERR_SHORT;
}

int writeDatabase(FsState& fs, const EncodedDatabase& e, const DbState& db)
{
    int result = writeFile(fs, FS_SATLIST_FILE, e.satlist);
    if (result == DB_OK)
        result = writeFile(fs, FS_USER_TP_FILE, e.userTp);
    if (result == DB_OK)
        result = writeFile(fs, FS_CHANNEL_FILE, e.channel);
    // Otherwise the template's empty file stands, as in every image before.
    if (const auto favList = db::favListToWrite(db); favList && result == DB_OK)
        result = writeFile(fs, FS_ORG_FAV_LIST_FILE, Bytes(favList->begin(), favList->end()));
    return result;
}

} // namespace

int DB_BuildImage(DbState& db, FsState& fs)
{
    flash::Device* device = FS_GetDevice(fs);
    if (!device)
        return DB_ERR_IMAGE;
    formatImage(*device);
    if (FS_Init(fs, &FS_EDITOR_INIT_PARAM) != FS_SUCCESS)
        return DB_ERR_IMAGE;
    const EncodedDatabase encoded = encodeDatabase(db);
    int result = writeDatabase(fs, encoded, db);
    // Without the unmount's control record the image does not describe the files.
    if (FS_Terminate(fs) != FS_TERMINATED && result == DB_OK)
        result = DB_ERR_SHORT;
    if (result != DB_OK) {
        // Half a database must not reach a file: leave nothing that loads.
        formatImage(*device);
        return result;
    }
    keepNumbers(encoded);
    return DB_OK;
}
