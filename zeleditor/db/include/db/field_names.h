#pragma once
// The coded fields of the records by the names the views show: positions as
// "19.2E", polarisations "H" and "V", LNB and switch settings by their combo
// entries. Readable files and comparisons use them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "db/records.h"

namespace db {

// "19.2E", "30.0W"; none when the code holds bits the text cannot carry.
std::optional<std::string> positionName(uint16_t code);
// The code of such a text; none when it is not one.
std::optional<uint16_t> positionFromName(std::string_view name);

// Any value but 0 is shown as horizontal.
const char* polarisationName(int32_t polarisation);

// A satellite setting shown as one entry of a fixed list.
struct NamedSetting {
    const char* key;
    const char* storedIn; // the raw field that holds it
    std::span<const char* const> names;
    // The entry the view shows; past the names when it shows none.
    unsigned (*shown)(const SatRecord& sat);
    // Stores entry `index`, leaving every other bit alone.
    void (*store)(SatRecord& sat, unsigned index);
};

// LNB type, 22 kHz tone, V12, LNB power and DiSEqC switch.
std::span<const NamedSetting> satelliteSettings();

// The shown entry's name, or none.
std::optional<std::string> shownName(const NamedSetting& setting, const SatRecord& sat);

} // namespace db
