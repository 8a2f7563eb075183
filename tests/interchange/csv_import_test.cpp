// The CSV of the export read back: good files in the shapes spreadsheets
// save, bad rows named by line with nothing changed, and hostile input.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/text_export.h"
#include "db_fixture.h"
#include "interchange/csv_import.h"
#include "interchange/database_json.h"
#include "temp_dir.h"

namespace {

using interchange::CsvProblem;
using interchange::importCsv;

// Two satellites that share TP 11494 H; every service carries fields the
// CSV has no column for.
class CsvImportTest : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        // The base fixture's SetUp runs first, so db is ready before records are added to it.
        DbTest::SetUp();
        SatRecord* astra = dbtest::addSat(db, "Astra", 1);
        SatRecord* hotBird = dbtest::addSat(db, "Hot Bird", 2);
        TpRecord* astraH = dbtest::addTp(db, astra, 11494, TpRecord::kHorizontal, 22000);
        TpRecord* astraV = dbtest::addTp(db, astra, 10744, TpRecord::kVertical, 22000);
        TpRecord* hotBirdH = dbtest::addTp(db, hotBird, 11494, TpRecord::kHorizontal, 27500);
        service(db, astraH, "Das Erste", 28106, 101, 1);
        service(db, astraV, "Radio One", 28400, 0, 0);
        service(db, astraH, "ZDF", 28006, 110, 0);
        service(db, hotBirdH, "Rai 1", 3401, 512, 0);
        DB_RenumberServTpIds(db);
        // Checks the fixture itself, so a later inconsistency can only come from the code under
        // test.
        dbtest::expectConsistent(db);
    }

    // Fills fields derived from sid and vid, so each service has distinct values. For Das Erste,
    // 28106 gives pcr 106 and pmt 2810, and vid 101 gives aid 102. attr 0x0402 is the same for
    // all, and the CSV has no column for it.
    static void service(DbState& db, TpRecord* tp, const std::string& name, int16_t sid, int16_t vid, uint8_t flag)
    {
        ServRecord* serv = dbtest::addServ(db, tp, name, vid);
        serv->set_sid(sid);
        serv->set_aid(static_cast<int16_t>(vid + 1));
        serv->set_pcr(static_cast<int16_t>(sid % 1000));
        serv->set_pmt(static_cast<uint16_t>(sid / 10));
        serv->set_flag(flag);
        serv->set_attr(0x0402);
    }

    // Writes db through DB_ExportText into the temp directory and reads the file back in binary
    // mode, so the \r\n line endings arrive exactly as written.
    std::string exported()
    {
        const std::string file = m_dir.path("list.txt");
        EXPECT_EQ(DB_ExportText(db, file), 0);
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A linear search of the service table by name, returning the first match or nullptr.
    static const ServRecord* find(DbState& db, const std::string& name)
    {
        for (int i = 0; i < db.servCount; ++i)
            if (db.servTable[size_t(i)]->prog_name() == name)
                return db.servTable[size_t(i)];
        return nullptr;
    }

    // Holds the export file for the lifetime of the test.
    TempDir m_dir;
};

