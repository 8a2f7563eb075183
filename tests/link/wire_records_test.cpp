/*
 * Tests the fixed-size byte layouts that STB_EncodeSat, STB_EncodeTp, STB_EncodeServ and
 * STB_EncodeCount write, and what the matching decoders read back. Each test fills a record
 * through its setters, encodes it into a wire buffer and checks chosen bytes against literal
 * values. Most tests then decode into a fresh record to show which fields survive the trip and
 * which are dropped. Numbers inside records travel low byte first, while the record count travels
 * high byte first.
 */
#include "link/wire_records.h"
#include "link/stb_packet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Byte 1 packs LNB type and low frequency into one code. Type 0 gives 0 whatever the frequency,
// and type 1 picks 1 to 5 by the listed low frequencies. An unlisted one such as 12345 falls back
// to 1, the same code as 9750.
TEST(WireSat, LnbCodeByTypeAndLowFrequency)
{
    const struct {
        int16_t type, low;
        uint8_t code;
    } cases[] = {
        {0, 9750, 0}, {1, 9750, 1}, {1, 10750, 2}, {1, 11300, 3}, {1, 10600, 4}, {1, 5150, 5}, {1, 12345, 1},
    };
    for (const auto& c : cases) {
        SatRecord sat;
        sat.set_lnb_type(c.type);
        sat.set_lnb_low(c.low);
        uint8_t wire[kSatWireSize];
        STB_EncodeSat(sat, wire);
        EXPECT_EQ(wire[1], c.code) << c.type << "/" << c.low;
    }
}

TEST(WireSat, FieldsGoToTheirBytesAndComeBack)
{
    SatRecord sat;
    sat.set_name("ABCDEFGHIJKLM"); // 13 characters: the NUL is byte 13
    sat.set_sat_id(0x0102);
    sat.set_lnb_type(1);
    sat.set_lnb_low(11300);
    sat.set_lnb_high(10600);
    sat.set_position(0x0132); // 19.2 East
    // 22 kHz on, V12 on, LNB power on, DiSEqC 3, and a high bit the wire drops.
    sat.set_switch_word(0x1 | 0x4 | (1u << 3) | (3u << 5) | 0x100);

    uint8_t wire[kSatWireSize];
    // Filling with 0xEE first shows that every byte checked below was written by the encoder
    // rather than left over.
    std::memset(wire, 0xEE, sizeof wire);
    STB_EncodeSat(sat, wire);
    const std::vector<uint8_t> head(wire, wire + 16);
    // Byte 0 holds only the low byte of sat id 0x0102, and byte 1 is the LNB code 3 for type 1 at
    // 11300. The switch flags that travel land as 1, 3 and 1 at offsets 2, 4 and 11. Then 11300
    // and 10600 follow low byte first as 0x2C24 and 0x2968.
    EXPECT_EQ(head, (std::vector<uint8_t>{0x02, 3, 1, 0, 3, 0, 0, 0, 0, 0, 0, 1, 0x24, 0x2C, 0x68, 0x29}));
    // The name takes 14 bytes from offset 16, so a 13-character name just fits with its
    // terminator.
    EXPECT_EQ(0, std::memcmp(wire + 16, "ABCDEFGHIJKLM\0", 14));
    // Position 0x0132 sits at offsets 35 and 36 as 0x32, 0x01; the rest of this range stays zero.
    EXPECT_EQ(std::vector<uint8_t>(wire + 30, wire + 39), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0x32, 0x01, 0, 0}));

    SatRecord back;
    STB_DecodeSat(wire, back);
    EXPECT_EQ(back.name(), "ABCDEFGHIJKLM");
    // Only the low byte of 0x0102 was sent, so the id comes back as 2.
    EXPECT_EQ(back.sat_id(), 2);
    EXPECT_EQ(back.lnb_type(), SatRecord::kLnbSingle);
    EXPECT_EQ(back.lnb_low(), 11300);
    EXPECT_EQ(back.lnb_high(), 10600);
    EXPECT_EQ(back.position(), 0x0132);
    // V12 and the higher bits do not travel.
    EXPECT_EQ(back.switch_word(), 0x1u | (1u << 3) | (3u << 5));
}

