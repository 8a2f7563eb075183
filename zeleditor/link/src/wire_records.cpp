/*
 * Lays out the count, satellite, TP and service payloads byte by byte. Records are encoded into
 * them for a download and decoded into fresh records on an upload. The encoders zero the whole
 * payload first, so bytes no field names go out as 0. The decoders reset the record first, so
 * fields the wire does not carry take their defaults.
 */
#include "link/wire_records.h"

#include "link/com_port.h"
#include "link/stb_packet.h"

#include <cstring>

namespace {

namespace sat {
// Byte offsets within the satellite payload. The bytes between them are written as zero and never
// read.
enum : size_t {
    kNumber = 0,
    kLnbCode = 1,
    kLnbPower = 2,
    kDiseqc = 4,
    kTone = 11,
    kLnbLow = 12,
    kLnbHigh = 14,
    kName = 16,
    kPosition = 35,
};
}
namespace tp {
enum : size_t { kSatNumber = 0, kFrequency = 1, kSymbolRate = 3, kVertical = 5 };
}
namespace serv {
enum : size_t { kTpId = 0, kSid = 2, kCas = 4, kVid = 6, kPcr = 8, kAid = 12, kName = 14 };
}

// Names travel as the whole 14-byte field; what arrives keeps 13 characters.
void takeName(const uint8_t* wire, uint8_t* field)
{
    std::memcpy(field, wire, 13);
    field[13] = 0;
}

} // namespace

// High byte first: 300 goes out as 0x01 then 0x2C, and STB_DecodeCount reads those two bytes back
// as 300.
void STB_EncodeCount(uint16_t count, uint8_t* wire)
{
    wire[0] = static_cast<uint8_t>(count >> 8);
    wire[1] = static_cast<uint8_t>(count);
}

uint16_t STB_DecodeCount(const uint8_t* wire)
{
    return static_cast<uint16_t>((wire[0] << 8) | wire[1]);
}

// A universal LNB gets its own code whatever its frequencies. Otherwise a listed low frequency
// picks the code, and any other value sends the LNB type itself.
uint8_t STB_LnbCode(const SatRecord& s)
{
    if (s.lnb_type() == SatRecord::kLnbUniversal)
        return STB_LNB_UNIVERSAL;
    switch (s.lnb_low()) {
    case 9750: return STB_LNB_9750;
    case 10750: return STB_LNB_10750;
    case 11300: return STB_LNB_11300;
    case 10600: return STB_LNB_10600;
    case 5150: return STB_LNB_5150;
    default: return static_cast<uint8_t>(s.lnb_type());
    }
}

void STB_EncodeSat(const SatRecord& s, uint8_t* wire)
{
    std::memset(wire, 0, kSatWireSize);
    const uint32_t switches = s.switch_word();
    // Only the low byte of the satellite number goes out. Renumbering before a download keeps it
    // within 0 to 255.
    wire[sat::kNumber] = static_cast<uint8_t>(s.sat_id());
    wire[sat::kLnbCode] = STB_LnbCode(s);
    // The power, DiSEqC and tone fields of the switch word each go into a byte of their own.
    wire[sat::kLnbPower] = static_cast<uint8_t>((switches & SatRecord::kLnbPowerMask) >> SatRecord::kLnbPowerShift);
    wire[sat::kDiseqc] = static_cast<uint8_t>((switches & SatRecord::kDiseqcMask) >> SatRecord::kDiseqcShift);
    wire[sat::kTone] = static_cast<uint8_t>(switches & SatRecord::kToneMask);
    db::storeU16(wire + sat::kLnbLow, static_cast<uint16_t>(s.lnb_low()));
    db::storeU16(wire + sat::kLnbHigh, static_cast<uint16_t>(s.lnb_high()));
    std::memcpy(wire + sat::kName, &s.stored[SatRecord::kName], SatRecord::kNameSize);
    db::storeU32(wire + sat::kPosition, s.position());
}

