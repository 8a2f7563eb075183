/*
 * Checks the LNB frequency text helpers against a table of texts. It covers which texts are
 * accepted (at most five digits, leading zeros allowed), the value each accepted text gives, and
 * that a text reads as exactly that value and not one above.
 */
#include <gtest/gtest.h>

#include "edit/lnb_text.h"

namespace {

struct LnbTextCase {
    const char* text;
    bool acceptable;
    // Stays 0 for refused texts, so the readsAs check also confirms that a refused text does not
    // read as 0.
    int value = 0; // when acceptable
};

const LnbTextCase kLnbTextCases[] = {
    {"", true, 0},   {"0", true, 0}, {"10750", true, 10750}, {"99999", true, 99999}, {"107500", false},
    {"97a0", false}, {"-5", false},  {" 1", false},          {"1.5", false},         {"00042", true, 42},
};

class LnbText : public ::testing::TestWithParam<LnbTextCase> {};

TEST_P(LnbText, TakesUpToFiveDigits)
{
    const LnbTextCase& c = GetParam();
    EXPECT_EQ(edit::lnbTextAcceptable(c.text), c.acceptable) << c.text;
    if (c.acceptable) {
        EXPECT_EQ(edit::lnbTextValue(c.text), c.value) << c.text;
    }
    EXPECT_EQ(edit::lnbTextReadsAs(c.text, c.value), c.acceptable) << c.text;
    EXPECT_FALSE(edit::lnbTextReadsAs(c.text, c.value + 1)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(, LnbText, ::testing::ValuesIn(kLnbTextCases));

} // namespace
