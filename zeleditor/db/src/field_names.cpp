/*
 * Maps satellite settings and orbital positions between stored numbers and the text shown for
 * them. Each NamedSetting pairs a field with a name table, a reader returning the shown index and
 * a writer storing an index. Most settings live in bit fields of the switch word, read and written
 * through a mask and shift. Positions format as degrees, a point, tenths and E or W. A name is
 * given only when parsing it back yields the same code.
 */
#include "db/field_names.h"

#include <array>
#include <charconv>

namespace db {
namespace {

constexpr std::array<const char*, 2> kLnbTypes{"UNIVERSAL", "SINGLE"};
constexpr std::array<const char*, 3> kTones{"DEFAULT", "22KHZ", "OFF"};
constexpr std::array<const char*, 2> kOffOn{"OFF", "ON"};
constexpr std::array<const char*, 5> kDiseqc{"NONE", "DISEQC1", "DISEQC2", "DISEQC3", "DISEQC4"};

unsigned switchBits(const SatRecord& sat, uint32_t mask, unsigned shift)
{
    return (sat.switch_word() & mask) >> shift;
}

void storeSwitchBits(SatRecord& sat, uint32_t mask, unsigned shift, unsigned value)
{
    // Bits outside the mask are kept, and bits of the value that shift beyond the mask are
    // dropped, so they never spill into neighbouring fields.
    sat.set_switch_word((sat.switch_word() & ~mask) | ((value << shift) & mask));
}

// A type above SINGLE is shown (and rewritten) as UNIVERSAL; a tone or LNB
// power of 3 is shown as the first entry.
unsigned shownLnbType(const SatRecord& sat)
{
    return sat.lnb_type() == SatRecord::kLnbSingle ? 1 : 0;
}

unsigned shownTone(const SatRecord& sat)
{
    const unsigned tone = switchBits(sat, SatRecord::kToneMask, 0);
    return tone == 3 ? 0 : tone;
}

unsigned shownLnbPower(const SatRecord& sat)
{
    const unsigned power = switchBits(sat, SatRecord::kLnbPowerMask, SatRecord::kLnbPowerShift);
    return power == 3 ? 0 : power;
}

// Each entry's second string names the stored field it edits; four of the five share the switch
// word.
const std::array<NamedSetting, 5> kSettings{{
    {"lnb_type_name", "lnb_type", kLnbTypes, shownLnbType,
     [](SatRecord& sat, unsigned index) { sat.set_lnb_type(int16_t(index)); }},
    {"tone_22khz", "switch", kTones, shownTone,
     [](SatRecord& sat, unsigned index) { storeSwitchBits(sat, SatRecord::kToneMask, 0, index); }},
    {"v12", "switch", kOffOn, [](const SatRecord& sat) { return switchBits(sat, SatRecord::kV12Bit, 2); },
     [](SatRecord& sat, unsigned index) { storeSwitchBits(sat, SatRecord::kV12Bit, 2, index); }},
    {"lnb_power", "switch", kOffOn, shownLnbPower,
     [](SatRecord& sat, unsigned index) {
         storeSwitchBits(sat, SatRecord::kLnbPowerMask, SatRecord::kLnbPowerShift, index);
     }},
    {"diseqc", "switch", kDiseqc,
     [](const SatRecord& sat) { return switchBits(sat, SatRecord::kDiseqcMask, SatRecord::kDiseqcShift); },
     [](SatRecord& sat, unsigned index) {
         storeSwitchBits(sat, SatRecord::kDiseqcMask, SatRecord::kDiseqcShift, index);
     }},
}};

std::optional<unsigned> readNumber(std::string_view digits, unsigned max)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Rejects empty text, non-digits, trailing characters and values above max; for example, "12a"
    // stops at 'a' and fails.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || value > max)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string> positionName(uint16_t code)
{
    std::string name = std::to_string(orbitalDegrees(code)) + '.' + std::to_string(orbitalTenths(code)) +
                       (orbitalIsWest(code) ? 'W' : 'E');
    // The round trip drops any code whose degrees or tenths do not encode back to the same value,
    // so no name is shown for it.
    if (positionFromName(name) != code)
        return std::nullopt;
    return name;
}

std::optional<uint16_t> positionFromName(std::string_view name)
{
    if (name.empty() || (name.back() != 'E' && name.back() != 'W'))
        return std::nullopt;
    const bool west = name.back() == 'W';
    name.remove_suffix(1);
    // Tenths are everything after the first point, so "19.2.3E" fails because "2.3" leaves
    // unparsed characters.
    const size_t point = name.find('.');
    if (point == std::string_view::npos)
        return std::nullopt;
    const auto degrees = readNumber(name.substr(0, point), 0xFF);
    const auto tenths = readNumber(name.substr(point + 1), 0xF);
    if (!degrees || !tenths)
        return std::nullopt;
    return encodeOrbital(int(*degrees), int(*tenths), west);
}

const char* polarisationName(int32_t polarisation)
{
    return polarisation == TpRecord::kVertical ? "V" : "H";
}

std::span<const NamedSetting> satelliteSettings()
{
    return kSettings;
}

std::optional<std::string> shownName(const NamedSetting& setting, const SatRecord& sat)
{
    const unsigned index = setting.shown(sat);
    // A reader whose index falls outside the names, such as a DiSEqC field above 4, yields no
    // name.
    if (index >= setting.names.size())
        return std::nullopt;
    return setting.names[index];
}

} // namespace db
