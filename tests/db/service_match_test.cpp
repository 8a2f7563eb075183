// The matching rules between two lists and the duplicates inside one, as
// tables of small lists, and the room a rebuilt image has for records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "db/image.h"
#include "db/service_match.h"
#include "flash/file_system.h"
#include "image_fixture.h"

namespace {

constexpr uint16_t kAstra = 0x0C0; // 19.2E
constexpr uint16_t kHotBird = 0x082; // 13.0E

// "TV Name sid freq H|V @position": a compact service.
db::ListedService tv(const std::string& name, uint16_t sid, int32_t frequency,
                     std::optional<uint16_t> position = kAstra, bool horizontal = true)
{
    // The satellite name follows the position, so a CSV row with no position can still be told
    // apart by name; vid 101 makes the service TV.
    db::ListedService s{position, position == kHotBird ? "Hot Bird" : "Astra", frequency, horizontal, {}};
    s.service.set_prog_name(name);
    s.service.set_sid(int16_t(sid));
    s.service.set_vid(101);
    return s;
}

db::ListedService radio(const std::string& name, uint16_t sid, int32_t frequency)
{
    db::ListedService s = tv(name, sid, frequency);
    // A vid of 0 makes the service radio, whatever its other pids.
    s.service.set_vid(0);
    return s;
}

// A CSV row: no position, maybe a satellite name.
db::ListedService csvRow(const std::string& name, uint16_t sid, int32_t frequency, const std::string& satellite = "")
{
    db::ListedService s = tv(name, sid, frequency, std::nullopt);
    s.satellite = satellite;
    return s;
}

// For each open service: the reference index and how, "-" for none.
std::vector<std::string> matched(const db::ServiceList& open, const db::ServiceList& reference)
{
    std::vector<std::string> shown;
    // Each result is empty when the open service has no match; otherwise it holds the reference
    // index and whether identity or name matched.
    for (const auto& m : db::matchServices(open, reference))
        shown.push_back(!m ? "-" : std::to_string(m->reference) + (m->by == db::MatchedBy::Identity ? "i" : "n"));
    return shown;
}

struct MatchCase {
    const char* name;
    db::ServiceList open;
    db::ServiceList reference;
    std::vector<std::string> expected;
};

class MatchRules : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchRules, MatchAsTheRulesSay)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(matched(c.open, c.reference), c.expected);
}

