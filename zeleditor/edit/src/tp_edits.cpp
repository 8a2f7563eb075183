/*
 * Adds, edits and deletes the TPs of a satellite's list, with each change returned as an undoable
 * result. A TP's index is its position in the list. A duplicate is found by writing the values
 * into a probe record and looking it up with DB_FindTp, leaving out the TP being edited.
 */
#include "edit/tp_edits.h"

#include "branch_step.h"
#include "field_step.h"

#include "db/database.h"

namespace edit {
namespace {

void writeValues(TpRecord& tp, const TpValues& values)
{
    tp.set_frequency(values.frequency);
    tp.set_symbol_rate(values.symbolRate);
    // Displays read any non-zero value as horizontal; the file gets 1.
    tp.set_polarisation(values.polarisation ? TpRecord::kHorizontal : TpRecord::kVertical);
}

bool duplicateOf(SatRecord* sat, const TpValues& values, const TpRecord* skip)
{
    TpRecord probe;
    // The probe is written the same way as a stored TP, so the comparison sees the stored forms.
    writeValues(probe, values);
    return DB_FindTp(sat->firstTp, &probe, skip) >= 0;
}

} // namespace

int tpIndex(const SatRecord* sat, const TpRecord* tp)
{
    int index = 0;
    // -1 when the satellite is null or the TP is not in its list.
    for (const TpRecord* t = sat ? sat->firstTp : nullptr; t; t = t->next, ++index)
        if (t == tp)
            return index;
    return -1;
}

TpRecord* tpAt(const SatRecord* sat, int index)
{
    if (!sat || index < 0)
        return nullptr;
    TpRecord* tp = sat->firstTp;
    // Null when the index runs past the end of the list.
    for (; tp && index > 0; --index)
        tp = tp->next;
    return tp;
}

EditResult addTp(DbState& db, SatRecord* sat, const TpValues& values)
{
    if (!sat)
        return EditResult::refused(Refusal::NoTarget);
    if (duplicateOf(sat, values, nullptr))
        return EditResult::refused(Refusal::DuplicateTp);
    TpRecord* tp = DB_NewTp();
    tp->set_sat_id(sat->sat_id());
    writeValues(*tp, values);
    DB_AppendTp(db, sat, tp);
    // The index is taken after the append, so it is the new TP's position.
    return withAdditionStep({Change::TpAdded, Refusal::None, sat, tp, nullptr, tpIndex(sat, tp)},
                            tpBranch(db, sat, tp));
}

EditResult editTp(SatRecord* sat, TpRecord* tp, const TpValues& values)
{
    const int index = tpIndex(sat, tp);
    if (index < 0)
        return EditResult::refused(Refusal::NoTarget);
    // An edit may keep its own values; it is refused only when another TP of the satellite has
    // them.
    if (duplicateOf(sat, values, tp))
        return EditResult::refused(Refusal::DuplicateTp);
    const auto before = tp->stored;
    writeValues(*tp, values);
    // Values that leave the stored bytes as they were make no step.
    if (tp->stored == before)
        return EditResult::unchanged();
    return withFieldStep({Change::TpEdited, Refusal::None, sat, tp, nullptr, index}, tp, before);
}

EditResult deleteTp(DbState& db, SatRecord* sat, TpRecord* tp)
{
    const int index = tpIndex(sat, tp);
    if (index < 0)
        return EditResult::refused(Refusal::NoTarget);
    return withRemovalStep({Change::TpDeleted, Refusal::None, sat, tp, nullptr, index}, tpBranch(db, sat, tp));
}

} // namespace edit