TEST_F(CsvImportTest, ExportEditImportRestoresTheServices)
{
    const std::string csv = exported();
    // The columns are type, quoted name, frequency, symbol rate, polarisation, SID, VID, AID and
    // flag. TV rows come before the radio row, even though Radio One was added second.
    ASSERT_EQ(csv, "V,\"Das Erste\",11494,22000,Horizontal,28106,101,102,1\r\n"
                   "V,\"ZDF\",11494,22000,Horizontal,28006,110,111,0\r\n"
                   "V,\"Rai 1\",11494,27500,Horizontal,3401,512,513,0\r\n"
                   "R,\"Radio One\",10744,22000,Vertical,28400,0,1,0\r\n");
    // Edits made after the export, which the import must undo: a rename, a new AID, a flag and a
    // deletion.
    db.servTable[0]->set_prog_name("Renamed");
    db.servTable[0]->set_aid(7);
    db.servTable[2]->set_flag(1);
    DB_DeleteServ(db, db.servTable[1]);

    // An empty problem list means the rows were placed.
    EXPECT_TRUE(importCsv(db, csv).empty());

    dbtest::expectConsistent(db);
    // Exporting again gives the identical CSV, so every edit was reverted.
    EXPECT_EQ(exported(), csv);
    EXPECT_EQ(dbtest::tableNames(db), (std::vector<std::string>{"Das Erste", "ZDF", "Rai 1", "Radio One"}));
    // A row takes over its service: what the CSV does not carry stays.
    const ServRecord* erste = find(db, "Das Erste");
    // pmt 2810 and attr 0x0402 survive from the fixture even though the service had been renamed;
    // flag 1 is the value the row gives.
    EXPECT_EQ(erste->pmt(), 2810);
    EXPECT_EQ(erste->attr(), 0x0402);
    EXPECT_EQ(erste->flag(), 1);
    // The deleted one comes back new, with only what its row says.
    const ServRecord* radio = find(db, "Radio One");
    // pmt falls back to 0 on the recreated service. Its satellite and TP come from the TP its row
    // names, 10744 V 22000, which only Astra has.
    EXPECT_EQ(radio->pmt(), 0);
    EXPECT_EQ(radio->sat_id(), 1);
    EXPECT_EQ(radio->tp_id(), 1);
}

// ---- files in the shapes the export and spreadsheets write

struct GoodFile {
    const char* label;
    std::string text;
    std::vector<std::string> names; // the channel order after the import
    // The SID of the first table entry after the import, which shows the first row's numbers were
    // read from the right column.
    int16_t firstSid;
};

// Lets gtest print a parameter by its label instead of dumping its bytes.
void PrintTo(const GoodFile& c, std::ostream* out)
{
    *out << c.label;
}

// Each file is imported into the same two-satellite database that the fixture builds.
class CsvGoodFileTest : public CsvImportTest, public ::testing::WithParamInterface<GoodFile> {};

TEST_P(CsvGoodFileTest, ReplacesTheServicesInRowOrder)
{
    const GoodFile& c = GetParam();
    const interchange::CsvProblems problems = importCsv(db, c.text);
    // gtest evaluates the streamed message only when the assertion fails, so problems[0] is read
    // only when a problem exists.
    ASSERT_TRUE(problems.empty()) << problems[0].line << ": " << problems[0].what.english();
    dbtest::expectConsistent(db);
    // Only the file's rows remain, in the file's order, so the import replaces every service.
    EXPECT_EQ(dbtest::tableNames(db), c.names);
    EXPECT_EQ(db.servTable[0]->sid(), c.firstSid);
}

// Covers \r-only lines with an unquoted name and "H", and a header that reorders columns and adds
// Satellite, where " 65535 " with spaces is accepted as a SID. It also covers fully quoted fields
// with doubled quotes, and a bare quote inside a quoted name taken literally. The same letter
// arrives as UTF-8 after a byte order mark and as one Latin-1 byte. In the shared TP case, SID
// 3401 exists only on Hot Bird and 28106 only on Astra, so each row goes to the satellite that
// holds its SID.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CsvGoodFileTest,
    ::testing::Values(
        GoodFile{"LfOnlyAndBlankLines",
                 "\nR,\"Radio One\",10744,22000,Vertical,28400,0,1,0\n\n"
                 "V,\"ZDF\",11494,22000,Horizontal,28006,110,111,0\n",
                 {"Radio One", "ZDF"},
                 28400},
        GoodFile{"CrOnly",
                 "V,\"ZDF\",11494,22000,Horizontal,28006,110,111,0\rV,ZDF 2,11494,22000,H,28007,120,121,0\r",
                 {"ZDF", "ZDF 2"},
                 28006},
        GoodFile{"HeaderReorderedWithSatellite",
                 "Satellite,SID,Name,VID,AID,Polarisation,Frequency\r\n"
                 "Hot Bird,3401,Rai Uno,512,513,H,11494\r\n"
                 "\"Astra\", 65535 ,\"Das Erste\",101,102,Horizontal,11494\r\n",
                 {"Rai Uno", "Das Erste"},
                 3401},
        GoodFile{"SpreadsheetQuoting",
                 "\"V\",\"Say \"\"Hi\"\"\",\"11494\",\"22000\",\"Horizontal\",\"1\",\"5\",\"6\",\"0\"\r\n",
                 {"Say \"Hi\""},
                 1},
        GoodFile{"ExportsUnescapedQuote", "V,\"A\"B\",11494,22000,Horizontal,1,5,6,0\r\n", {"A\"B"}, 1},
        GoodFile{"Utf8WithByteOrderMark",
                 "\xEF\xBB\xBFR,\"Rai Radio \xC3\xA0\",10744,22000,Vertical,7,0,1,0\r\n",
                 {"Rai Radio \xE0"},
                 7},
        GoodFile{"Latin1Bytes", "R,\"Rai Radio \xE0\",10744,22000,Vertical,7,0,1,0\r\n", {"Rai Radio \xE0"}, 7},
        // The shared TP: the satellite that holds the SID.
        GoodFile{"SharedTpBySid",
                 "Name,Frequency,Polarisation,SID,VID,AID\r\n"
                 "Rai 1,11494,H,3401,512,513\r\n"
                 "Erste,11494,H,28106,101,102\r\n",
                 {"Rai 1", "Erste"},
                 3401}),
    [](const auto& test) { return std::string(test.param.label); });

