#pragma once
// The channel order of a reference list put onto the open database: each
// service matched to at most one reference service (db::matchServices), the
// matched ones in the reference's order, each kind within the table slots
// it holds, as one step.
#include "edit/edit_result.h"

#include "db/listed_service.h"

#include <optional>
#include <vector>

namespace edit {

// Where the services the reference lacks go: after the matched ones, or
// in the rows they hold, the matched ones filling the others.
enum class UnmatchedPlace { End, Keep };

struct ReorderOptions {
    UnmatchedPlace unmatched = UnmatchedPlace::End;
    // Adds the reference's services the database lacks, on a TP it has.
    bool addMissing = false;
};

// The flash is full long before the service table: 7000 services take
// more than its room.
enum class NotAdded { NoTp, TpOnSeveralSatellites, FlashFull };

struct UnmatchedReference {
    db::ListedService service;
    std::optional<NotAdded> notAdded; // why, when additions were asked for
};

struct OrderReport {
    int byIdentity = 0;
    int byName = 0;
    int added = 0;
    db::ServiceList unmatchedOpen; // in channel order, as they were
    std::vector<UnmatchedReference> unmatchedReference; // in the reference's order, the added left out
};

struct ReorderOutcome {
    EditResult result; // Change::ServicesOrdered, or unchanged
    OrderReport report;
};

// An added service takes the reference's name, PIDs and flags onto the TP
// of the same position (or satellite name, for a reference that has no
// position), polarisation and frequency within db::kTpTolerance, the
// closest one. Additions stop where the database would no longer fit the
// flash.
ReorderOutcome applyReferenceOrder(DbState& db, const db::ServiceList& reference, const ReorderOptions& options);

} // namespace edit
