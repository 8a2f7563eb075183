#include <unordered_map>
#include <vector>

#include "db/database.h"
#include "db/image.h"
#include "flash/device.h"
#include "flash/fs.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The stored bytes of the lists, as the three files hold them.
struct EncodedDatabase {
    Bytes satlist;
    Bytes userTp;
    Bytes channel;
    std::unordered_map<ServRecord*, int16_t> tpIdOf; // services in the tree
};

template <typename Record>
void appendRecord(Bytes& out, const Record& record)
{
    out.insert(out.end(), record.stored.begin(), record.stored.end());
}

void startWithCount(Bytes& out, size_t count, size_t recordSize)
{
    out.reserve(4 + count * recordSize);
    out.resize(4);
    db::storeU32(out.data(), uint32_t(count));
}

EncodedDatabase encodeDatabase()
{
    const DbState& s = dbState();
    EncodedDatabase e;
    size_t satCount = 0;
    size_t tpCount = 0;
    for (const SatRecord* sat = s.satList; sat; sat = sat->next) {
        ++satCount;
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next, ++tpCount)
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                e.tpIdOf[serv] = int16_t(tpCount);
    }
    // A list with no records is an empty file, without even its count.
    if (satCount > 0)
        startWithCount(e.satlist, satCount, SatRecord::kStoredSize);
    if (tpCount > 0)
        startWithCount(e.userTp, tpCount, TpRecord::kStoredSize);
    if (s.servCount > 0)
        startWithCount(e.channel, size_t(s.servCount), ServRecord::kStoredSize);
    for (const SatRecord* sat = s.satList; sat; sat = sat->next) {
        appendRecord(e.satlist, *sat);
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            appendRecord(e.userTp, *tp);
    }
    for (int i = 0; i < s.servCount; ++i) {
        ServRecord* serv = s.servTable[i];
        appendRecord(e.channel, *serv);
        if (auto it = e.tpIdOf.find(serv); it != e.tpIdOf.end())
            db::storeU16(&e.channel[e.channel.size() - ServRecord::kStoredSize + ServRecord::kTpId],
                         uint16_t(it->second));
    }
    return e;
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
int writeFile(const char* name, const Bytes& bytes)
{
    FS_DESC* file = FS_FileOpen(name, "w");
    if (!file)
        return DB_ERR_FILE;
    const bool written = bytes.empty() || FS_FileWrite(bytes.data(), uint32_t(bytes.size()), 1, file) == 1;
    const bool closed = FS_FileClose(file) == FS_SUCCESS;
    return written && closed ? DB_OK : DB_ERR_SHORT;
}

int writeDatabase(const EncodedDatabase& e)
{
    int result = writeFile(FS_SATLIST_FILE, e.satlist);
    if (result == DB_OK)
        result = writeFile(FS_USER_TP_FILE, e.userTp);
    if (result == DB_OK)
        result = writeFile(FS_CHANNEL_FILE, e.channel);
    return result;
}

} // namespace

int DB_BuildImage()
{
    flash::Device* device = FS_GetDevice();
    if (!device)
        return DB_ERR_IMAGE;
    formatImage(*device);
    if (FS_Init(&FS_EDITOR_INIT_PARAM) != FS_SUCCESS)
        return DB_ERR_IMAGE;
    const EncodedDatabase encoded = encodeDatabase();
    int result = writeDatabase(encoded);
    // Without the unmount's control record the image does not describe the files.
    if (FS_Terminate() != FS_TERMINATED && result == DB_OK)
        result = DB_ERR_SHORT;
    if (result != DB_OK) {
        // Half a database must not reach a file: leave nothing that loads.
        formatImage(*device);
        return result;
    }
    for (const auto& [serv, tpId] : encoded.tpIdOf)
        serv->set_tp_id(tpId);
    return DB_OK;
}