void STB_DecodeSat(const uint8_t* wire, SatRecord& s)
{
    s = SatRecord{};
    // Unsigned like the TP's satellite number, so satellites 128-255 keep their TPs.
    s.set_sat_id(wire[sat::kNumber]);
    // Any nonzero LNB code reads back as single and 0 as universal. The frequencies come from
    // their own fields.
    s.set_lnb_type(wire[sat::kLnbCode] ? SatRecord::kLnbSingle : SatRecord::kLnbUniversal);
    // Masking keeps each field within its bits: at most 2 bits of power and 3 of DiSEqC.
    const uint32_t switches = (uint32_t(wire[sat::kLnbPower] & 3) << SatRecord::kLnbPowerShift) |
                              (uint32_t(wire[sat::kDiseqc] & 7) << SatRecord::kDiseqcShift) |
                              (wire[sat::kTone] & SatRecord::kToneMask);
    s.set_switch_word(switches);
    s.set_lnb_low(db::loadI16(wire + sat::kLnbLow));
    s.set_lnb_high(db::loadI16(wire + sat::kLnbHigh));
    takeName(wire + sat::kName, &s.stored[SatRecord::kName]);
    s.set_position(db::loadU16(wire + sat::kPosition));
}

void STB_EncodeTp(const TpRecord& t, uint8_t* wire)
{
    std::memset(wire, 0, kTpWireSize);
    wire[tp::kSatNumber] = static_cast<uint8_t>(t.sat_id());
    db::storeU16(wire + tp::kFrequency, static_cast<uint16_t>(t.frequency()));
    db::storeU16(wire + tp::kSymbolRate, static_cast<uint16_t>(t.symbol_rate()));
    // Vertical goes out as 1 and anything else as 0. On decode, any nonzero byte reads as
    // vertical.
    wire[tp::kVertical] = t.polarisation() == TpRecord::kVertical ? 1 : 0;
}

void STB_DecodeTp(const uint8_t* wire, TpRecord& t)
{
    t = TpRecord{};
    t.set_sat_id(wire[tp::kSatNumber]);
    t.set_frequency(db::loadU16(wire + tp::kFrequency));
    t.set_symbol_rate(db::loadU16(wire + tp::kSymbolRate));
    t.set_polarisation(wire[tp::kVertical] == 0 ? TpRecord::kHorizontal : TpRecord::kVertical);
}

void STB_EncodeServ(const ServRecord& s, uint8_t* wire)
{
    std::memset(wire, 0, kServWireSize);
    db::storeU16(wire + serv::kTpId, static_cast<uint16_t>(s.tp_id()));
    db::storeU16(wire + serv::kSid, static_cast<uint16_t>(s.sid()));
    wire[serv::kCas] = (s.attr() & ServRecord::kAttrCas) ? 1 : 0;
    db::storeU16(wire + serv::kVid, static_cast<uint16_t>(s.vid()));
    db::storeU16(wire + serv::kPcr, static_cast<uint16_t>(s.pcr()));
    db::storeU16(wire + serv::kAid, static_cast<uint16_t>(s.aid()));
    std::memcpy(wire + serv::kName, &s.stored[ServRecord::kName], ServRecord::kNameSize);
}

void STB_DecodeServ(const uint8_t* wire, ServRecord& s)
{
    s = ServRecord{};
    // The TP number is read signed here. STB_LinkReceived reads it back as unsigned 16 bits to
    // find the TP's position.
    s.set_tp_id(db::loadI16(wire + serv::kTpId));
    s.set_sid(db::loadI16(wire + serv::kSid));
    s.set_attr((wire[serv::kCas] & 1) ? ServRecord::kAttrCas : 0);
    s.set_vid(db::loadI16(wire + serv::kVid));
    s.set_pcr(db::loadI16(wire + serv::kPcr));
    s.set_aid(db::loadI16(wire + serv::kAid));
    takeName(wire + serv::kName, &s.stored[ServRecord::kName]);
    COM_Trace("channel->prog_name %s %d, %d, %d \r\n", s.prog_name().c_str(), s.vid(), s.aid(), s.pcr());
}
