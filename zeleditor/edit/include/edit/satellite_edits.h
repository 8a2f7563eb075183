#pragma once
// Edits of satellites: add, rename, delete, position, LNB and switch settings.
#include "edit/edit_result.h"

#include <cstdint>
#include <string_view>

namespace edit {

// The satellite at `index` in list order; null past the end.
SatRecord* satelliteAt(const DbState& db, int index);
int satelliteIndex(const DbState& db, const SatRecord* sat);

// A new satellite at the end of the list (an empty name is refused).
EditResult addSatellite(DbState& db, std::string_view name);
EditResult renameSatellite(SatRecord* sat, std::string_view name);
// Frees the satellite with its TPs and services.
EditResult deleteSatellite(DbState& db, SatRecord* sat);

// True when a satellite other than `sat` has the position code. Code 0
// (0 degrees East) is shared freely and never counts.
bool positionTaken(const DbState& db, const SatRecord* sat, uint16_t code);
EditResult setPosition(DbState& db, SatRecord* sat, uint16_t code);

enum class Lnb { Low, High };
// MHz; what the signed 16-bit field cannot hold is refused.
EditResult setLnbFrequency(SatRecord* sat, Lnb which, int mhz);
EditResult setLnbType(SatRecord* sat, int type);
// A stored type the editor does not know (above SINGLE) reads as UNIVERSAL
// from now on. Showing a satellite does this; it is not a user's edit.
void settleLnbType(SatRecord* sat);

// The fields of the switch word, each set from the index of its list.
enum class SwitchField { Tone, V12, LnbPower, Diseqc };
EditResult setSwitchField(SatRecord* sat, SwitchField field, int index);
// The list index a field shows (a tone or power value of 3 shows as 0).
int switchFieldIndex(const SatRecord* sat, SwitchField field);

} // namespace edit
