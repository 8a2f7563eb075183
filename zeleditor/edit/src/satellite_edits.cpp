/*
 * Edits a satellite and finds it by list place. A field edit refuses a null satellite or a bad
 * value, returns unchanged when nothing would differ, then keeps the stored bytes, writes the
 * field and returns a field step that restores by those bytes. Addition and deletion take a
 * satellite branch step instead, carrying its services and TPs. Results hold the satellite's list
 * position.
 */
#include "edit/satellite_edits.h"

#include "branch_step.h"
#include "field_step.h"

#include "db/database.h"

namespace edit {
namespace {

// The int16_t limit, so the casts below never wrap.
constexpr int kLnbFieldMax = 32767;

struct SwitchBits {
    uint32_t mask;
    unsigned shift;
};

SwitchBits bitsOf(SwitchField field)
{
    switch (field) {
    case SwitchField::Tone: return {SatRecord::kToneMask, 0};
    case SwitchField::V12: return {SatRecord::kV12Bit, 2};
    case SwitchField::LnbPower: return {SatRecord::kLnbPowerMask, SatRecord::kLnbPowerShift};
    case SwitchField::Diseqc: return {SatRecord::kDiseqcMask, SatRecord::kDiseqcShift};
    }
    // An unknown field gets an empty mask, so setSwitchField leaves the word alone and reports
    // unchanged.
    return {0, 0};
}

// A satellite's place in the list, counted back along its links.
int listPosition(const SatRecord* sat)
{
    int index = 0;
    for (const SatRecord* s = sat->prev; s; s = s->prev)
        ++index;
    return index;
}

EditResult changed(Change change, SatRecord* sat)
{
    return {change, Refusal::None, sat, nullptr, nullptr, listPosition(sat)};
}

// Edits of the satellite's own fields; a typed field's steps fold together.
EditResult fieldsChanged(Change change, SatRecord* sat, const decltype(SatRecord::stored)& before,
                         int field = kNoFolding)
{
    return withFieldStep(changed(change, sat), sat, before, field);
}

} // namespace

SatRecord* satelliteAt(const DbState& db, int index)
{
    if (index < 0)
        return nullptr;
    SatRecord* sat = db.satList;
    // Walks forward index links; an index past the end gives null.
    for (; sat && index > 0; --index)
        sat = sat->next;
    return sat;
}

int satelliteIndex(const DbState& db, const SatRecord* sat)
{
    int index = 0;
    for (const SatRecord* s = db.satList; s; s = s->next, ++index)
        if (s == sat)
            return index;
    return -1;
}

EditResult addSatellite(DbState& db, std::string_view name)
{
    if (name.empty())
        return EditResult::refused(Refusal::EmptyName);
    SatRecord* sat = DB_CreateSat(db, name);
    // withAdditionStep takes the new satellite as already in the lists, so undo takes it out.
    return withAdditionStep(changed(Change::SatelliteAdded, sat), satelliteBranch(db, sat));
}

EditResult renameSatellite(SatRecord* sat, std::string_view name)
{
    if (!sat)
        return EditResult::refused(Refusal::NoTarget);
    if (name.empty())
        return EditResult::refused(Refusal::EmptyName);
    if (sat->name() == name)
        return EditResult::unchanged();
    const auto before = sat->stored;
    sat->set_name(name);
    return fieldsChanged(Change::SatelliteRenamed, sat, before);
}

EditResult deleteSatellite(DbState& db, SatRecord* sat)
{
    if (!sat)
        return EditResult::refused(Refusal::NoTarget);
    // The list position is read from the links before the satellite's branch is taken out, so the
    // result keeps where it stood.
    return withRemovalStep(changed(Change::SatelliteDeleted, sat), satelliteBranch(db, sat));
}

bool positionTaken(const DbState& db, const SatRecord* sat, uint16_t code)
{
    // Code 0 never counts as taken, so several satellites may share it.
    if (code == 0)
        return false;
    for (const SatRecord* other = db.satList; other; other = other->next)
        if (other != sat && other->position() == code)
            return true;
    return false;
}

EditResult setPosition(DbState& db, SatRecord* sat, uint16_t code)
{
    if (!sat)
        return EditResult::refused(Refusal::NoTarget);
    // The satellite itself is skipped by positionTaken, so giving its own code reaches the
    // unchanged check.
    if (positionTaken(db, sat, code))
        return EditResult::refused(Refusal::DuplicatePosition);
    if (sat->position() == code)
        return EditResult::unchanged();
    const auto before = sat->stored;
    sat->set_position(code);
    return fieldsChanged(Change::SatellitePosition, sat, before);
}

EditResult setLnbFrequency(SatRecord* sat, Lnb which, int mhz)
{
    if (!sat)
        return EditResult::refused(Refusal::NoTarget);
    if (mhz < 0 || mhz > kLnbFieldMax)
        return EditResult::refused(Refusal::OutOfRange);
    if ((which == Lnb::Low ? sat->lnb_low() : sat->lnb_high()) == mhz)
        return EditResult::unchanged();
    const auto before = sat->stored;
    if (which == Lnb::Low)
        sat->set_lnb_low(int16_t(mhz));
    else
        sat->set_lnb_high(int16_t(mhz));
    const auto field = which == Lnb::Low ? SatRecord::kLnbLow : SatRecord::kLnbHigh;
    // Low and high use separate fold keys, so repeated edits of one field fold into one step while
    // the other stays separate.
    return fieldsChanged(Change::SatelliteLnb, sat, before, static_cast<int>(field));
}

EditResult setLnbType(SatRecord* sat, int type)
{
    if (!sat)
        return EditResult::refused(Refusal::NoTarget);
    if (type != SatRecord::kLnbUniversal && type != SatRecord::kLnbSingle)
        return EditResult::refused(Refusal::OutOfRange);
    if (sat->lnb_type() == type)
        return EditResult::unchanged();
    const auto before = sat->stored;
    sat->set_lnb_type(int16_t(type));
    // Type edits use no fold key, so each makes its own step.
    return fieldsChanged(Change::SatelliteLnb, sat, before);
}

void settleLnbType(SatRecord* sat)
{
    // Any stored type above single becomes universal; no step is made, and sat must not be null.
    if (sat->lnb_type() > SatRecord::kLnbSingle)
        sat->set_lnb_type(SatRecord::kLnbUniversal);
}

EditResult setSwitchField(SatRecord* sat, SwitchField field, int index)
{
    if (!sat)
        return EditResult::refused(Refusal::NoTarget);
    if (index < 0)
        return EditResult::refused(Refusal::OutOfRange);
    const SwitchBits bits = bitsOf(field);
    // Example: a field with mask 0x30 and shift 4 given index 2 puts 0x20 in place of its old
    // bits; index bits beyond the mask are dropped.
    const uint32_t value = (uint32_t(index) << bits.shift) & bits.mask;
    const uint32_t word = (sat->switch_word() & ~bits.mask) | value;
    if (word == sat->switch_word())
        return EditResult::unchanged();
    const auto before = sat->stored;
    sat->set_switch_word(word);
    return fieldsChanged(Change::SatelliteSwitch, sat, before);
}

int switchFieldIndex(const SatRecord* sat, SwitchField field)
{
    const SwitchBits bits = bitsOf(field);
    const int value = int((sat->switch_word() & bits.mask) >> bits.shift);
    // Tone and power have three entries; their fourth value shows as the first.
    if ((field == SwitchField::Tone || field == SwitchField::LnbPower) && value == 3)
        return 0;
    return value;
}

} // namespace edit