TEST(WireSat, ReceivedNamesKeep13CharactersAndNumbersAreUnsigned)
{
    uint8_t wire[kSatWireSize] = {};
    // Offset 0 is read unsigned: 200 must not come back as a negative id.
    wire[0] = 200;
    // Fourteen bytes with no NUL: the decoder keeps 13 characters and writes its own terminator at
    // index 13.
    std::memcpy(wire + 16, "NOTERMINATORHERE", 14);
    SatRecord sat;
    // The all-ones word set first comes back as 0, so decoding replaces the switch word rather
    // than merging into it.
    sat.set_switch_word(0xFFFFFFFF);
    STB_DecodeSat(wire, sat);
    EXPECT_EQ(sat.name(), "NOTERMINATORH");
    EXPECT_EQ(sat.stored[13], 0);
    EXPECT_EQ(sat.sat_id(), 200);
    // A zero LNB byte decodes as universal, the reverse of type 0 encoding to code 0 above.
    EXPECT_EQ(sat.lnb_type(), SatRecord::kLnbUniversal);
    EXPECT_EQ(sat.switch_word(), 0u);
}

TEST(WireTp, PolarisationTravelsAsAVerticalFlag)
{
    // Any polarisation other than vertical, including the out-of-range 7, is sent as flag 0 and so
    // returns horizontal.
    const struct {
        int32_t polarisation;
        uint8_t flag;
        int32_t back;
    } cases[] = {{TpRecord::kVertical, 1, TpRecord::kVertical},
                 {TpRecord::kHorizontal, 0, TpRecord::kHorizontal},
                 {7, 0, TpRecord::kHorizontal}};
    for (const auto& c : cases) {
        TpRecord tp;
        tp.set_sat_id(0x0305);
        tp.set_frequency(12345);
        tp.set_symbol_rate(27500);
        tp.set_polarisation(c.polarisation);
        uint8_t wire[kTpWireSize];
        STB_EncodeTp(tp, wire);
        // Byte 0 is the low byte of sat id 0x0305. Then 12345 and 27500 follow low byte first
        // (0x3039, 0x6B6C), then the single vertical flag at offset 5.
        EXPECT_EQ(std::vector<uint8_t>(wire, wire + 6), (std::vector<uint8_t>{5, 0x39, 0x30, 0x6C, 0x6B, c.flag}));
        TpRecord back;
        STB_DecodeTp(wire, back);
        EXPECT_EQ(back.polarisation(), c.back);
        EXPECT_EQ(back.sat_id(), 5);
        EXPECT_EQ(back.frequency(), 12345);
        EXPECT_EQ(back.symbol_rate(), 27500);
    }
}

TEST(WireServ, FieldsCasBitAndName)
{
    ServRecord serv;
    serv.set_prog_name("Radio Zwei");
    serv.set_tp_id(0x0201);
    serv.set_sid(0x1234);
    serv.set_vid(0);
    serv.set_pcr(0x0102);
    serv.set_aid(0x0304);
    serv.set_pmt(0x55);
    serv.set_attr(ServRecord::kAttrCas | ServRecord::kAttrLock | ServRecord::favBit(2));

    uint8_t wire[kServWireSize];
    STB_EncodeServ(serv, wire);
    // Tp id 0x0201 and sid 0x1234 come low byte first, pcr 0x0102 sits at offsets 8 and 9, and aid
    // 0x0304 at offsets 12 and 13.
    EXPECT_EQ(std::vector<uint8_t>(wire, wire + 14),
              (std::vector<uint8_t>{0x01, 0x02, 0x34, 0x12, 1, 0, 0, 0, 0x02, 0x01, 0, 0, 0x04, 0x03}));
    // The name is padded with NULs to 14 bytes from offset 14, and offset 28 is zero as well.
    EXPECT_EQ(0, std::memcmp(wire + 14, "Radio Zwei\0\0\0\0", 14));
    EXPECT_EQ(wire[28], 0);

    ServRecord back;
    STB_DecodeServ(wire, back);
    EXPECT_EQ(back.prog_name(), "Radio Zwei");
    EXPECT_EQ(back.tp_id(), 0x0201);
    EXPECT_EQ(back.sid(), 0x1234);
    // Lock and the favourite bit set above are dropped; only the CAS bit 0x0400 comes back.
    EXPECT_EQ(back.attr(), 0x0400); // only CAS travels
    EXPECT_TRUE(back.isRadio());
    EXPECT_EQ(back.pcr(), 0x0102);
    EXPECT_EQ(back.aid(), 0x0304);
    // The pmt 0x55 is not carried, so the fresh record keeps 0.
    EXPECT_EQ(back.pmt(), 0);
}

TEST(WireCount, IsBigEndian)
{
    uint8_t wire[kCountWireSize];
    // 300 is 0x012C, sent high byte first as 0x01, 0x2C, the opposite order to the numbers inside
    // records.
    STB_EncodeCount(300, wire);
    EXPECT_EQ(wire[0], 0x01);
    EXPECT_EQ(wire[1], 0x2C);
    EXPECT_EQ(STB_DecodeCount(wire), 300);
}

} // namespace