// ---- rows that cannot be placed

struct BadRow {
    const char* label;
    std::string row;
    // A part of the English message that must appear, not the whole message.
    const char* says;
};

void PrintTo(const BadRow& c, std::ostream* out)
{
    *out << c.label;
}

class CsvBadRowTest : public CsvImportTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(CsvBadRowTest, NamesTheLineAndChangesNothing)
{
    const BadRow& c = GetParam();
    // A JSON snapshot of the whole database, compared afterwards to prove that nothing changed.
    const std::string before = interchange::databaseJsonText(db);
    const std::string text = "V,\"ZDF\",11494,22000,Horizontal,28006,110,111,0\r\n"
                             "\r\n" +
                             c.row + "\r\nR,\"Radio One\",10744,22000,Vertical,28400,0,1,0\r\n";
    const interchange::CsvProblems problems = importCsv(db, text);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 3u);
    EXPECT_NE(problems[0].what.english().find(c.says), std::string::npos) << problems[0].what.english();
    EXPECT_EQ(interchange::databaseJsonText(db), before);
}

// The export writes 9 columns, and a 10th names the satellite; elsewhere 13 columns carry lock,
// skip and favourites, yet 11 is refused. 10744 V exists only at 22000. The NUL case gives an
// explicit length of 36 so the string keeps the bytes after the NUL. "Fourteen chars" is 14
// characters, one over the limit of 13. Group numbers run from 1 to 6.
INSTANTIATE_TEST_SUITE_P(
    Rows, CsvBadRowTest,
    ::testing::Values(
        BadRow{"UnknownTp", "V,\"X\",12000,22000,Horizontal,1,5,6,0", "no TP 12000 H 22000 kS/s on any satellite"},
        BadRow{"OtherSymbolRate", "V,\"X\",10744,27500,Vertical,1,5,6,0", "no TP 10744 V 27500 kS/s"},
        BadRow{"UnknownSatellite", "V,\"X\",10744,22000,Vertical,1,5,6,0,Thor", "no satellite named \"Thor\""},
        BadRow{"EmptyNumber", "V,\"X\",11494,,Horizontal,9,5,6,0", "Symbol Rate is \"\""},
        BadRow{"EmptySatellite", "V,\"X\",11494,22000,Horizontal,9,5,6,0,", "no satellite named \"\""},
        BadRow{"NotANumber", "V,\"X\",10744,22000,Vertical,12a,5,6,0", "SID is \"12a\", not a number"},
        BadRow{"OutOfRange", "V,\"X\",10744,22000,Vertical,1,65536,6,0", "VID is \"65536\""},
        BadRow{"TooFewColumns", "V,\"X\",10744,22000,Vertical,1,5,6", "8 columns where 9 are expected"},
        BadRow{"TooManyColumns", "V,\"X\",10744,22000,Vertical,1,5,6,0,Astra,1", "11 columns"},
        BadRow{"UnclosedQuote", "V,\"X,10744,22000,Vertical,1,5,6,0", "not closed"},
        BadRow{"NulInName", std::string("V,\"A\0B\",10744,22000,Vertical,1,5,6,0", 36), "NUL"},
        BadRow{"NotLatin1", "V,\"\xE2\x82\xAC TV\",10744,22000,Vertical,1,5,6,0", "not Latin-1"},
        BadRow{"NameTooLong", "V,\"Fourteen chars\",10744,22000,Vertical,1,5,6,0", "longer than 13"},
        BadRow{"RadioWithVideo", "R,\"X\",10744,22000,Vertical,1,5,6,0", "radio service (R) with VID 5"},
        BadRow{"TvWithoutVideo", "V,\"X\",10744,22000,Vertical,1,0,6,0", "TV service (V) with VID 0"},
        BadRow{"Polarisation", "V,\"X\",10744,22000,Circular,1,5,6,0", "Polarisation is \"Circular\""},
        BadRow{"Flag", "V,\"X\",10744,22000,Vertical,1,5,6,2", "Flag is \"2\""},
        BadRow{"Type", "T,\"X\",10744,22000,Vertical,1,5,6,0", "Type is \"T\""},
        BadRow{"Lock", "V,\"X\",10744,22000,Vertical,1,5,6,0,Astra,2,0,", "Lock is \"2\", not 0 or 1"},
        BadRow{"FavouriteGroup", "V,\"X\",10744,22000,Vertical,1,5,6,0,Astra,0,0,1 7",
               "Favourites is \"1 7\", not group numbers from 1 to 6"}),
    [](const auto& test) { return std::string(test.param.label); });

