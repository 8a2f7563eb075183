#pragma once
// What an edit of the channel database did: the views follow it, the frame
// marks the document changed, and later features (undo, search) hook in here.
#include "db/records.h"

namespace edit {

enum class Change {
    None, // refused, or nothing to change
    SatelliteAdded,
    SatelliteRenamed,
    SatelliteDeleted,
    SatellitePosition,
    SatelliteLnb,
    SatelliteSwitch,
    TpAdded,
    TpEdited,
    TpDeleted,
    ServiceDeleted,
    ServiceRenamed,
    ServiceFlag,
    ServiceNumber,
    ServiceMoved,
    ServicesSorted,
};

enum class Refusal {
    None,
    NoTarget,          // no record to work on
    EmptyName,
    DuplicatePosition, // another satellite sits there already
    DuplicateTp,       // the satellite has that TP already
    OutOfRange,        // the value does not fit its stored field, or no such row
};

struct EditResult {
    Change change = Change::None;
    Refusal refusal = Refusal::None;
    // The records the edit added or changed, and their owners. After a
    // deletion they name freed records: compare with them, never read them.
    SatRecord* sat = nullptr;
    TpRecord* tp = nullptr;
    ServRecord* serv = nullptr;
    // The edited record's position in its list (satellites in list order,
    // TPs in their satellite's list, services by row among their kind); for
    // a deletion the position it had.
    int index = -1;

    bool done() const { return change != Change::None; }
    bool refusedFor(Refusal why) const { return refusal == why; }
    // Every change the user makes counts for the document's modified flag;
    // an edit that stores what was there already changes nothing.
    bool modifiesDocument() const { return done(); }

    static EditResult refused(Refusal why) { return {Change::None, why}; }
    static EditResult unchanged() { return {}; }
};

} // namespace edit
