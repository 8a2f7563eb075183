#pragma once
// The values of one scan table entry, which both formats spell alike
// (frequency in kHz, symbol rate in symbols/s) or nearly (H and HORIZONTAL).
#include "interchange/scan_table.h"

#include "platform/message.h"

#include <optional>
#include <string>
#include <string_view>

namespace interchange {

// Case-insensitive, as the tables are written by hand.
bool sameWord(std::string_view a, std::string_view b);

// DVB-S or DVB-S2 for "DVBS", "DVBS2" and the old format's "S", "S1", "S2";
// none for any other system.
std::optional<DeliverySystem> satelliteSystem(std::string_view name);
// The old format's first words: satellite, cable, terrestrial and ATSC.
bool isLegacySystem(std::string_view word);

enum class EntryField { Frequency, Polarisation, SymbolRate };
// FREQUENCY, POLARIZATION, SYMBOL_RATE.
std::string_view dvbv5Key(EntryField field);
// Stores the field's value in `tp`; empty, or why the text does not read.
platform::Message readField(EntryField field, std::string_view text, ScanTransponder& tp);

} // namespace interchange
