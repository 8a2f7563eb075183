#pragma once
// The transponder lists Linux ships for each satellite, one file per
// satellite named like "Hotbird-13.0E": the DVBv5 format ([CHANNEL] sections
// of KEY = VALUE lines) and the older one-line format ("S 10719000 V
// 27500000 3/4"). Frequencies come in kHz and symbol rates in symbols/s.
#include "platform/message.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace interchange {

enum class DeliverySystem { DvbS, DvbS2 };

struct ScanTransponder {
    size_t line = 0; // where its entry starts, from 1
    DeliverySystem system = DeliverySystem::DvbS;
    int32_t frequency = 0; // MHz, 1 to 99999 as the TP dialog takes it
    int32_t symbolRate = 0; // kS/s, 1 to 99999
    // TpRecord's values. Circular polarisation takes the LNB voltage of its
    // linear twin: left is read as horizontal (18 V), right as vertical (13 V).
    int32_t polarisation = 0;
    bool circular = false;
};

struct ScanProblem {
    size_t line; // from 1
    platform::Message what;
};

struct ScanTable {
    // The file name without its position: "Hotbird" for "Hotbird-13.0E".
    std::string name;
    // The orbital position code (db::encodeOrbital), from the file name or
    // else a comment ("# Astra 19.2E ..."); none when neither gives one.
    std::optional<uint16_t> position;
    std::vector<ScanTransponder> transponders; // DVB-S and DVB-S2, in file order
    int otherSystems = 0; // entries of cable, terrestrial and other systems, skipped
    std::vector<ScanProblem> problems; // entries and lines that do not read
};

// Reads the text of the file `fileName` (its name gives the satellite's).
// Throws ImportError when the text is not a scan table, or holds no DVB-S
// or DVB-S2 entry that reads.
ScanTable parseScanTable(std::string_view text, std::string_view fileName);
// The same for a file; throws ImportError when it cannot be read.
ScanTable readScanTableFile(const std::string& path);

// The name and position a scan table's file name gives: "Intelsat-34" and
// 55.5 West for "Intelsat-34-55.5W".
struct NamedPosition {
    std::string name;
    std::optional<uint16_t> position;
};
NamedPosition nameAndPositionOf(std::string_view fileName);
// A position a comment names: "19.2E", "87.2°W", "135W"; none without one.
std::optional<uint16_t> positionInComment(std::string_view comment);

} // namespace interchange
