#pragma once
// The in-memory channel database: the satellite list with its TP and service
// lists, the service table (channel order), the counters, the pools used
// while a load or an upload links records, and the favourite groups.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/count_indexed.h"
#include "db/records.h"
#include "platform/message.h"

constexpr int kServiceTableSize = 7000;
constexpr int kFavGroupCount = 6;

// DB_ result codes: 0 or a count on success, negative on failure.
enum DbResult : int {
    DB_OK = 0,
    DB_ERR_IMAGE = -1, // no image buffer, or the mount failed
    DB_ERR_FILE = -2, // a database file is missing or cannot be opened
    DB_ERR_COUNT = -3, // a record count cannot be read or is out of range
    DB_ERR_SHORT = -4, // a record or a write came up short (a full flash too)
    DB_ERR_TABLE_FULL = -5, // the service table holds kServiceTableSize entries already
};

// What the last load of an image could not bring into the lists: a TP or
// service file that could not be opened or read at all, records of a damaged
// one, records that name no satellite or TP, records past the service table,
// and favourite names from a cut-short file. The next save leaves them out.
struct DbLoadLoss {
    int tpsInFile = 0;
    int tpsLost = 0;
    int servicesInFile = 0;
    int servicesLost = 0;
    bool favNamesLost = false;
    // "channel.txt could not be opened (...)", one a file.
    std::vector<platform::Message> unreadableFiles;
    bool any() const { return !unreadableFiles.empty() || tpsLost > 0 || servicesLost > 0 || favNamesLost; }
};

// One channel database. Whoever edits, loads or compares a list owns one and
// passes it to every DB_ function that works on it; it frees its records
// when it goes.
struct DbState {
    DbState() = default;
    ~DbState();
    DbState(const DbState&) = delete;
    DbState& operator=(const DbState&) = delete;

    SatRecord* satList = nullptr;
    int satCount = 0;
    int tpCount = 0;
    // The service count is the table's count.
    CountIndexed<ServRecord*, kServiceTableSize> servTable{};
    int servCount = 0;
    // Records waiting to be linked under their owners; empty outside a load or an upload.
    TpRecord* tpPool = nullptr;
    ServRecord* servPool = nullptr;
    CountIndexed<FavGroup, kFavGroupCount> favGroups{};
    // OrgFavList.txt as the load read it, when it held all six groups: a
    // build writes it back with the names renamed since.
    std::optional<std::array<uint8_t, kFavGroupCount * FavGroup::kStoredSize>> favListAsLoaded;
    DbLoadLoss loadLoss;
};

// Frees every record and returns the state to its start.
void DB_ResetState(DbState& db);
// Exchanges everything two states hold: the lists, the pools, the group
// names and what their loads left out. Records keep their addresses.
void DB_SwapState(DbState& a, DbState& b) noexcept;

// Records are allocated zeroed with these and released with plain delete.
[[nodiscard]] SatRecord* DB_NewSat();
[[nodiscard]] TpRecord* DB_NewTp();
[[nodiscard]] ServRecord* DB_NewServ();

// Smallest sat_id in 1..65534 (as int16) that no satellite in the list uses; 0 if none is free.
[[nodiscard]] int16_t DB_NewSatId(DbState& db);
// A new satellite as the editor creates it (name, both LNBs 5150, a fresh
// sat_id), appended to the list and counted.
SatRecord* DB_CreateSat(DbState& db, std::string_view name);
// Appends a satellite at the end of the list and counts it.
void DB_AppendSat(DbState& db, SatRecord* sat);
// Appends a TP at the end of the satellite's TP list (no duplicate check) and counts it.
void DB_AppendTp(DbState& db, SatRecord* sat, TpRecord* tp);

// Appends the service at the end of the list that starts at `first` (null
// for an empty list). Returns its position; 0 means it is the new head, which
// the caller links into the TP.
[[nodiscard]] int DB_AppendServ(ServRecord* first, ServRecord* serv);
// Links the TP into the list that starts at `first` (null for an empty list)
// in DB_CompareTp order. Returns its position, 0 meaning it is the new head
// for the caller to link into the satellite; -1, with nothing linked, when
// the list holds a duplicate.
[[nodiscard]] int DB_InsertTp(TpRecord* first, TpRecord* tp);
// Returns the position of the first TP other than `skip` that duplicates the
// probe; -1 when there is none.
[[nodiscard]] int DB_FindTp(TpRecord* first, const TpRecord* probe, const TpRecord* skip);
// Negative: `a` goes before `b`; zero: duplicates (same frequency and
// polarisation); positive: `a` goes after `b`. Lists keep insertion order.
[[nodiscard]] int DB_CompareTp(const TpRecord* a, const TpRecord* b);

// Appends to the end of the service table; DB_ERR_TABLE_FULL when it is full.
[[nodiscard]] int DB_AddServToTable(DbState& db, ServRecord* serv);
int DB_RemoveServFromTable(DbState& db, ServRecord* serv);
// Rewrites the table in tree order: satellites, their TPs, their services.
void DB_RebuildServTable(DbState& db);
// Sets every linked service's tp_id to its TP's index across all satellites
// in list order, as the rebuilt TP file will hold them.
void DB_RenumberServTpIds(DbState& db);

// Pools: append keeps arrival order. A pooled service must also be in the table.
void DB_PoolAppendTp(DbState& db, TpRecord* tp);
void DB_PoolAppendServ(DbState& db, ServRecord* serv);
void DB_FreeTpPool(DbState& db);
void DB_FreeServPool(DbState& db);

void DB_FreeAll(DbState& db);
void DB_DeleteSat(DbState& db, SatRecord* sat);
// Frees the TP and its services (out of the table too) and lowers the counts.
void DB_DeleteTp(DbState& db, SatRecord* sat, TpRecord* tp);
void DB_DeleteServ(DbState& db, ServRecord* serv);

// Favourite groups with empty names get their defaults; all six when `all`.
void DB_SetDefaultFavNames(DbState& db, bool all);
const char* DB_DefaultFavName(int group);

namespace db {

// The name the group shows: its default while the stored name is empty.
std::string favGroupName(const DbState& db, int group);

// What a build writes to OrgFavList.txt: nothing (the empty file of every
// image before) while the file was empty, missing or short and no group
// was renamed; otherwise the 96 bytes as loaded (or as the groups hold
// them) with the renamed groups' names written in, byte 15 of each entry 0.
// An empty name counts as its default.
std::optional<std::array<uint8_t, kFavGroupCount * FavGroup::kStoredSize>> favListToWrite(const DbState& db);

} // namespace db
