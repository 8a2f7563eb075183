/*
 * Parses the fields of one satellite transponder entry for two scan table formats. Keyword
 * matching ignores case. Frequency in kHz and symbol rate in symbols/s are rounded to MHz and kS/s
 * and must land in 1 to 99999. Polarisation is looked up by short or long name in kPolarisations.
 * Each reader returns an empty message on success, or a translatable one naming the offending
 * text, and changes the transponder only on success.
 */
#include "scan_entry.h"

#include "db/records.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace interchange {
namespace {

// What the TP dialog's five digits hold, in MHz and kS/s.
constexpr int32_t kMaxThousands = 99999;

struct Polarisation {
    std::string_view shortName;
    std::string_view longName;
    int32_t value;
    bool circular;
};

// The first entry whose short or long name matches wins.
constexpr std::array<Polarisation, 4> kPolarisations{{
    {"H", "HORIZONTAL", TpRecord::kHorizontal, false},
    {"V", "VERTICAL", TpRecord::kVertical, false},
    // The LNB picks circular polarisations with the voltage of their linear twins.
    {"L", "LEFT", TpRecord::kHorizontal, true},
    {"R", "RIGHT", TpRecord::kVertical, true},
}};

struct ThousandsWordings {
    const char* notWhole;
    const char* outside;
};

// kHz to MHz or symbols/s to kS/s, to the nearest; empty or why not.
platform::Message readThousands(std::string_view text, const ThousandsWordings& wordings, int32_t& out)
{
    uint64_t value = 0;
    // from_chars accepts only unsigned digits, so a sign, spaces or trailing text fail, and a
    // value too big for 64 bits also reads as not whole.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return {wordings.notWhole, {std::string(text)}};
    // Half rounds up: 11727500 kHz gives 11728 MHz and 27499000 S/s gives 27499 kS/s. 499 kHz
    // rounds to 0 and 99999500 kHz rounds to 100000, so both fall outside the range.
    const uint64_t thousands = value / 1000 + (value % 1000 >= 500 ? 1 : 0);
    if (thousands < 1 || thousands > kMaxThousands)
        return {wordings.outside, {std::string(text)}};
    // `out` is written only once the value is known to be in range.
    out = int32_t(thousands);
    return {};
}

} // namespace

bool sameWord(std::string_view a, std::string_view b)
{
    // Words of different length never match; otherwise each byte is compared upper-cased, so "s2"
    // matches "S2".
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<DeliverySystem> satelliteSystem(std::string_view name)
{
    if (sameWord(name, "DVBS") || sameWord(name, "S") || sameWord(name, "S1"))
        return DeliverySystem::DvbS;
    if (sameWord(name, "DVBS2") || sameWord(name, "S2"))
        return DeliverySystem::DvbS2;
    return std::nullopt;
}

bool isLegacySystem(std::string_view word)
{
    // This list holds the satellite spellings "S", "S1" and "S2" and also the cable, terrestrial
    // and ATSC first words, which satelliteSystem rejects.
    for (const std::string_view system : {"S", "S1", "S2", "C", "T", "T2", "A"})
        if (sameWord(word, system))
            return true;
    return false;
}

std::string_view dvbv5Key(EntryField field)
{
    switch (field) {
    case EntryField::Frequency: return "FREQUENCY";
    case EntryField::Polarisation: return "POLARIZATION";
    case EntryField::SymbolRate: return "SYMBOL_RATE";
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

platform::Message readField(EntryField field, std::string_view text, ScanTransponder& tp)
{
    switch (field) {
    case EntryField::Frequency:
        return readThousands(text,
                             {QT_TRANSLATE_NOOP("CoreMessage", "frequency \"%1\" is not a whole number"),
                              QT_TRANSLATE_NOOP("CoreMessage", "frequency %1 kHz is outside 1 to 99999 MHz")},
                             tp.frequency);
    case EntryField::SymbolRate:
        return readThousands(text,
                             {QT_TRANSLATE_NOOP("CoreMessage", "symbol rate \"%1\" is not a whole number"),
                              QT_TRANSLATE_NOOP("CoreMessage", "symbol rate %1 S/s is outside 1 to 99999 kS/s")},
                             tp.symbolRate);
    // Polarisation is handled by the table search below.
    case EntryField::Polarisation: break;
    }
    for (const Polarisation& p : kPolarisations)
        if (sameWord(text, p.shortName) || sameWord(text, p.longName)) {
            tp.polarisation = p.value;
            tp.circular = p.circular;
            return {};
        }
    // Any text matching no name in the table, including empty text, gets this message.
    return {QT_TRANSLATE_NOOP("CoreMessage", "polarisation \"%1\" is none of H, V, L, R"), {std::string(text)}};
}

} // namespace interchange
