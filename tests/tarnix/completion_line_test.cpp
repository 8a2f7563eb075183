/*
 * Checks CompletionLineParser, which is fed the target's reply one byte at a time. It reports
 * Pending until a whole line reads exactly Done or Abort, ended by \n or \r\n, or until a line
 * starts with '>'. feedAll stops at the first outcome other than Pending, so bytes after it are
 * never fed.
 */
#include "tarnix/completion_line.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <string>

using tarnix::CompletionLineParser;
using Outcome = CompletionLineParser::Outcome;

namespace {

Outcome feedAll(const std::string& text)
{
    CompletionLineParser parser;
    for (const char c : text) {
        const Outcome outcome = parser.feed(static_cast<uint8_t>(c));
        if (outcome != Outcome::Pending)
            return outcome;
    }
    return Outcome::Pending;
}

struct LineCase {
    const char* name;
    std::string text;
    Outcome outcome;
};

} // namespace

class CompletionLine : public testing::TestWithParam<LineCase> {};

TEST_P(CompletionLine, Outcome)
{
    EXPECT_EQ(feedAll(GetParam().text), GetParam().outcome);
}

// Line length is capped. With 98 x's, the D of Done is the 99th character and is dropped, so Done
// never matches; with 99 x's, the 99th x is dropped and Done starts a fresh line. The same holds
// for '>', and 297 y's are dropped in three turns before Abort matches.
INSTANTIATE_TEST_SUITE_P(
    Lines, CompletionLine,
    testing::Values(
        LineCase{"DoneLf", "Done\n", Outcome::Done}, LineCase{"DoneCrLf", "Done\r\n", Outcome::Done},
        LineCase{"DoneAfterOtherLines", "Writing flash\r\nErasing\r\nDone\r\n", Outcome::Done},
        LineCase{"DoneWithoutLineEnd", "Done", Outcome::Pending}, LineCase{"LowerCase", "done\r\n", Outcome::Pending},
        LineCase{"TrailingBlank", "Done \r\n", Outcome::Pending},
        LineCase{"TrailingStop", "Done.\r\n", Outcome::Pending}, LineCase{"Abort", "Abort\r\n", Outcome::Abort},
        LineCase{"AbortLf", "Abort\n", Outcome::Abort}, LineCase{"CharBeforeAbort", "xAbort\r\n", Outcome::Pending},
        LineCase{"CharAfterAbort", "Aborted\r\n", Outcome::Pending}, LineCase{"PromptFirstByte", ">", Outcome::Done},
        LineCase{"PromptAfterEmptyLine", "\r\n> ", Outcome::Done},
        LineCase{"PromptLaterInLine", "boot> \r\n", Outcome::Pending},
        LineCase{"NulInsideWord", std::string("Do\0ne\n", 6), Outcome::Pending},
        // The 99th character drops the line; matching starts again right after it.
        LineCase{"Line98ThenDone", std::string(98, 'x') + "Done\n", Outcome::Pending},
        LineCase{"Line99ThenDone", std::string(99, 'x') + "Done\n", Outcome::Done},
        LineCase{"Line99ThenPrompt", std::string(99, 'x') + ">", Outcome::Done},
        LineCase{"Line98ThenPrompt", std::string(98, 'x') + ">", Outcome::Pending},
        LineCase{"VeryLongLineThenAbort", std::string(99 * 3, 'y') + "Abort\n", Outcome::Abort}),
    testsupport::CaseName());
