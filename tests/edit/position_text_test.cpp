/*
 * Checks the text helpers for satellite positions: which texts are accepted, the 16-bit code a
 * text stores as on each side and the text a code gives back, and whether a text reads as a given
 * code.
 */
#include <gtest/gtest.h>

#include "edit/position_text.h"

namespace {

struct TextCase {
    const char* text;
    bool acceptable;
};

class PositionTextAcceptable : public ::testing::TestWithParam<TextCase> {};

// Accepted forms include empty text, whole degrees up to 180, a trailing point and two-digit
// fractions such as 12.05. Refused forms include 181, 18.11, a leading point, a second point,
// signs, spaces, letters and digit runs too long to hold.
const TextCase kTextCases[] = {
    {"", true},
    {"0", true},
    {"19.2", true},
    {"180", true},
    {"180.10", true},
    {"12.", true},
    {"12.05", true},
    {"181", false},
    {"18.11", false},
    {".5", false},
    {"1.2.3", false},
    {"1a", false},
    {"-1", false},
    {" 1", false},
    {"99999999999999999999", false},
    {"1.99999999999999999999", false},
};

TEST_P(PositionTextAcceptable, FollowsTheDigitsPointAndRangeRules)
{
    EXPECT_EQ(edit::positionTextAcceptable(GetParam().text), GetParam().acceptable) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(, PositionTextAcceptable, ::testing::ValuesIn(kTextCases));

TEST(PositionText, CodesAndTextsRoundTrip)
{
    // The second argument selects the west side; empty text stores as 0.
    EXPECT_EQ(edit::positionCode("19.2", false), 0x0132);
    EXPECT_EQ(edit::positionCode("30", true), 0x11E0);
    EXPECT_EQ(edit::positionCode("12.", false), 0x00C0);
    EXPECT_EQ(edit::positionCode("12.05", false), 0x00C5);
    EXPECT_EQ(edit::positionCode("", false), 0);
    EXPECT_EQ(edit::positionText(0x0132), "19.2");
    EXPECT_EQ(edit::positionText(0x11E0), "30");
    EXPECT_EQ(edit::positionText(0x012A), "18.10");
    // Code 0 reads back as "0", not as empty text.
    EXPECT_EQ(edit::positionText(0), "0");
}

struct ReadsAsCase {
    const char* text;
    bool west;
    uint16_t code;
    bool readsAs;
};

class PositionTextReadsAs : public ::testing::TestWithParam<ReadsAsCase> {};

// "12.", "12.0" and "12" all read as the same east code but not as the west one; texts that are
// not accepted read as no code.
const ReadsAsCase kReadsAsCases[] = {
    {"12.", false, 0x00C0, true},   {"12.0", false, 0x00C0, true},   {"12", false, 0x00C0, true},
    {"12.05", false, 0x00C5, true}, {"12", true, 0x00C0, false},     {"", false, 0, false},
    {"181", false, 0x0B50, false},  {"1.2.3", false, 0x0012, false},
};

TEST_P(PositionTextReadsAs, OnlyWhatStoresAsTheCodeOnThatSide)
{
    const ReadsAsCase& c = GetParam();
    EXPECT_EQ(edit::positionTextReadsAs(c.text, c.west, c.code), c.readsAs) << c.text;
}

INSTANTIATE_TEST_SUITE_P(, PositionTextReadsAs, ::testing::ValuesIn(kReadsAsCases));

} // namespace
