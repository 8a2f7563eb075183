#pragma once
// An image attached to a file system, and files written into it by hand,
// for tests that load what the box or a damaged file could hold.
#include <map>
#include <string>
#include <vector>

#include "db/image.h"
#include "db_fixture.h"
#include "flash/control_record.h"
#include "flash/file_system.h"
#include "image_mutation.h"

namespace dbtest {

using Bytes = std::vector<uint8_t>;

inline Bytes counted(int32_t count, const Bytes& records = {})
{
    Bytes bytes(4 + records.size());
    db::storeU32(bytes.data(), uint32_t(count));
    std::copy(records.begin(), records.end(), bytes.begin() + 4);
    return bytes;
}

template <typename Record>
Bytes storedBytes(const std::vector<Record>& records)
{
    Bytes bytes;
    for (const Record& r : records)
        bytes.insert(bytes.end(), r.stored.begin(), r.stored.end());
    return bytes;
}

// Erases the image, which must be the one attached to fs, and writes
// exactly these files into it.
inline void writeFilesInto(FsState& fs, Bytes& image, const std::map<std::string, Bytes>& files)
{
    std::fill(image.begin(), image.end(), 0xFF);
    ASSERT_EQ(FS_Init(fs, &FS_EDITOR_INIT_PARAM), FS_SUCCESS);
    for (const auto& [name, bytes] : files) {
        FS_DESC* file = FS_FileOpen(fs, name.c_str(), "w");
        ASSERT_NE(file, nullptr) << name;
        if (!bytes.empty()) {
            ASSERT_EQ(FS_FileWrite(fs, bytes.data(), uint32_t(bytes.size()), 1, file), 1u) << name;
        }
        ASSERT_EQ(FS_FileClose(fs, file), FS_SUCCESS);
    }
    ASSERT_EQ(FS_Terminate(fs), FS_TERMINATED);
}

// A satellite file's bytes holding exactly these files.
inline Bytes imageHolding(const std::map<std::string, Bytes>& files)
{
    Bytes image(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    writeFilesInto(fs, image, files);
    return image;
}

// Asks for the check of the file's CRC at open and gives it a wrong one, as
// a file damaged on the box or on disk would hold.
inline void breakFileChecksum(Bytes& image, const std::string& name)
{
    const auto last = flashtest::lastControlRecord(image);
    ASSERT_TRUE(last);
    const std::span<uint8_t> bytes = std::span(image).subspan(last->offset, last->size);
    auto record = flash::decodeControlRecord(bytes);
    ASSERT_TRUE(record);
    const auto file = std::find_if(record->files.begin(), record->files.end(),
                                   [&](const flash::FileEntry& f) { return f.name == name; });
    ASSERT_NE(file, record->files.end()) << name;
    file->crcValid = 1;
    file->fileCrc = 0x12345678;
    flash::encodeControlRecord(*record, bytes);
}

// The test's image attached to a file system of its own.
class ImageTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        FS_SetImage(m_fs, m_image.data());
    }

    // An erased image holding exactly these files.
    void writeFiles(const std::map<std::string, Bytes>& files) { writeFilesInto(m_fs, m_image, files); }

    Bytes m_image = Bytes(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem m_fs;
};

inline SatRecord sat(int16_t satId, const std::string& name = "Sat")
{
    SatRecord s;
    s.set_sat_id(satId);
    s.set_name(name);
    return s;
}

inline TpRecord tp(int16_t satId, int32_t frequency)
{
    TpRecord t;
    t.set_sat_id(satId);
    t.set_frequency(frequency);
    return t;
}

inline ServRecord serv(const std::string& name, int16_t satId, int16_t tpId)
{
    ServRecord s;
    s.set_prog_name(name);
    s.set_vid(1);
    s.set_sat_id(satId);
    s.set_tp_id(tpId);
    return s;
}

// "sat: tp tp | sat: tp" with each TP as "frequency[services]".
inline std::string describeTree(DbState& db)
{
    std::string text;
    for (const SatRecord* s = db.satList; s; s = s->next) {
        text += s->name() + ":";
        for (const TpRecord* t = s->firstTp; t; t = t->next) {
            text += " " + std::to_string(t->frequency()) + "[";
            for (const ServRecord* v = t->firstServ; v; v = v->next)
                text += (v == t->firstServ ? "" : ",") + v->prog_name();
            text += "]";
        }
        text += s->next ? " | " : "";
    }
    return text;
}

} // namespace dbtest
