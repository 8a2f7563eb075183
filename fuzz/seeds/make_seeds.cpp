// Writes full-size seed inputs for the flash and database fuzz targets into
// OUTDIR/flash and OUTDIR/db: images as a box leaves them after many saves,
// with stale control records ahead of the live one, file extents scattered
// over the data blocks by rewrites in place, and garbage collection behind
// them; besides, the database files alone, for the database target's files
// mode. Everything comes from fixed seeds, so two runs write the same bytes.
#include "db/database.h"
#include "db/image.h"
#include "flash/control_record.h"
#include "flash/file_system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Inputs start with a mode byte; see each fuzz target.
constexpr uint8_t kImageMode = 0x00;
constexpr uint8_t kFilesMode = 0x02;
constexpr const char* kDatabaseFiles[] = {FS_SATLIST_FILE, FS_USER_TP_FILE, FS_CHANNEL_FILE, FS_ORG_FAV_LIST_FILE};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "make_seeds: %s\n", what.c_str());
    std::exit(1);
}

void require(bool condition, const std::string& what)
{
    if (!condition)
        fail(what);
}

struct Shape {
    const char* name;
    int satellites;
    int tpsPerSat;
    int services; // capped by what the flash holds
    int rewrites; // in-place rewrites of database files after the build
    int scratchSaves; // rewrites of a scratch file that push garbage collection
};

void fillDatabase(DbState& db, const Shape& shape, std::mt19937& rng)
{
    DB_ResetState(db);
    std::vector<TpRecord*> tps;
    for (int s = 0; s < shape.satellites; ++s) {
        SatRecord* sat = DB_CreateSat(db, "Sat " + std::to_string(s));
        sat->set_position(uint16_t(rng() % 3600));
        for (int t = 0; t < shape.tpsPerSat; ++t) {
            TpRecord* tp = DB_NewTp();
            tp->set_sat_id(sat->sat_id());
            tp->set_frequency(int32_t(10700 + rng() % 2050));
            tp->set_polarisation(int32_t(rng() % 2));
            tp->set_symbol_rate(int32_t(22000 + rng() % 8000));
            DB_AppendTp(db, sat, tp);
            tps.push_back(tp);
        }
    }
    // Record sizes as stored: 52, 20 and 38 bytes, each list after a count.
    const size_t listsBytes = 12 + 52 * size_t(shape.satellites) + 20 * tps.size();
    const int room = int((3 * FS_BLOCK_SIZE - listsBytes) / 38);
    for (int i = 0; i < std::min(shape.services, room); ++i) {
        TpRecord* tp = tps[rng() % tps.size()];
        ServRecord* serv = DB_NewServ();
        serv->set_prog_name("Service " + std::to_string(i));
        serv->set_vid(int16_t(100 + rng() % 8000));
        serv->set_aid(int16_t(100 + rng() % 8000));
        serv->set_sid(int16_t(rng() % 30000));
        serv->set_sat_id(tp->sat_id());
        if (DB_AppendServ(tp->firstServ, serv) == 0)
            tp->firstServ = serv;
        require(DB_AddServToTable(db, serv) == DB_OK, "service table full");
    }
}

std::vector<uint8_t> readFile(FsState& fileSystem, const char* name)
{
    std::vector<uint8_t> contents;
    FS_DESC* file = FS_FileOpen(fileSystem, name, "r");
    if (file == nullptr)
        return contents;
    uint8_t chunk[4096];
    for (uint32_t got; (got = FS_FileRead(fileSystem, chunk, 1, sizeof chunk, file)) > 0;)
        contents.insert(contents.end(), chunk, chunk + got);
    require(FS_FileClose(fileSystem, file) == FS_SUCCESS, "close refused");
    return contents;
}

// Writes `bytes` back over the file at `offset`: the contents stay, but the
// range moves to a fresh extent and the old one becomes garbage.
void rewriteInPlace(FsState& fileSystem, const char* name, const std::vector<uint8_t>& bytes, size_t offset,
                    size_t length)
{
    FS_DESC* file = FS_FileOpen(fileSystem, name, "rw");
    require(file != nullptr, std::string("cannot reopen ") + name);
    require(FS_FileSeek(fileSystem, file, int32_t(offset), FS_SEEK_SET) == FS_SUCCESS, "seek refused");
    require(FS_FileWrite(fileSystem, bytes.data() + offset, 1, uint32_t(length), file) == length, "rewrite refused");
    require(FS_FileClose(fileSystem, file) == FS_SUCCESS, "close refused");
}

void saveScratch(FsState& fileSystem, std::mt19937& rng, size_t size)
{
    std::vector<uint8_t> junk(size);
    for (uint8_t& b : junk)
        b = uint8_t(rng());
    FS_DESC* file = FS_FileOpen(fileSystem, "scratch.bin", "w");
    require(file != nullptr, "cannot open scratch file");
    require(FS_FileWrite(fileSystem, junk.data(), 1, uint32_t(junk.size()), file) == junk.size(),
            "scratch write refused");
    require(FS_FileClose(fileSystem, file) == FS_SUCCESS, "scratch close refused");
}

