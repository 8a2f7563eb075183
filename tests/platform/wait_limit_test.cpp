/*
 * Checks parseWaitLimitMs, which turns seconds given as text into milliseconds or refuses them
 * with a reason. It also checks secondsText, which shows the milliseconds as seconds again.
 */
#include "platform/wait_limit.h"

#include <gtest/gtest.h>

namespace {

// Fractions of a millisecond round up, so 0.0004 gives 1 ms and 2.0001 gives 2001 ms, and
// secondsText shows the rounded value. Exponent notation is read. 4294967 s, or 4294967000 ms, is
// the largest accepted and still fits in uint32_t.
TEST(WaitLimit, SecondsBecomeWholeMillisecondsRoundedUp)
{
    const struct {
        const char* text;
        uint32_t ms;
        const char* shown;
    } cases[] = {
        {"5", 5000, "5"},     {"0.25", 250, "0.25"},     {"0.001", 1, "0.001"}, {"0.0004", 1, "0.001"},
        {"1.5", 1500, "1.5"}, {"2.0001", 2001, "2.001"}, {"1e1", 10000, "10"},  {"4294967", 4294967000, "4294967"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(platform::parseWaitLimitMs(c.text, problem), c.ms) << c.text << ": " << problem;
        EXPECT_EQ(platform::secondsText(c.ms), c.shown) << c.text;
    }
}

// Numbers outside 0.001 to 4294967 seconds, including 0 and negatives, get the range message. Text
// that is not a finite plain number gets the not-a-number message, including an overflowing
// exponent, nan, a unit suffix or nothing at all.
TEST(WaitLimit, RefusesWhatIsNoTimeWithAShortReason)
{
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"0", "0 seconds is out of range: give from 0.001 to 4294967, or leave the option out to wait until Ctrl-C"},
        {"-3", "-3 seconds is out of range: give from 0.001 to 4294967, or leave the option out to wait until Ctrl-C"},
        {"4294968", "4294968 seconds is out of range: give from 0.001 to 4294967, or leave the option out to wait "
                    "until Ctrl-C"},
        {"1e400", "\"1e400\" is not a number of seconds (from 0.001 to 4294967)"},
        {"nan", "\"nan\" is not a number of seconds (from 0.001 to 4294967)"},
        {"5s", "\"5s\" is not a number of seconds (from 0.001 to 4294967)"},
        {"", "\"\" is not a number of seconds (from 0.001 to 4294967)"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(platform::parseWaitLimitMs(c.text, problem), std::nullopt) << c.text;
        EXPECT_EQ(problem, c.problem);
    }
}

} // namespace