// Read WithinTwoMHz first: A at 11002 is 2 MHz from y at 11000 and matches by identity, while B at
// 10997 is 3 MHz from x and matches nothing. Identity also needs the same SID, kind, position and
// polarisation. Name matching compares folded names and prefers the same satellite, then the
// nearest frequency, then list order. A reference entry is taken at most once, and identity
// matches come before name matches.
const MatchCase kMatchCases[] = {
    {"IdentityWinsOverName", {tv("ZDF", 100, 11953)}, {tv("ZDF", 999, 12000), tv("Other", 100, 11953)}, {"1i"}},
    {"WithinTwoMHz", {tv("A", 1, 11002), tv("B", 2, 10997)}, {tv("x", 2, 11000), tv("y", 1, 11000)}, {"1i", "-"}},
    {"RenamedServiceByIdentity", {tv("Das Erste", 28106, 11836)}, {tv("ARD HD", 28106, 11836)}, {"0i"}},
    {"MovedServiceByName", {tv("Sky News", 4711, 12000)}, {tv(" sky-NEWS! ", 22, 11000)}, {"0n"}},
    {"NameCandidatesBySatelliteThenFrequency",
     {tv("Euronews", 1, 11000), tv("Euronews", 2, 11000, kHotBird)},
     {tv("Euronews", 7, 12500, kHotBird), tv("Euronews", 8, 11900), tv("Euronews", 9, 11100)},
     {"2n", "0n"}},
    {"EqualNameCandidatesByListOrder",
     {tv("Test", 1, 11000), tv("Test", 2, 11000)},
     {tv("Test", 7, 11010), tv("Test", 8, 10990)},
     {"0n", "1n"}},
    {"KindsNeverMix",
     {radio("ZDF", 100, 11953), tv("Arte", 5, 11000)},
     {tv("ZDF", 100, 11953), radio("Arte", 6, 11000)},
     {"-", "-"}},
    {"UnmatchedOnBothSides",
     {tv("Kept", 1, 11000), tv("Gone", 2, 11000)},
     {tv("Kept", 1, 11000), tv("New", 3, 11000)},
     {"0i", "-"}},
    {"PositionAndPolarisationCount",
     {tv("A", 1, 11000, kHotBird), tv("B", 2, 11000, kAstra, false)},
     {tv("x", 1, 11000), tv("y", 2, 11000)},
     {"-", "-"}},
    {"RepeatedIdentityByListOrderNeverTwoOnOne",
     {tv("A", 1, 11000), tv("B", 1, 11000), tv("C", 1, 11000)},
     {tv("x", 1, 11000), tv("y", 1, 11000)},
     {"0i", "1i", "-"}},
    {"ClosestFrequencyBeforeListOrder", {tv("A", 1, 11001)}, {tv("x", 1, 10999), tv("y", 1, 11001)}, {"1i"}},
    {"NameNeverTakesWhatIdentityTook", {tv("A", 1, 11000), tv("A", 2, 11000)}, {tv("A", 1, 11000)}, {"0i", "-"}},
    {"NamesWithoutLettersOrDigitsMatchNothing", {tv("---", 1, 11000)}, {tv("- -", 2, 11000)}, {"-"}},
    {"CsvWithoutPositionUsesWhatItHolds",
     {tv("A", 1, 11000), tv("B", 2, 11000, kHotBird), tv("C", 3, 11000)},
     {csvRow("x", 1, 11000), csvRow("y", 2, 11000, "Astra"), csvRow("z", 3, 11000, "Astra")},
     {"0i", "-", "2i"}},
    {"Latin1CaseFolds", {tv("\xC4RD \xE9t\xE9", 1, 11000)}, {tv("\xE4rd\xC9T\xC9", 2, 12000)}, {"0n"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MatchRules, ::testing::ValuesIn(kMatchCases), testsupport::CaseName());

struct DuplicateCase {
    const char* name;
    db::ServiceList list;
    // Each group lists indices into the list in ascending order, and groups are ordered by their
    // first index.
    std::vector<std::vector<size_t>> expected;
};

class Duplicates : public ::testing::TestWithParam<DuplicateCase> {};

TEST_P(Duplicates, GroupedByIdentityOrNameOnOneTp)
{
    // Services on the same TP and of the same kind are duplicates when they share a SID or a
    // folded name. Linking is transitive: in GroupsSharingAServiceAreOne, 0 and 1 share SID 1 and
    // 1 and 2 share name B, so all three form one group.
    EXPECT_EQ(db::duplicateGroups(GetParam().list), GetParam().expected);
}

const DuplicateCase kDuplicateCases[] = {
    {"None", {tv("A", 1, 11000), tv("B", 2, 11000), tv("A", 3, 12000)}, {}},
    {"SameIdentityWithinTwoMHz", {tv("A", 1, 11000), tv("B", 2, 11000), tv("A2", 1, 11002)}, {{0, 2}}},
    {"SameNameOnOneTp", {tv("ZDF", 1, 11000), tv("zdf ", 2, 11000), tv("ZDF", 3, 11000, kHotBird)}, {{0, 1}}},
    {"GroupsSharingAServiceAreOne", {tv("A", 1, 11000), tv("B", 1, 11000), tv("B", 2, 11000)}, {{0, 1, 2}}},
    {"KindsAndTpsApart", {tv("A", 1, 11000), radio("A", 1, 11000), tv("A", 1, 11000, kAstra, false)}, {}},
    {"GroupsByTheirFirst",
     {tv("Y", 9, 11000), tv("X", 1, 11000), tv("X", 1, 11000), tv("Y", 9, 11000)},
     {{0, 3}, {1, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Duplicates, ::testing::ValuesIn(kDuplicateCases), testsupport::CaseName());

class DatabaseRoom : public dbtest::DbTest {};

// The room the reorder counts on when it adds services: a database of
// exactly that size builds, one TP more does not.
TEST_F(DatabaseRoom, ExactlyTheRoomBuilds)
{
    // The file system is pointed at this buffer of FS_IMAGE_SIZE bytes, all 0xFF.
    std::vector<uint8_t> image(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    // All services go on the first TP; these counts are the ones whose file size the assertion
    // below checks against kDatabaseFileRoom.
    constexpr size_t kTps = 8, kServices = 5168;
    SatRecord* sat = dbtest::addSat(db, "Sat", 1);
    for (size_t t = 0; t < kTps; ++t)
        dbtest::addTp(db, sat, int32_t(11000 + 10 * t));
    for (size_t i = 0; i < kServices; ++i)
        dbtest::addServ(db, sat->firstTp, "S");
    // If the file sizes change, the counts must change with them so this still holds; otherwise
    // the two builds below would not bracket the limit.
    ASSERT_EQ(DB_DatabaseFileBytes(db), kDatabaseFileRoom);
    EXPECT_EQ(DB_BuildImage(db, fs), DB_OK);
    dbtest::addTp(db, sat, 12000);
    // One more TP pushes the files past the room, so the build reports DB_ERR_SHORT instead of
    // DB_OK.
    EXPECT_EQ(DB_BuildImage(db, fs), DB_ERR_SHORT);
}

TEST(FoldedName, KeepsLettersAndDigitsOnly)
{
    // Spaces, hyphens and punctuation are dropped and letters are lowered.
    EXPECT_EQ(db::foldedName("  Das Erste-HD!  "), "daserstehd");
    // In Latin-1, \xC4 lowers to \xE4, \xD7 and \xF7 are dropped as non-letters, \xDF and \xFF
    // stay as they are, and the space goes. The literal is split so that the hex escape does not
    // swallow the 1.
    EXPECT_EQ(db::foldedName("\xC4\xD7\xDF\xF7\xFF 1"), "\xE4\xDF\xFF"
                                                        "1");
    // A name with no letters or digits folds to the empty string, and the matcher treats such
    // names as matching nothing.
    EXPECT_EQ(db::foldedName(".,;"), "");
}

} // namespace
