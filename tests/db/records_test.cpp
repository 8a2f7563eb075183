/*
 * Pins the little-endian byte layout of the satellite, transponder and service records by setting
 * fields through their setters and comparing the stored bytes. It also checks that the orbital
 * position code round-trips. Names are fixed-size fields, cut to fit.
 */
#include <gtest/gtest.h>

#include "db/records.h"

namespace {

TEST(DbRecordLayout, SatelliteFieldsSitAtTheirOffsetsLittleEndian)
{
    SatRecord sat;
    sat.set_name("ABCDEFGHIJKLMNOP"); // cut to 13 characters
    sat.set_sat_id(-2);
    sat.set_lnb_low(9750);
    sat.set_lnb_type(1);
    sat.set_lnb_high(10600);
    sat.set_position(0x0132);
    sat.set_switch_word(0x12345678);
    // Bytes 14..27 follow from the setters: -2 is FE FF, 9750 (0x2616) is 16 26, 10600 (0x2968) is
    // 68 29, position 0x0132 is 32 01, and the switch word is written low byte first.
    const uint8_t expected[28] = {'A',  'B',  'C',  'D',  'E',  'F',  'G',  'H',  'I',  'J',  'K',  'L',  'M',  0,
                                  0xFE, 0xFF, 0x16, 0x26, 0x01, 0x00, 0x68, 0x29, 0x32, 0x01, 0x78, 0x56, 0x34, 0x12};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), sat.stored.begin()));
    EXPECT_EQ(sat.name(), "ABCDEFGHIJKLM");
    EXPECT_EQ(sat.sat_id(), -2);
    EXPECT_EQ(sat.switch_word(), 0x12345678u);
}

TEST(DbRecordLayout, TransponderFieldsSitAtTheirOffsets)
{
    TpRecord tp;
    tp.set_sat_id(0x0102);
    tp.set_frequency(11778);
    tp.set_polarisation(1);
    tp.set_symbol_rate(27500);
    // 11778 is 0x2E02 and 27500 is 0x6B6C, each written as four bytes, low byte first.
    const uint8_t expected[16] = {0x02, 0x01, 0, 0, 0x02, 0x2E, 0, 0, 1, 0, 0, 0, 0x6C, 0x6B, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), tp.stored.begin()));
    EXPECT_EQ(tp.frequency(), 11778);
}

TEST(DbRecordLayout, ServiceFieldsSitAtTheirOffsets)
{
    ServRecord serv;
    serv.set_prog_name("1234567890123");
    serv.set_vid(0x0201);
    serv.set_aid(0x0403);
    serv.set_pcr(0x0605);
    serv.set_sid(int16_t(40000));
    serv.set_pmt(0xFFFE);
    serv.set_sat_id(7);
    serv.set_tp_id(-1);
    serv.set_flag(1);
    serv.set_attr(ServRecord::kAttrCas | ServRecord::favBit(0));
    EXPECT_EQ(serv.stored[12], '3');
    EXPECT_EQ(serv.stored[13], 0) << "the NUL of a 13-character name lands right before the VID";
    // 40000 stored as int16 is 0x9C40, so bytes 40 9C; the attribute bits read back as 0x0600.
    // Offsets not listed here, such as 16..17 and 24..27, are not checked.
    const std::pair<size_t, uint8_t> bytes[] = {
        {14, 0x01}, {15, 0x02}, {18, 0x03}, {19, 0x04}, {20, 0x05}, {21, 0x06}, {22, 0x40}, {23, 0x9C},
        {28, 0xFE}, {29, 0xFF}, {30, 7},    {32, 0xFF}, {33, 0xFF}, {34, 1},    {36, 0x00}, {37, 0x06},
    };
    for (auto [offset, value] : bytes)
        EXPECT_EQ(serv.stored[offset], value) << "offset " << offset;
    // The same bits read back as a signed value: 40000 - 65536 = -25536.
    EXPECT_EQ(serv.sid(), -25536);
    EXPECT_EQ(serv.pmt(), 0xFFFE);
    EXPECT_FALSE(serv.isRadio());
}

TEST(DbRecordLayout, VidZeroIsRadioWhateverTheOtherPids)
{
    ServRecord serv;
    serv.set_aid(102);
    serv.set_pcr(101);
    EXPECT_TRUE(serv.isRadio());
}

TEST(DbRecordLayout, NamesKeepLatin1BytesAndStopAtTheField)
{
    FavGroup fav;
    // The literal is split because b is a hex digit and would otherwise join the \xFC escape.
    fav.set_name("\xC4rger mit \xFC"
                 "berl\xE4nge");
    EXPECT_EQ(fav.name(), "\xC4rger mit \xFC"
                          "ber");
    SatRecord sat;
    std::fill(sat.stored.begin(), sat.stored.begin() + 14, 'x'); // no NUL at all
    // With all 14 bytes filled, name() stops at the end of the field instead of running into the
    // next field.
    EXPECT_EQ(sat.name(), std::string(14, 'x'));
}

TEST(DbOrbitalCode, EncodesAndDecodes)
{
    struct Case {
        int degrees, tenths;
        bool west;
        uint16_t code;
    };
    // The cases fit code = degrees * 16 + tenths, plus 0x1000 for west: 180 * 16 + 9 = 0xB49,
    // which becomes 0x1B49 when west.
    const Case cases[] = {{19, 2, false, 0x0132}, {30, 0, true, 0x11E0}, {0, 0, false, 0}, {180, 9, true, 0x1B49}};
    for (const Case& c : cases) {
        EXPECT_EQ(db::encodeOrbital(c.degrees, c.tenths, c.west), c.code);
        EXPECT_EQ(db::orbitalDegrees(c.code), c.degrees);
        EXPECT_EQ(db::orbitalTenths(c.code), c.tenths);
        EXPECT_EQ(db::orbitalIsWest(c.code), c.west);
    }
}

} // namespace