// Builds the database, then ages the image: scratch saves and rewrites in
// place, each closing with a new control record.
void ageImage(DbState& db, FsState& fileSystem, const Shape& shape, std::mt19937& rng, size_t freeBytes)
{
    require(DB_BuildImage(db, fileSystem) == DB_OK, std::string(shape.name) + ": database does not fit");
    require(FS_Init(fileSystem, &FS_EDITOR_INIT_PARAM) == FS_SUCCESS, "mount refused");
    const size_t scratchSize = std::min<size_t>(freeBytes / 2, 3 * FS_BUFFER_SIZE);
    for (int i = 0; i < shape.rewrites || i < shape.scratchSaves; ++i) {
        if (i < shape.scratchSaves && scratchSize > 0)
            saveScratch(fileSystem, rng, 1 + rng() % scratchSize);
        if (i < shape.rewrites) {
            const char* name = kDatabaseFiles[rng() % 3];
            const std::vector<uint8_t> bytes = readFile(fileSystem, name);
            if (bytes.size() < 2)
                continue;
            const size_t offset = rng() % (bytes.size() - 1);
            rewriteInPlace(fileSystem, name, bytes, offset, 1 + rng() % std::min<size_t>(bytes.size() - offset, 600));
        }
    }
    require(FS_Terminate(fileSystem) == FS_TERMINATED, "unmount refused");
}

struct Aged {
    int controlRecords = 0; // the live one last
    size_t extents = 0; // over every file of the live record
};

// Walks the control block as a mount does.
Aged describe(const std::vector<uint8_t>& image)
{
    Aged aged;
    std::optional<flash::ControlRecord> live;
    uint32_t offset = 0;
    while (offset + flash::kCtrlScanHeaderSize < FS_BLOCK_SIZE &&
           std::memcmp(&image[offset], flash::kCtrlMagic, flash::kCtrlMagicSize) == 0) {
        uint32_t size;
        std::memcpy(&size, &image[offset + flash::kCtrlSizeOffset], 4);
        live = flash::decodeControlRecord(std::span(&image[offset], size));
        require(live.has_value(), "unsound control record");
        ++aged.controlRecords;
        offset += size;
    }
    require(live.has_value(), "no control record");
    for (const auto& file : live->files)
        aged.extents += file.extents.size();
    return aged;
}

void writeSeed(const fs::path& path, uint8_t mode, const std::vector<uint8_t>& body)
{
    std::ofstream out(path, std::ios::binary);
    out.put(char(mode));
    out.write(reinterpret_cast<const char*>(body.data()), std::streamsize(body.size()));
    require(bool(out), "cannot write " + path.string());
}

// The database files as the files mode takes them: each a 16-bit length and
// its bytes, 0xFFFF for a missing file.
// None when a file is too large for a 16-bit length.
std::optional<std::vector<uint8_t>> filesInput(FsState& fileSystem)
{
    require(FS_Init(fileSystem, &FS_EDITOR_INIT_PARAM) == FS_SUCCESS, "mount refused");
    std::vector<uint8_t> input;
    for (const char* name : kDatabaseFiles) {
        const std::vector<uint8_t> bytes = readFile(fileSystem, name);
        if (bytes.size() >= 0xFFFF) {
            static_cast<void>(FS_Terminate(fileSystem)); // only files were read: nothing to lose
            return std::nullopt;
        }
        input.push_back(uint8_t(bytes.size()));
        input.push_back(uint8_t(bytes.size() >> 8));
        input.insert(input.end(), bytes.begin(), bytes.end());
    }
    require(FS_Terminate(fileSystem) == FS_TERMINATED, "unmount refused");
    return input;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds OUTDIR\n");
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out / "flash");
    fs::create_directories(out / "db");
    DbState db;

    static const Shape kShapes[] = {
        {"small", 3, 4, 40, 6, 10},
        {"fragmented", 8, 12, 600, 40, 30},
        {"collected", 5, 20, 1500, 20, 60},
        {"full", 20, 30, 5000, 25, 0},
    };
    std::vector<uint8_t> image(FS_IMAGE_SIZE);
    flash::FileSystem fileSystem;
    FS_SetImage(fileSystem, image.data());
    uint32_t seed = 1;
    for (const Shape& shape : kShapes) {
        std::mt19937 rng(seed++);
        std::fill(image.begin(), image.end(), 0xFF);
        fillDatabase(db, shape, rng);
        const size_t used = 12 + 52 * size_t(db.satCount) + 20 * size_t(db.tpCount) + 38 * size_t(db.servCount);
        ageImage(db, fileSystem, shape, rng, 3 * FS_BLOCK_SIZE > used ? 3 * FS_BLOCK_SIZE - used : 0);
        // The aged image must still hold the same database.
        const int services = db.servCount;
        require(DB_LoadImage(db, fileSystem) == DB_OK && db.servCount == services,
                std::string(shape.name) + ": aged image does not load back");
        const Aged aged = describe(image);
        // Stale records and scattered extents are what these seeds are for.
        require(aged.controlRecords > 1 && aged.extents > 4, std::string(shape.name) + ": image not aged");
        std::printf("%-10s %4d services, %3d control records, %3zu extents\n", shape.name, services,
                    aged.controlRecords, aged.extents);
        writeSeed(out / "flash" / (std::string(shape.name) + ".bin"), kImageMode, image);
        writeSeed(out / "db" / (std::string(shape.name) + ".bin"), kImageMode, image);
        if (const auto files = filesInput(fileSystem))
            writeSeed(out / "db" / (std::string(shape.name) + "-files.bin"), kFilesMode, *files);
    }
    // Four files of the largest length hold more than the flash: a set-up the
    // database target must skip, not report.
    std::vector<uint8_t> overflow;
    for (size_t file = 0; file < std::size(kDatabaseFiles); ++file) {
        overflow.push_back(0xFE);
        overflow.push_back(0xFF);
        overflow.insert(overflow.end(), 0xFFFE, uint8_t(file));
    }
    writeSeed(out / "db" / "overflowing-files.bin", kFilesMode, overflow);
    return 0;
}