// Lock, skip and the groups come after the satellite, or by their header
// names; a file without them keeps the service's bits.
TEST_F(CsvImportTest, LockSkipAndGroupColumnsSetTheirBitsAndMissingOnesKeepThem)
{
    const uint16_t cas = ServRecord::kAttrCas;
    // ZDF's starting bits: CAS, lock, group 1 and 0x8000. No column names 0x8000, and every case
    // keeps it.
    const uint16_t before = cas | ServRecord::kAttrLock | ServRecord::favBit(0) | 0x8000;
    // The group numbers are 1-based and the bits 0-based, so " 2 5" sets favBit(1) and favBit(4).
    // A blank favourites column clears every group. When only a Lock or a Favourites column is
    // given by header, the bits it does not name stay as they were.
    const struct {
        const char* name;
        std::string text;
        uint16_t attr;
    } cases[] = {
        {"the export's columns", "V,\"ZDF\",11494,22000,Horizontal,28006,110,111,0\r\n", before},
        {"with the satellite", "V,\"ZDF\",11494,22000,Horizontal,28006,110,111,0,Astra\r\n", before},
        {"all columns", "V,\"ZDF\",11494,22000,Horizontal,28006,110,111,0,Astra,0,1, 2 5\r\n",
         uint16_t(cas | 0x8000 | ServRecord::kAttrSkip | ServRecord::favBit(1) | ServRecord::favBit(4))},
        {"no group", "V,\"ZDF\",11494,22000,Horizontal,28006,110,111,0,Astra,1,0,\r\n",
         uint16_t(cas | 0x8000 | ServRecord::kAttrLock)},
        {"lock by header", "Name,Frequency,Polarisation,SID,VID,AID,Lock\r\nZDF,11494,H,28006,110,111,0\r\n",
         uint16_t(before & ~ServRecord::kAttrLock)},
        {"groups by header", "Name,Frequency,Polarisation,SID,VID,AID,Favourites\r\nZDF,11494,H,28006,110,111,6\r\n",
         uint16_t(cas | 0x8000 | ServRecord::kAttrLock | ServRecord::favBit(5))},
    };
    // Index 2 is ZDF at this point, as the next line asserts.
    db.servTable[2]->set_attr(before);
    ASSERT_EQ(db.servTable[2]->prog_name(), "ZDF");
    for (const auto& c : cases) {
        // Each case imports into its own copy, so earlier cases cannot affect later ones and db
        // keeps its starting bits.
        DbState copy;
        interchange::copyDatabaseFrom(copy, db);
        const interchange::CsvProblems problems = importCsv(copy, c.text);
        ASSERT_TRUE(problems.empty()) << c.name << ": " << problems[0].what.english();
        EXPECT_EQ(find(copy, "ZDF")->attr(), c.attr) << c.name;
    }
}

