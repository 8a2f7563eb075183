/*
 * Pins the exact English of each import refusal for JSON database documents, scan tables and CSV
 * channel lists. The JSON and scan-table cases feed text to the importer, catch the ImportError
 * and compare both message.english() and what(), so the structured message and the exception text
 * must agree. One test checks a favourite group's nested wording and inserts instead of its
 * English. The CSV tests run importCsv and then csvProblemMessages, whose first message is the
 * summary and each later one a row's reason; describeCsvProblems joins them into one text.
 */
#include <gtest/gtest.h>

#include "db/database.h"
#include "interchange/csv_import.h"
#include "interchange/database_json.h"
#include "interchange/import_error.h"
#include "interchange/scan_table.h"

#include <string>

namespace {

// The English of each import problem, as File > Import and zeltool print it.
TEST(ImportMessages, EachJsonProblemReadsAsBefore)
{
    // Each case pairs an input with the one sentence it must be refused with. Satellites and
    // services are counted from 0, as in satellites[0], but favourite groups are counted from 1,
    // as in "favourite group 2" for the second array element. In the position case, the raw
    // position 306 reads as 19.2E, so an orbital_position of 13.0E contradicts it.
    const struct {
        const char* json;
        const char* english;
    } cases[] = {
        {"[]", "the database must be a JSON object"},
        {R"({"x": 1})", "unknown field \"x\""},
        {R"({"satellites": 1})", "\"satellites\" must be an array"},
        {R"({"satellites": [1]})", "satellites[0]: is not an object"},
        {R"({"satellites": [{}, {"frequency": 1}]})", "satellites[1]: unknown field \"frequency\""},
        {R"({"satellites": [{"name": "ABCDEFGHIJKLMN"}]})",
         "satellites[0]: name \"ABCDEFGHIJKLMN\" is longer than 13 bytes"},
        {R"({"satellites": [{"name": 5}]})", "satellites[0]: \"name\" must be a string of Latin-1 characters"},
        {R"({"satellites": [{"name": "A\u0000B"}]})", "satellites[0]: \"name\" holds a NUL character"},
        {R"({"satellites": [{"sat_id": 40000}]})", "satellites[0]: \"sat_id\" must be an integer from -32768 to 32767"},
        {R"({"satellites": [{"diseqc": "DISEQC9"}]})",
         "satellites[0]: \"diseqc\" holds \"DISEQC9\", which is no known name"},
        {R"({"satellites": [{"diseqc": 9}]})", "satellites[0]: \"diseqc\" must be a string"},
        {R"({"satellites": [{"position": 306, "orbital_position": "13.0E"}]})",
         "satellites[0]: \"orbital_position\" is \"13.0E\" but the raw fields say \"19.2E\""},
        {R"({"satellites": [{"tps": [{"raw": "zz"}]}]})",
         "satellites[0].tps[0]: \"raw\" must be a string of 40 hex digits"},
        {R"({"favourites": [{}, {}, {}, {}, {}, {}, {}]})", "\"favourites\" holds 7 groups, more than 6"},
        {R"({"favourites": [{}, {"kind": 300}]})", "favourite group 2: \"kind\" must be an integer from 0 to 255"},
        {R"({"services": [{"lock": 1}]})", "services[0]: \"lock\" must be true or false"},
        {R"({"services": [{"favourite_groups": [9]}]})",
         "services[0]: \"favourite_groups\" must be an array of group numbers from 1 to 6"},
        {R"({"services": [{"attr": 1024, "lock": true}]})",
         "services[0]: \"lock\" does not agree with the attribute bits of \"attr\" or \"raw\""},
        {R"({"services": [{"sat_id": 3, "tp_id": 2}]})",
         "services[0]: sat_id 3 and tp_id 2 name no TP of that satellite"},
        {R"({"satellites": [{"sat_id": 1}, {"sat_id": 1, "tps": [{}]}]})",
         "satellites[1]: sat_id 1 is taken by an earlier satellite, so its TPs would not load"},
        {R"({"satellites": [{"name": "a", "name": "b"}]})", "in.json: the key \"name\" appears twice in one object"},
    };
    // A fresh DbState for each case keeps one case's satellites out of the next. The duplicate
    // sat_id case therefore needs both satellites in the same document.
    for (const auto& c : cases) {
        DbState db;
        try {
            // The file name passed to parseJson shows up only in the duplicate-key message, which
            // begins "in.json:". No other expected sentence carries it.
            interchange::databaseFromJson(db, interchange::parseJson(c.json, "in.json"));
            // This line is reached only when neither parsing nor import throws, so an input that
            // is accepted fails the test instead of passing silently.
            ADD_FAILURE() << c.json << " was taken";
        } catch (const interchange::ImportError& e) {
            // Both texts are checked: the message built for display and the exception's own what()
            // must give the same sentence.
            EXPECT_EQ(e.message.english(), c.english) << c.json;
            EXPECT_STREQ(e.what(), c.english);
        }
    }
}

// Whole-file refusals. A text with no entries at all says so. Otherwise the shared sentence
// follows, then " (N entries of other delivery systems)" when entries of other systems were
// skipped, then "; line N: " and the first broken entry's reason. The count is not put in the
// plural, as "1 entries" shows.
TEST(ImportMessages, EachScanTableRefusalReadsAsBefore)
{
    const std::string reads = "file is not a scan table: it holds no DVB-S or DVB-S2 transponder that reads";
    // english is a std::string here because most cases append to the shared prefix.
    const struct {
        const char* table;
        std::string english;
    } cases[] = {
        {"# only a comment\n", "file is not a scan table: it holds no entries"},
        {"# x\nZ 1 2\n", "file is not a scan table: line 2 is neither a [CHANNEL] section nor a line such as "
                         "\"S 10719000 V 27500000 3/4\""},
        {"[T]\nDELIVERY_SYSTEM = DVBT\n", reads + " (1 entries of other delivery systems)"},
        {"[T]\nDELIVERY_SYSTEM = DVBT\n[CHANNEL]\nFREQUENCY = 1\n",
         reads + " (1 entries of other delivery systems); line 3: the entry names no DELIVERY_SYSTEM"},
        {"[CHANNEL]\nDELIVERY_SYSTEM = DVBS\n", reads + "; line 1: the entry has no FREQUENCY"},
        {"[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = x\n",
         reads + "; line 3: frequency \"x\" is not a whole number"},
        {"[CHANNEL\n", reads + "; line 1: the section name has no closing ]"},
        {"[CHANNEL]\nwords\n", reads + "; line 2: not a KEY = VALUE line"},
        {"S 1 V 27500000\n", reads + "; line 1: frequency 1 kHz is outside 1 to 99999 MHz"},
        {"S 10719000 V x\n", reads + "; line 1: symbol rate \"x\" is not a whole number"},
        {"S 10719000 V 100\n", reads + "; line 1: symbol rate 100 S/s is outside 1 to 99999 kS/s"},
        {"S 10719000 Q 27500000\n", reads + "; line 1: polarisation \"Q\" is none of H, V, L, R"},
        {"S 10719000 V\n", reads + "; line 1: a transponder line needs a frequency, a polarisation and a symbol rate"},
        {"C 346000000 6900000\nX 1\n", reads + " (1 entries of other delivery systems); line 2: \"X\" names no "
                                               "delivery system"},
    };
    // The name "file" passed to parseScanTable opens every refusal.
    for (const auto& c : cases) {
        try {
            interchange::parseScanTable(c.table, "file");
            ADD_FAILURE() << c.table << " was taken";
        } catch (const interchange::ImportError& e) {
            EXPECT_EQ(e.message.english(), c.english) << c.table;
            EXPECT_EQ(e.what(), c.english);
        }
    }
}

// A group has no JSON path: it is named in a wording the GUI translates.
TEST(ImportMessages, AFavouriteGroupIsNamedInAWordingOfItsOwn)
{
    // A kind of 300 is outside 0 to 255 in the first group. The group is given as a wording with
    // %1 and the insert "1", not as a JSON path.
    DbState db;
    try {
        interchange::databaseFromJson(db, interchange::parseJson(R"({"favourites": [{"kind": 300}]})", "in.json"));
        ADD_FAILURE() << "taken";
    } catch (const interchange::ImportError& e) {
        // ASSERT rather than EXPECT, so nested[0] is never read when nested is empty.
        ASSERT_FALSE(e.message.nested.empty());
        EXPECT_STREQ(e.message.nested[0].wording, "favourite group %1");
        EXPECT_EQ(e.message.nested[0].inserts, std::vector<std::string>{"1"});
    }
}

// Each CSV reason after its line number; the database is empty, so a row
// that reads names no TP.
TEST(ImportMessages, EachCsvReasonReadsAsBefore)
{
    // The header has six columns. The row "X,11494,H,9,5,6" is well formed, so the cases either
    // change one value or add a column. A radio row with VID 5 and a TV row with VID 0 are both
    // refused. With the empty database, even a good row fails with "no TP 11494 H on any
    // satellite".
    const std::string header = "Name,Frequency,Polarisation,SID,VID,AID";
    const struct {
        std::string csv;
        const char* english;
    } cases[] = {
        {"Name,Bogus\n", "line 1: unknown column \"Bogus\""},
        {"Name,Frequency,Name\n", "line 1: two Name columns"},
        {"Name,Frequency,SID,VID,AID\n", "line 1: no Polarisation column"},
        {header + "\nX,11494,H,9,5\n", "line 2: 5 columns where 6 are expected"},
        {header + "\n\"X,11494,H,9,5,6\n", "line 2: a quoted field is not closed"},
        {header + "\nX,abc,H,9,5,6\n", "line 2: Frequency is \"abc\", not a number from -2147483648 to 2147483647"},
        {header + "\nX,11494,H,9,70000,6\n", "line 2: VID is \"70000\", not a number from -32768 to 65535"},
        {header + "\nX,11494,Q,9,5,6\n", "line 2: Polarisation is \"Q\", not Horizontal or Vertical"},
        {header + ",Lock\nX,11494,H,9,5,6,2\n", "line 2: Lock is \"2\", not 0 or 1"},
        {header + ",Favourites\nX,11494,H,9,5,6,7\n", "line 2: Favourites is \"7\", not group numbers from 1 to 6"},
        {"Type," + header + "\nR,X,11494,H,9,5,6\n", "line 2: a radio service (R) with VID 5"},
        {"Type," + header + "\nV,X,11494,H,9,0,6\n", "line 2: a TV service (V) with VID 0"},
        {"Type," + header + "\nQ,X,11494,H,9,0,6\n", "line 2: Type is \"Q\", not V or R"},
        {header + "\nX,11494,H,9,5,6\n", "line 2: no TP 11494 H on any satellite"},
        {header + ",Satellite\nX,11494,H,9,5,6,Astra\n", "line 2: no satellite named \"Astra\""},
    };
    // importCsv reports problems instead of throwing. Each case has exactly one bad row, so the
    // messages are the summary and that row's reason, and lines[1] is the reason.
    for (const auto& c : cases) {
        DbState db;
        const std::vector<platform::Message> lines = interchange::csvProblemMessages(interchange::importCsv(db, c.csv));
        ASSERT_EQ(lines.size(), 2u) << c.csv;
        EXPECT_EQ(lines[1].english(), c.english) << c.csv;
    }
}

TEST(ImportMessages, OneBadRowIsCountedInTheSingular)
{
    interchange::CsvProblems problems;
    problems.add(3, "no satellite named \"X\"");
    EXPECT_EQ(interchange::describeCsvProblems(problems), "1 row cannot be placed, so nothing was imported:\n"
                                                          "line 3: no satellite named \"X\"");
    EXPECT_EQ(interchange::csvProblemMessages(problems).size(), 2u) << "one message a line";
}

} // namespace
