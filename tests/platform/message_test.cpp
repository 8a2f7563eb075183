/*
 * Checks how platform::fillInserts and platform::Message turn a wording with numbered %N inserts
 * into English text. It also checks wordings nested into another wording's insert, including
 * nesting more than one level deep.
 */
#include <gtest/gtest.h>

#include "platform/message.h"

namespace {

// Each case gives a wording, its inserts and the expected text. %N takes the Nth insert, counting
// from 1, and a two-digit number such as %10 is read whole. Text put in is never scanned again. A
// %N with no insert, %0 or a bare % stays as written.
TEST(FillInserts, PutsEachInsertInItsPlaceOnce)
{
    const struct {
        const char* text;
        std::vector<std::string> inserts;
        const char* filled;
    } cases[] = {
        {"%1 of %2 TP records", {"2", "5"}, "2 of 5 TP records"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%3 of %4", {"1", "2", "3", "4"}, "3 of 4"}, // the others unused
        {"%1 and %1", {"x"}, "x and x"},
        {"%1: %2", {"file%2.bin", "gone"}, "file%2.bin: gone"}, // an insert is not filled again
        {"%1 %10 %11", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}, "a j k"},
        {"%2 left", {"a"}, "%2 left"}, // no insert for it
        {"100% sure, %0, %", {}, "100% sure, %0, %"},
        {"%1", {}, "%1"},
    };
    // The wording is streamed on failure so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(platform::fillInserts(c.text, c.inserts), c.filled) << c.text;
}

TEST(Message, EnglishFillsTheWordingAndVerbatimKeepsATextAsItIs)
{
    const platform::Message message{"%1 bytes, too short (%2 bytes)", {"100", "327680"}};
    EXPECT_EQ(message.english(), "100 bytes, too short (327680 bytes)");
    EXPECT_FALSE(message.empty());
    // A default-built Message counts as empty and gives an empty English text.
    EXPECT_TRUE(platform::Message{}.empty());
    EXPECT_EQ(platform::Message{}.english(), "");
    // verbatim makes a Message whose English is the text unchanged, even when it holds %1.
    EXPECT_EQ(platform::verbatim("Permission denied %1").english(), "Permission denied %1");
}

TEST(Message, ANestedWordingFillsItsInsertWithItsEnglish)
{
    platform::Message inner{"line %1: %2", {"7", "100%1"}};
    platform::Message outer{"%1 is not a scan table: %2", {"a.conf"}};
    // nest(2, inner) fills insert 2 from inner's English. The 100%1 inside inner's insert is not
    // filled again by outer.
    outer.nest(2, inner);
    EXPECT_EQ(outer.english(), "a.conf is not a scan table: line 7: 100%1");
    // nest grows nested up to the insert number, leaving slot 0 as an empty Message.
    ASSERT_EQ(outer.nested.size(), 2u);
    EXPECT_TRUE(outer.nested[0].empty());
    EXPECT_STREQ(outer.nested[1].wording, "line %1: %2");

    // A nested one may come first and hold a nested one itself.
    platform::Message deep{"row %1: %2"};
    // nest returns deep itself, as "row 3" shows, so calls chain. deep starts with no inserts, so
    // setting inserts[0] afterwards relies on nest having made room for it.
    deep.nest(2, platform::Message{"%1 (%2)", {"x"}}.nest(2, inner)).inserts[0] = "3";
    EXPECT_EQ(deep.english(), "row 3: x (line 7: 100%1)");
    // Only insert 1 is nested, so %2 has no insert and stays as written.
    EXPECT_EQ(platform::Message{"%2, %1"}.nest(1, inner).english(), "%2, line 7: 100%1");
}

} // namespace
