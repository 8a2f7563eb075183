#pragma once
// Two channel databases side by side: what one adds, removes and changes
// against the other, for zeltool diff and the editor's Compare With.
#include <optional>
#include <string>
#include <vector>

#include "db/records.h"
#include "platform/message.h"

struct DbState;
struct FsState;

namespace db {

// The lists and the channel order as plain values, links cleared.
struct DatabaseCopy {
    struct Satellite {
        SatRecord record;
        std::vector<TpRecord> tps;
    };
    struct Service {
        ServRecord record;
        size_t satellite; // indexes of its owners
        size_t tp;
    };
    std::vector<Satellite> satellites;
    std::vector<Service> services; // channel order
    std::vector<std::string> favGroupNames; // as shown, defaults for empty names
};

// Of the program's database.
DatabaseCopy copyDatabase(const DbState& db);
// Of the database in the image attached to fs, loaded while the program's one is
// set aside; that one comes back untouched, records and load report alike.
// None when the image does not load.
std::optional<DatabaseCopy> copyAttachedImage(FsState& fs);

struct Difference {
    enum Kind : char { kAdded = '+', kRemoved = '-', kChanged = '~' };
    Kind kind;
    // `satellite "Astra"`, `TP 11494 H on "Astra"`, `service "ARD" (SID 28106) on ...`;
    // names, numbers and field values are inserts, Latin-1 as stored.
    platform::Message item;
    platform::Message detail; // what changed, or what an added or removed item holds; may be empty
};

// Satellites are matched by name, TPs by frequency and polarisation within
// their satellite, services by SID within their TP (the n-th of equal keys
// with the n-th). The items of an added or removed satellite or TP are not
// listed one by one. Services are placed as the service views number them,
// in the TV or the radio list: one whose place among the services of its
// list changed against the others, or that changed lists, is listed as
// moved; lists that keep their order but interleave differently in the
// channel order make one line. Favourite groups are matched by number and
// listed when their names differ. Empty when the databases hold the same bytes
// in the same order.
std::vector<Difference> compareDatabases(const DatabaseCopy& from, const DatabaseCopy& to);

// "~ satellite "Astra": position 19.2E -> 13.0E"; names stay Latin-1.
std::string describe(const Difference& difference);

} // namespace db
