#pragma once
// A satellite with its transponders from a scan table: a new satellite, or
// the TPs an existing one lacks. Each is one step, with a report of what
// went in, what was there already and what was left out and why.
#include "edit/edit_result.h"
#include "edit/tp_edits.h"
#include "interchange/scan_table.h"
#include "platform/message.h"

#include <string>
#include <string_view>
#include <vector>

namespace edit {

enum class Band { C, Ku };
// C when most of the table's frequencies lie below 5 GHz, else Ku.
Band bandOf(const interchange::ScanTable& table);

// The table's name cut to the 13 characters a satellite's name holds, at a
// separator when that keeps most of it: "Eutelsat-113" for
// "Eutelsat-113-West-A".
std::string satelliteNameFor(std::string_view tableName);

// The satellite at that position; null for none and for code 0, which any
// number of satellites share.
SatRecord* satelliteAtPosition(const DbState& db, uint16_t code);

// The satellite has the table's TP when one of its TPs has the same
// polarisation and a frequency at most 2 MHz away.
bool hasTp(const SatRecord* sat, const interchange::ScanTransponder& tp);

struct TableImport {
    struct Skipped {
        interchange::ScanTransponder tp;
        // The line of the same TP added before it; 0 when no room was left
        // in the flash.
        size_t sameAsLine = 0;
    };

    EditResult result;
    std::vector<interchange::ScanTransponder> added;
    std::vector<interchange::ScanTransponder> present; // the satellite had them already
    std::vector<Skipped> skipped; // no room left in the flash
    // An update's TPs that the table does not have (their values: the
    // records may be freed), deleted or kept as asked.
    std::vector<TpValues> notInTable;
    bool notInTableDeleted = false;
};

// A new satellite named `name` at the table's position (0 East without
// one), with the LNB of its band (Ku: UNIVERSAL 9750/10600; C: SINGLE
// 5150), and the table's TPs as far as the flash holds them. Refused: an
// empty name (EmptyName), a satellite at that position already
// (DuplicatePosition: update that one instead), no room even for the
// satellite (NoRoom). `result.sat` is the new satellite.
TableImport addSatelliteFromTable(DbState& db, const interchange::ScanTable& table, std::string_view name);

// The satellite's TPs that the table does not have, in list order.
std::vector<TpRecord*> tpsNotInTable(const SatRecord* sat, const interchange::ScanTable& table);

enum class NotInTable { Keep, Delete };
// Adds the table's TPs the satellite lacks at the end of its list, after
// deleting (as asked) those the table does not have. Unchanged when there
// is nothing to do.
TableImport updateTpsFromTable(DbState& db, SatRecord* sat, const interchange::ScanTable& table, NotInTable notInTable);

// Lines for the user, one message each: the counts, then each TP skipped
// and why, the table's unreadable lines and the entries of other systems,
// then the TPs not in the table.
std::vector<platform::Message> tableImportMessages(const TableImport& import, const interchange::ScanTable& table);
// Those lines in English.
std::string describeTableImport(const TableImport& import, const interchange::ScanTable& table);

} // namespace edit
