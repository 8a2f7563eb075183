// The scan table reader over real tables of both formats and over broken
// and foreign text.
#include <gtest/gtest.h>

#include "case_name.h"
#include "db/field_names.h"
#include "db/records.h"
#include "interchange/import_error.h"
#include "interchange/scan_table.h"
#include "source_tree.h"

#include <algorithm>
#include <string>

namespace {

using interchange::DeliverySystem;
using interchange::ScanTable;
using interchange::ScanTransponder;

// readTable resolves the path under the test scan-table folder. As the RealTables cases show, the
// table's name and position then come from the file name.
ScanTable readTable(const std::string& relative)
{
    return interchange::readScanTableFile(testsupport::scanTablesDir() + "/" + relative);
}

long countOf(const ScanTable& table, DeliverySystem system)
{
    return std::count_if(table.transponders.begin(), table.transponders.end(),
                         [system](const ScanTransponder& tp) { return tp.system == system; });
}

// The expectations for one real file: the test name, the satellite name and position from the file
// name, the count of DVB-S, DVB-S2 and circular transponders, and the fields of the first
// transponder, including the line it starts on.
struct RealTable {
    const char* name;
    const char* file;
    const char* satellite;
    const char* position;
    long dvbS;
    long dvbS2;
    long circular;
    ScanTransponder first;
};

// Short names for the polarisation codes, so the case tables stay on a few lines.
constexpr int32_t H = TpRecord::kHorizontal;
constexpr int32_t V = TpRecord::kVertical;

class RealTables : public ::testing::TestWithParam<RealTable> {};

TEST_P(RealTables, ReadEveryTransponderWithItsSatellite)
{
    const RealTable& c = GetParam();
    const ScanTable table = readTable(c.file);
    EXPECT_EQ(table.name, c.satellite);
    ASSERT_TRUE(table.position);
    EXPECT_EQ(db::positionName(*table.position), c.position);
    EXPECT_EQ(countOf(table, DeliverySystem::DvbS), c.dvbS);
    EXPECT_EQ(countOf(table, DeliverySystem::DvbS2), c.dvbS2);
    EXPECT_EQ(std::count_if(table.transponders.begin(), table.transponders.end(),
                            [](const ScanTransponder& tp) { return tp.circular; }),
              c.circular);
    // gtest evaluates the streamed text only when the expectation fails, so front() is called only
    // when problems is not empty.
    EXPECT_TRUE(table.problems.empty()) << table.problems.front().line << ": " << table.problems.front().what.english();
    EXPECT_EQ(table.otherSystems, 0);
    const ScanTransponder& first = table.transponders.front();
    EXPECT_EQ(first.line, c.first.line);
    EXPECT_EQ(first.system, c.first.system);
    EXPECT_EQ(first.frequency, c.first.frequency);
    EXPECT_EQ(first.symbolRate, c.first.symbolRate);
    EXPECT_EQ(first.polarisation, c.first.polarisation);
    EXPECT_EQ(first.circular, c.first.circular);
}

INSTANTIATE_TEST_SUITE_P(
    ScanTable, RealTables,
    ::testing::Values(
        // Named sections, both systems, circular right, West.
        RealTable{
            "TkSatV5", "dvb-s/TKSat-1-87.2W", "TKSat-1", "87.2W", 2, 3, 2, {4, DeliverySystem::DvbS2, 11479, 15000, V}},
        RealTable{"Amc10CBand",
                  "dvb-s/AMC10_C-135.0W",
                  "AMC10_C",
                  "135.0W",
                  2,
                  0,
                  0,
                  {4, DeliverySystem::DvbS, 3820, 29268, H}},
        RealTable{
            "AstraV5", "dvb-s/Astra-19.2E", "Astra", "19.2E", 0, 1, 0, {3, DeliverySystem::DvbS2, 11362, 22000, H}},
        // The old format; circular left is read as horizontal.
        RealTable{"Intelsat35eLegacy",
                  "dvb-legacy/Intelsat-35e-34.5W",
                  "Intelsat-35e",
                  "34.5W",
                  1,
                  4,
                  2,
                  {1, DeliverySystem::DvbS2, 4126, 11000, H, true}},
        RealTable{"TkSatLegacy",
                  "dvb-legacy/TKSat-1-87.2W",
                  "TKSat-1",
                  "87.2W",
                  2,
                  3,
                  2,
                  {1, DeliverySystem::DvbS2, 11479, 15000, V}}),
    testsupport::CaseName());

// The same satellite in both formats must give equal transponders in the same order. Line numbers
// differ between the formats, so they are left out of the compared tuple.
TEST(ScanTable, BothFormatsOfOneSatelliteGiveTheSameTransponders)
{
    const ScanTable v5 = readTable("dvb-s/TKSat-1-87.2W");
    const ScanTable legacy = readTable("dvb-legacy/TKSat-1-87.2W");
    ASSERT_EQ(v5.transponders.size(), legacy.transponders.size());
    for (size_t i = 0; i < v5.transponders.size(); ++i) {
        const ScanTransponder& a = v5.transponders[i];
        const ScanTransponder& b = legacy.transponders[i];
        EXPECT_EQ(std::tie(a.system, a.frequency, a.symbolRate, a.polarisation, a.circular),
                  std::tie(b.system, b.frequency, b.symbolRate, b.polarisation, b.circular))
            << "entry " << i;
    }
    // Right circular is read as vertical.
    EXPECT_EQ(v5.transponders[3].polarisation, V);
    EXPECT_TRUE(v5.transponders[3].circular);
}

// The text mixes CRLF line ends, lower-case keys, a leading space and the spelling "left".
// 10719499 kHz becomes 10719 MHz, and 27500500 S/s (27500.5 kS/s) becomes 27501, so a half rounds
// up. The name "Custom" yields no position.
TEST(ScanTable, WindowsLineEndsAndOddSpellingsRead)
{
    const ScanTable table = interchange::parseScanTable("[CHANNEL]\r\n delivery_system = dvbs2\r\n"
                                                        "frequency = 10719499\r\npolarization = left\r\n"
                                                        "symbol_rate = 27500500\r\n",
                                                        "Custom");
    ASSERT_EQ(table.transponders.size(), 1u);
    EXPECT_EQ(table.transponders[0].system, DeliverySystem::DvbS2);
    EXPECT_EQ(table.transponders[0].frequency, 10719); // rounded to the nearest MHz
    EXPECT_EQ(table.transponders[0].symbolRate, 27501);
    EXPECT_EQ(table.transponders[0].polarisation, H);
    EXPECT_FALSE(table.position);
}

// A good entry, then a broken one: the good one reads, the broken one is
// reported at its line.
struct BrokenLine {
    const char* name;
    const char* text;
    size_t line;
    const char* problem;
};

const char* const kGoodV5 = "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 10719000\n\tPOLARIZATION = V\n"
                            "\tSYMBOL_RATE = 27500000\n\n";

class BrokenLines : public ::testing::TestWithParam<BrokenLine> {};

TEST_P(BrokenLines, AreReportedWithTheirLineAndTheRestReads)
{
    const BrokenLine& c = GetParam();
    // Texts starting with '[' or a tab follow the newer-format good entry, so "\tjust some words"
    // is judged as a KEY = VALUE line.
    const bool legacy = c.text[0] != '[' && c.text[0] != '\t';
    const std::string good = legacy ? "S 10719000 V 27500000 3/4\n" : kGoodV5;
    // Whatever the broken text, exactly the one good transponder reads and exactly one problem is
    // reported.
    const ScanTable table = interchange::parseScanTable(good + c.text, "Test-1.0E");
    ASSERT_EQ(table.transponders.size(), 1u);
    EXPECT_EQ(table.transponders[0].frequency, 10719);
    ASSERT_EQ(table.problems.size(), 1u);
    EXPECT_EQ(table.problems[0].line, c.line);
    EXPECT_NE(table.problems[0].what.english().find(c.problem), std::string::npos) << table.problems[0].what.english();
}

// An entry missing a key is reported at its [CHANNEL] line (7), while a bad value is reported at
// that value's own line, such as 9 for FREQUENCY or 11 for SYMBOL_RATE.
INSTANTIATE_TEST_SUITE_P(
    ScanTable, BrokenLines,
    ::testing::Values(
        BrokenLine{"LetterInFrequency",
                   "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 1O719000\nPOLARIZATION = V\n"
                   "SYMBOL_RATE = 27500000\n",
                   9, "\"1O719000\" is not a whole number"},
        BrokenLine{"FrequencyTooLargeForAnyField",
                   "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 99999999999999999999\n"
                   "POLARIZATION = V\nSYMBOL_RATE = 27500000\n",
                   9, "not a whole number"},
        BrokenLine{"FrequencyInHertz",
                   "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 10719000000\nPOLARIZATION = V\n"
                   "SYMBOL_RATE = 27500000\n",
                   9, "outside 1 to 99999 MHz"},
        BrokenLine{"SymbolRateBelowOneKiloSymbol",
                   "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 11000000\nPOLARIZATION = V\nSYMBOL_RATE = 400\n", 11,
                   "outside 1 to 99999 kS/s"},
        BrokenLine{"NoSymbolRate", "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 11000000\nPOLARIZATION = V\n", 7,
                   "has no SYMBOL_RATE"},
        BrokenLine{"UnknownPolarisation",
                   "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 11000000\nPOLARIZATION = X\nSYMBOL_RATE = 1000\n",
                   10, "none of H, V, L, R"},
        BrokenLine{"NoDeliverySystem", "[CHANNEL]\nFREQUENCY = 11000000\n", 7, "names no DELIVERY_SYSTEM"},
        BrokenLine{"NoKeyValue", "\tjust some words\n", 7, "not a KEY = VALUE line"},
        BrokenLine{"UnclosedSection", "[CHANNEL\nDELIVERY_SYSTEM = DVBT\n", 7, "no closing ]"},
        BrokenLine{"LegacyTooShort", "S 11000000 V\n", 2, "needs a frequency, a polarisation and a symbol rate"},
        BrokenLine{"LegacyUnknownSystem", "X 11000000 V 27500000\n", 2, "\"X\" names no delivery system"},
        BrokenLine{"LegacyZeroSymbolRate", "S2 11000000 H 400 AUTO AUTO QPSK\n", 2, "outside 1 to 99999 kS/s"}),
    testsupport::CaseName());

// The DVB-T and DVB-C entries are counted in otherSystems and are not reported as problems. In the
// newer format, the C entry is counted even though its delivery system carries a slash suffix.
TEST(ScanTable, EntriesOfOtherSystemsAreSkippedAndCounted)
{
    const ScanTable v5 = interchange::parseScanTable(
        std::string(kGoodV5) +
            "[T]\nDELIVERY_SYSTEM = DVBT\nFREQUENCY = 474000000\n[C]\nDELIVERY_SYSTEM = DVBC/ANNEX_A\n",
        "Mixed");
    EXPECT_EQ(v5.transponders.size(), 1u);
    EXPECT_EQ(v5.otherSystems, 2);
    EXPECT_TRUE(v5.problems.empty());
    const ScanTable legacy = interchange::parseScanTable(
        "T 474000000 8MHz 2/3 NONE QAM64 8k 1/8 NONE\nS 10719000 V 27500000 3/4\nC 346000000 6900000 NONE QAM64\n",
        "Mixed");
    EXPECT_EQ(legacy.transponders.size(), 1u);
    EXPECT_EQ(legacy.otherSystems, 2);
}

struct NotATable {
    const char* name;
    std::string text;
    const char* error;
};

class NotTables : public ::testing::TestWithParam<NotATable> {};

// Every refusal begins with the given name "file" and the phrase "is not a scan table: ", followed
// by the case's reason.
TEST_P(NotTables, AreRefusedSayingWhy)
{
    const NotATable& c = GetParam();
    try {
        interchange::parseScanTable(c.text, "file");
        FAIL() << "read as a scan table";
    } catch (const interchange::ImportError& e) {
        EXPECT_NE(std::string(e.what()).find("file is not a scan table: "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
}

// The Binary literal is split after "\x7f" because a hex escape would otherwise take the following
// E and F as more digits. The length 7 keeps the embedded NUL in the string. When every entry is
// broken, the refusal names the first broken line.
INSTANTIATE_TEST_SUITE_P(
    ScanTable, NotTables,
    ::testing::Values(NotATable{"Empty", "", "it holds no entries"},
                      NotATable{"OnlyComments", "# freq pol sr fec\n\n", "it holds no entries"},
                      NotATable{"Json", "{\"satellites\": []}\n", "line 1 is neither a [CHANNEL] section"},
                      NotATable{"Binary",
                                std::string("\x7f"
                                            "ELF\0\x02\x01",
                                            7),
                                "line 1 is neither"},
                      NotATable{"Terrestrial", "T 474000000 8MHz 2/3 NONE QAM64 8k 1/8 NONE\n",
                                "no DVB-S or DVB-S2 transponder that reads (1 entries of other delivery systems)"},
                      NotATable{"EveryEntryBroken", "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = x\n",
                                "line 3: frequency \"x\" is not a whole number"}),
    testsupport::CaseName());

// A missing file and a folder both throw ImportError rather than giving an empty table.
TEST(ScanTable, AFileThatCannotBeReadSaysWhy)
{
    EXPECT_THROW(interchange::readScanTableFile(testsupport::scanTablesDir() + "/no-such-table"),
                 interchange::ImportError);
    EXPECT_THROW(interchange::readScanTableFile(testsupport::scanTablesDir()), interchange::ImportError); // a folder
}

// The position is the last dash- or underscore-separated part, which must be a number of degrees
// with E or W, up to 180. "16E" becomes 16.0E and 12.96E rounds to 13.0E. When there is no such
// part, as with 181.0E, "13.0.1E" or "ABS-2A", the whole file name is the name.
TEST(ScanTable, NameAndPositionFromTheFileName)
{
    struct Case {
        const char* file;
        const char* name;
        const char* position; // empty: none
    };
    for (const Case& c :
         {Case{"Hotbird-13.0E", "Hotbird", "13.0E"}, Case{"Eutelsat5_5.0W", "Eutelsat5", "5.0W"},
          Case{"EutelsatW2-16E", "EutelsatW2", "16.0E"}, Case{"Thor-5-0.8W", "Thor-5", "0.8W"},
          Case{"Intelsat-10-02-1.0W", "Intelsat-10-02", "1.0W"}, Case{"Intelsat-18-180.0E", "Intelsat-18", "180.0E"},
          Case{"Sat-12.96E", "Sat", "13.0E"}, Case{"Beyond-181.0E", "Beyond-181.0E", ""}, Case{"Astra", "Astra", ""},
          Case{"Hotbird-13.0.1E", "Hotbird-13.0.1E", ""}, Case{"ABS-2A", "ABS-2A", ""}}) {
        const interchange::NamedPosition named = interchange::nameAndPositionOf(c.file);
        EXPECT_EQ(named.name, c.name) << c.file;
        EXPECT_EQ(named.position ? *db::positionName(*named.position) : "", c.position) << c.file;
    }
}

// A comment gives a position when it has degrees followed by E or W, with an optional UTF-8 degree
// sign as in 87.2°W. Neither "5e" nor "12Ex" counts, and 200E is beyond 180.
TEST(ScanTable, PositionFromACommentWhenTheFileNameHasNone)
{
    struct Case {
        const char* comment;
        const char* position;
    };
    for (const Case& c :
         {Case{"# Astra 19.2E SDT info service transponder", "19.2E"}, Case{"# AMC 10 @ 135W C-BAND", "135.0W"},
          Case{"# TKSat 1 at 87.2\xC2\xB0W", "87.2W"}, Case{"# EUTELSAT SkyPlex, Hotbird 13E", "13.0E"},
          Case{"# freq pol sr fec", ""}, Case{"# 5e and 12Ex", ""}, Case{"# at 200E", ""}}) {
        const auto code = interchange::positionInComment(c.comment);
        EXPECT_EQ(code ? *db::positionName(*code) : "", c.position) << c.comment;
    }
    // "my-table" has no position in its name, so the name is kept whole and the position comes
    // from the comment line.
    const ScanTable table = interchange::parseScanTable(std::string("# Hotbird 13E\n") + kGoodV5, "my-table");
    EXPECT_EQ(table.name, "my-table");
    ASSERT_TRUE(table.position);
    EXPECT_EQ(db::positionName(*table.position), "13.0E");
}

} // namespace