TEST_F(CsvImportTest, ASharedTpNeedsTheSatelliteWhenNoSidDecides)
{
    // 11494 H is on both satellites, and SID 9 is on neither, so nothing decides which satellite
    // the row belongs to.
    const interchange::CsvProblems problems = importCsv(db, "Name,Frequency,Polarisation,SID,VID,AID\r\n"
                                                            "X,11494,H,9,5,6\r\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 2u);
    EXPECT_EQ(problems[0].what.english(),
              "TP 11494 H is on 2 satellites (\"Astra\", \"Hot Bird\"); a Satellite column says which");
}

TEST_F(CsvImportTest, EveryBadRowIsNamedInOneMessage)
{
    const std::string before = interchange::databaseJsonText(db);
    const interchange::CsvProblems problems = importCsv(db, "V,ZDF,11494,22000,Horizontal,28006,110,111,0\n"
                                                            "V,A,1,22000,Horizontal,1,5,6,0\n"
                                                            "R,Radio One,10744,22000,Vertical,28400,0,1,0\n"
                                                            "V,B,10744,22000,Vertical,x,5,6,0\n"
                                                            "V,C\n");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(interchange::describeCsvProblems(problems), "3 rows cannot be placed, so nothing was imported:\n"
                                                          "line 2: no TP 1 H 22000 kS/s on any satellite\n"
                                                          "line 4: SID is \"x\", not a number from -32768 to 65535\n"
                                                          "line 5: 2 columns where 9 are expected");
    EXPECT_EQ(interchange::databaseJsonText(db), before);
}

TEST_F(CsvImportTest, HeaderProblemsAndEmptyFilesAreRefused)
{
    const std::string before = interchange::databaseJsonText(db);
    // A header with no rows after it counts the same as an empty file.
    const std::pair<std::string, std::string> cases[] = {
        {"Name,Frequency,Polarisation,SID,VID\r\n", "line 1: no AID column"},
        {"Name,Frequency,Polarisation,SID,VID,AID,Colour\r\n", "line 1: unknown column \"Colour\""},
        {"Name,Name,Frequency,Polarisation,SID,VID,AID\r\n", "line 1: two Name columns"},
        {"Name,Frequency,Polarisation,SID,VID,AID\r\n", "line 1: no service rows"},
        {"", "line 1: no service rows"},
    };
    for (const auto& [text, says] : cases) {
        const std::string message = interchange::describeCsvProblems(importCsv(db, text));
        EXPECT_NE(message.find(says), std::string::npos) << message;
    }
    EXPECT_EQ(interchange::databaseJsonText(db), before);
}

// ---- hostile input

TEST_F(CsvImportTest, TenThousandRowsOverfillTheTableAndChangeNothing)
{
    std::string text;
    // Every row names 11494 H 22000, a TP that only Astra has, so only the count of rows matters.
    for (int i = 0; i < 10000; ++i)
        text += "V,S" + std::to_string(i) + ",11494,22000,Horizontal," + std::to_string(i) + ",5,6,0\r\n";
    const std::string before = interchange::databaseJsonText(db);
    const interchange::CsvProblems problems = importCsv(db, text);
    // The first 7000 rows fit, so rows 7001 to 10000 give 3000 problems.
    ASSERT_EQ(problems.size(), 3000u);
    EXPECT_EQ(problems[0].line, 7001u);
    EXPECT_EQ(interchange::databaseJsonText(db), before);
    // One message names them all, the long tail as a range.
    const std::string message = interchange::describeCsvProblems(problems);
    EXPECT_NE(message.find("\nand lines 7021-10000"), std::string::npos) << message.substr(0, 200);
    EXPECT_LT(message.size(), 4000u);

    // 7000 of them fit.
    text.resize(text.find("V,S7000,"));
    ASSERT_TRUE(importCsv(db, text).empty());
    // The 7000 rows replace the fixture's four services.
    EXPECT_EQ(db.servCount, 7000);
    dbtest::expectConsistent(db);
}

TEST_F(CsvImportTest, HugeLinesAndBinaryGarbageAreRowsThatCannotBePlaced)
{
    const std::string before = interchange::databaseJsonText(db);
    const std::string huge = "V,\"" + std::string(1 << 22, 'A') + "\",10744,22000,Vertical,1,5,6,0";
    interchange::CsvProblems problems = importCsv(db, "R,Radio One,10744,22000,Vertical,28400,0,1,0\n" + huge + "\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 2u);
    EXPECT_NE(problems[0].what.english().find("longer than any row"), std::string::npos);

    // A fixed seed gives the same 200000 bytes on every run, including NULs and line breaks.
    std::mt19937 random(15);
    std::string garbage(200000, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());
    problems = importCsv(db, garbage);
    EXPECT_FALSE(problems.empty());
    for (const CsvProblem& p : problems)
        EXPECT_LT(p.what.english().size(), 200u);
    EXPECT_EQ(interchange::databaseJsonText(db), before);
}

TEST_F(CsvImportTest, AFileOfNothingButBadLinesKeepsOnlyWhatItTells)
{
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "x\n\n"; // blank lines between: no two problems in a row
    const interchange::CsvProblems problems = importCsv(db, text);
    EXPECT_EQ(problems.size(), 200000u);
    EXPECT_EQ(problems.listed().size(), interchange::CsvProblems::kWithReasons);
    ASSERT_EQ(problems.laterLines().size(), interchange::CsvProblems::kLineRanges);
    EXPECT_EQ(problems.laterLines().front(), std::make_pair(size_t(41), size_t(41)));
    const std::string message = interchange::describeCsvProblems(problems);
    EXPECT_LT(message.size(), 4000u);
    EXPECT_TRUE(message.ends_with(", 437, 439 and 199780 more")) << message.substr(message.size() - 100);
}

TEST_F(CsvImportTest, MessagesShowNamesWithTheirOwnLettersInEitherEncoding)
{
    // A satellite named "Café" and a flag of "ü", as UTF-8 and as Latin-1.
    const std::pair<const char*, std::string> files[] = {
        {"UTF-8",
         "V,\"X\",11494,22000,Horizontal,1,5,6,0,Caf\xC3\xA9\nV,\"X\",11494,22000,Horizontal,1,5,6,\xC3\xBC\n"},
        {"Latin-1", "V,\"X\",11494,22000,Horizontal,1,5,6,0,Caf\xE9\nV,\"X\",11494,22000,Horizontal,1,5,6,\xFC\n"},
    };
    for (const auto& [encoding, text] : files) {
        const std::string message = interchange::describeCsvProblems(importCsv(db, text));
        // The message is UTF-8 either way, so a Latin-1 name is converted before it is shown.
        EXPECT_NE(message.find("line 1: no satellite named \"Caf\xC3\xA9\""), std::string::npos) << encoding << message;
        EXPECT_NE(message.find("line 2: Flag is \"\xC3\xBC\", not 0 or 1"), std::string::npos) << encoding << message;
    }
}

TEST_F(CsvImportTest, ACopyOfTheDatabaseIsTheSameDatabase)
{
    const std::string json = interchange::databaseJsonText(db);
    DbState original;
    // The swaps hand the fixture's lists to original and leave db without records; the counts that
    // aren't swapped are zeroed by hand.
    std::swap(original.satList, db.satList);
    std::swap(original.servTable, db.servTable);
    std::swap(original.servCount, db.servCount);
    db.satCount = 0;
    db.tpCount = 0;

    interchange::copyDatabaseFrom(db, original);

    dbtest::expectConsistent(db);
    EXPECT_EQ(interchange::databaseJsonText(db), json);
    // Frees the copy's records, then the swaps return the original lists to db, so db ends holding
    // what it started with.
    DB_FreeAll(db);
    std::swap(original.satList, db.satList);
    std::swap(original.servTable, db.servTable);
    std::swap(original.servCount, db.servCount);
}

} // namespace
