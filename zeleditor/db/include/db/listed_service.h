#pragma once
// One channel list as plain values, in its channel order: what matching a
// list against a reference and finding duplicates need, free of the lists'
// links and of any DbState, so a reference read from a file and
// the open database look alike.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/records.h"

struct DbState;

namespace db {

struct DatabaseCopy;

struct ListedService {
    // Its satellite's orbital code and name; a CSV has no position and
    // names the satellite only in its optional Satellite column.
    std::optional<uint16_t> position;
    std::string satellite; // Latin-1, may be empty
    int32_t frequency = 0; // of its TP, MHz
    bool horizontal = false;
    // Name, SID, PIDs and flags as stored; the links and owner ids are not used.
    ServRecord service;

    std::string name() const { return service.prog_name(); }
    uint16_t sid() const { return uint16_t(service.sid()); }
    bool radio() const { return service.isRadio(); }
};

// In channel order: the index is a service's place in its list.
using ServiceList = std::vector<ListedService>;

// The program's database: the services of the table that are on a TP.
// Displays take any polarisation but 0 as horizontal. `records`, when
// given, gets the record of each entry.
ServiceList listServices(const DbState& db, std::vector<ServRecord*>* records = nullptr);
ServiceList listServices(const DatabaseCopy& copy);

// `TV "Das Erste" (SID 28106) on TP 11494 H of "Astra 19.2E"`; Latin-1.
std::string describe(const ListedService& listed);

} // namespace db
