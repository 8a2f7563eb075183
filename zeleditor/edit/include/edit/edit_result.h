#pragma once
// What an edit of the channel database did: the views follow it, the frame
// marks the document changed and keeps the step that takes it back.
#include "db/records.h"

struct DbState;

#include <memory>

namespace edit {

class EditStep;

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
    ServicesDeleted, // several at once, such as duplicates
    ServicesEdited, // flags or favourites of several at once
    ServicesOrdered, // after a reference list, services it adds included
    ListsReplaced, // all of it, by an import
    FavGroupsRenamed, // the names of one or more favourite groups
};

enum class Refusal {
    None,
    NoTarget, // no record to work on
    EmptyName,
    DuplicatePosition, // another satellite sits there already
    DuplicateTp, // the satellite has that TP already
    OutOfRange, // the value does not fit its stored field, or no such row
    NoRoom, // the database would not fit the flash
};

struct EditResult {
    Change change = Change::None;
    Refusal refusal = Refusal::None;
    // The records the edit added or changed, and their owners. After a
    // deletion they name records out of the lists, which the step keeps
    // until it goes: compare with them, never read them.
    SatRecord* sat = nullptr;
    TpRecord* tp = nullptr;
    ServRecord* serv = nullptr;
    // The edited record's position in its list (satellites in list order,
    // TPs in their satellite's list, services by row among their kind); for
    // a deletion the position it had.
    int index = -1;
    // The rows a move carried as one block from `index` on.
    int blockRows = 1;
    // Takes the edit back and makes it again (see edit_step.h); null when
    // nothing changed.
    std::shared_ptr<EditStep> step{};

    bool done() const { return change != Change::None; }
    bool refusedFor(Refusal why) const { return refusal == why; }
    // Every change the user makes counts for the document's modified flag;
    // an edit that stores what was there already changes nothing.
    bool modifiesDocument() const { return done(); }

    static EditResult refused(Refusal why) { return {Change::None, why}; }
    static EditResult unchanged() { return {}; }
};

} // namespace edit
