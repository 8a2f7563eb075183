// Satellites and TPs from scan tables: added and updated as one step each,
// within the flash, with a report of what went where.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "source_tree.h"

#include "db/field_names.h"
#include "db/image.h"
#include "edit/edit_step.h"
#include "edit/scan_table_edits.h"
#include "edit/selection.h"
#include "flash/file_system.h"
#include "interchange/scan_table.h"

#include <string>
#include <vector>

namespace {

using namespace dbtest;
using edit::Change;
using edit::Refusal;
using interchange::ScanTable;

// Reads the TKSat table afresh on each call; the tests rely on its five TPs being kTkSatTps in
// that order, and on its position being set, since they dereference *table.position.
ScanTable tkSat()
{
    return interchange::readScanTableFile(testsupport::scanTablesDir() + "/dvb-s/TKSat-1-87.2W");
}

// "11479 V" for each TP of the satellite, in list order.
std::vector<std::string> tpsOf(const SatRecord* sat)
{
    std::vector<std::string> tps;
    // Follows the chain from firstTp through next until null, so the strings come in the
    // satellite's stored list order and a reordering shows; sat must not be null.
    for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next)
        tps.push_back(std::to_string(tp->frequency()) + " " + db::polarisationName(tp->polarisation()));
    return tps;
}

// Both the first import and a repeated one must leave exactly this list on the satellite.
const std::vector<std::string> kTkSatTps{"11479 V", "11503 H", "11816 V", "12486 V", "12544 V"};

class ScanTableEdits : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // m_fs gets a pointer to m_image's bytes, so the vector must keep its size and storage for
        // as long as m_fs uses them.
        FS_SetImage(m_fs, m_image.data());
    }

    // Saves the lists into the image and loads them back, as Save and Open do.
    void saveAndReopen()
    {
        ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
        // Clearing the state between saving and loading means every check after this helper sees
        // only what came back from the image.
        DB_ResetState(db);
        ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);
    }

    std::vector<uint8_t> m_image = std::vector<uint8_t>(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem m_fs;
};

TEST_F(ScanTableEdits, AddedSatelliteUndoesRedoesAndSurvivesSaveAndReopen)
{
    // Astra with one TP comes first, so 2 satellites and 6 TPs show the table's five TPs added
    // beside it, and undo must bring back 1 and 1.
    addTp(db, addSat(db, "Astra", 1), 11494, TpRecord::kHorizontal);
    const ScanTable table = tkSat();
    const edit::TableImport import = edit::addSatelliteFromTable(db, table, edit::satelliteNameFor(table.name));
    ASSERT_EQ(import.result.change, Change::SatelliteAdded);
    ASSERT_TRUE(import.result.step);
    EXPECT_EQ(import.added.size(), table.transponders.size());
    EXPECT_EQ(db.satCount, 2);
    EXPECT_EQ(db.tpCount, 6);

    import.result.step->undo();
    EXPECT_EQ(db.satCount, 1);
    EXPECT_EQ(db.tpCount, 1);
    EXPECT_EQ(edit::satelliteAtPosition(db, *table.position), nullptr);
    expectConsistent(db);
    import.result.step->redo();
    expectConsistent(db);

    // After the redo, a save and reopen, so the name, position, LNB and TP values below are what
    // the records hold after DB_BuildImage and DB_LoadImage.
    saveAndReopen();
    SatRecord* sat = edit::satelliteAtPosition(db, *table.position);
    ASSERT_NE(sat, nullptr);
    EXPECT_EQ(sat->name(), "TKSat-1");
    EXPECT_EQ(db::positionName(sat->position()), "87.2W");
    EXPECT_EQ(sat->lnb_type(), SatRecord::kLnbUniversal);
    EXPECT_EQ(sat->lnb_low(), 9750);
    EXPECT_EQ(sat->lnb_high(), 10600);
    EXPECT_EQ(tpsOf(sat), kTkSatTps);
    EXPECT_EQ(sat->firstTp->symbol_rate(), 15000);
}

TEST_F(ScanTableEdits, CBandTableGetsASingleLnb)
{
    const ScanTable table = interchange::readScanTableFile(testsupport::scanTablesDir() + "/dvb-s/AMC10_C-135.0W");
    EXPECT_EQ(edit::bandOf(table), edit::Band::C);
    const edit::TableImport import = edit::addSatelliteFromTable(db, table, "AMC 10");
    ASSERT_TRUE(import.result.done());
    // The C-band table gets a single LNB with both frequencies at 5150, where the TKSat table got
    // a universal one with distinct low and high.
    EXPECT_EQ(import.result.sat->lnb_type(), SatRecord::kLnbSingle);
    EXPECT_EQ(import.result.sat->lnb_low(), 5150);
    EXPECT_EQ(import.result.sat->lnb_high(), 5150);
}

TEST_F(ScanTableEdits, RefusesAnEmptyNameAndASecondSatelliteAtOnePosition)
{
    const ScanTable table = tkSat();
    // The empty name is refused before any satellite sits at the table's position, so this refusal
    // does not depend on the duplicate check below.
    EXPECT_TRUE(edit::addSatelliteFromTable(db, table, "").result.refusedFor(Refusal::EmptyName));
    SatRecord* there = addSat(db, "Old TKSat", 1);
    there->set_position(*table.position);
    EXPECT_EQ(edit::satelliteAtPosition(db, *table.position), there);
    EXPECT_TRUE(edit::addSatelliteFromTable(db, table, "TKSat-1").result.refusedFor(Refusal::DuplicatePosition));
    EXPECT_EQ(db.satCount, 1);

    // 0 East is anyone's: a table without a position still adds.
    ScanTable nowhere = table;
    nowhere.position.reset();
    // With "Zero" added, the lookup for position 0 still returns null, and the table without a
    // position is added rather than refused as a duplicate.
    addSat(db, "Zero", 2);
    EXPECT_EQ(edit::satelliteAtPosition(db, 0), nullptr);
    EXPECT_TRUE(edit::addSatelliteFromTable(db, nowhere, "Nowhere").result.done());
}

TEST_F(ScanTableEdits, ImportingTheSameTableTwiceAddsNothingTheSecondTime)
{
    const ScanTable table = tkSat();
    SatRecord* sat = edit::addSatelliteFromTable(db, table, "TKSat-1").result.sat;
    const edit::TableImport again = edit::updateTpsFromTable(db, sat, table, edit::NotInTable::Delete);
    // A re-import that changes nothing is not done and leaves no step, so nothing goes onto undo;
    // every table TP counts as present and none as missing.
    EXPECT_FALSE(again.result.done());
    EXPECT_FALSE(again.result.step);
    EXPECT_TRUE(again.added.empty());
    EXPECT_EQ(again.present.size(), table.transponders.size());
    EXPECT_TRUE(again.notInTable.empty());
    EXPECT_EQ(tpsOf(sat), kTkSatTps);
}

TEST_F(ScanTableEdits, UpdateAddsWhatIsMissingAndListsWhatTheTableNoLongerHas)
{
    SatRecord* sat = addSat(db, "TKSat", 1);
    addTp(db, sat, 11481, TpRecord::kVertical); // within 2 MHz of the table's 11479 V
    addTp(db, sat, 11503, TpRecord::kVertical); // the table has 11503 H only
    addTp(db, sat, 12000, TpRecord::kHorizontal);
    const std::vector<std::string> before = tpsOf(sat);
    const ScanTable table = tkSat();
    // The second and third TPs, in list order: 11481 V counts as the table's 11479 V, while 11503
    // V differs in polarisation and 12000 H has no counterpart.
    EXPECT_EQ(edit::tpsNotInTable(sat, table), (std::vector<TpRecord*>{sat->firstTp->next, sat->firstTp->next->next}));

    // With Keep, the four new TPs follow the existing three in table order, and 11481 V is not
    // rewritten to 11479: 3 + 4 gives the seven below.
    const edit::TableImport kept = edit::updateTpsFromTable(db, sat, table, edit::NotInTable::Keep);
    EXPECT_EQ(kept.result.change, Change::TpAdded);
    EXPECT_EQ(kept.added.size(), 4u);
    EXPECT_EQ(kept.present.size(), 1u);
    EXPECT_EQ(kept.notInTable.size(), 2u);
    EXPECT_EQ(tpsOf(sat),
              (std::vector<std::string>{"11481 V", "11503 V", "12000 H", "11503 H", "11816 V", "12486 V", "12544 V"}));
    kept.result.step->undo();
    EXPECT_EQ(tpsOf(sat), before);
    expectConsistent(db);

    // With Delete, the same four are added and the two listed ones removed, so 3 - 2 + 4 = 5 TPs;
    // undo brings back the three and redo the five.
    const edit::TableImport deleted = edit::updateTpsFromTable(db, sat, table, edit::NotInTable::Delete);
    EXPECT_TRUE(deleted.notInTableDeleted);
    EXPECT_EQ(tpsOf(sat), (std::vector<std::string>{"11481 V", "11503 H", "11816 V", "12486 V", "12544 V"}));
    EXPECT_EQ(db.tpCount, 5);
    deleted.result.step->undo();
    EXPECT_EQ(tpsOf(sat), before);
    EXPECT_EQ(db.tpCount, 3);
    deleted.result.step->redo();
    EXPECT_EQ(tpsOf(sat).size(), 5u);
    expectConsistent(db);

    // After the counts, each deleted TP gets its own line with frequency, polarisation and symbol
    // rate, 27500 kS/s being what these TPs were created with here.
    const std::string report = edit::describeTableImport(deleted, table);
    EXPECT_EQ(report.substr(0, report.find('\n')), "4 TPs added, 1 already present, 0 skipped");
    EXPECT_NE(report.find("\ndeleted: 11503 V 27500 kS/s"), std::string::npos) << report;
    EXPECT_NE(report.find("\ndeleted: 12000 H 27500 kS/s"), std::string::npos) << report;
}

TEST_F(ScanTableEdits, ATpTheTableRepeatsIsSkippedNamingItsFirstLine)
{
    const ScanTable table = interchange::parseScanTable(
        "S 10719000 V 27500000 3/4\nS 10720000 V 27500000 3/4\nS 10719000 H 27500000 3/4\nT 474000000 8MHz\n"
        "S 10719000 Q 27500000\n",
        "Twice-1.0E");
    const edit::TableImport import = edit::addSatelliteFromTable(db, table, "Twice");
    EXPECT_EQ(tpsOf(import.result.sat), (std::vector<std::string>{"10719 V", "10719 H"}));
    // 3 skipped counts the repeat, the bad polarisation and the one other-system entry, each given
    // its own line after the counts.
    EXPECT_EQ(edit::describeTableImport(import, table),
              "2 TPs added, 0 already present, 3 skipped\n"
              "skipped line 2, 10720 V 27500 kS/s DVB-S: the same TP as line 1\n"
              "skipped line 5: polarisation \"Q\" is none of H, V, L, R\n"
              "skipped 1 entry of other delivery systems than DVB-S and DVB-S2");
}

// Satellites and TPs whose files take all but `spare` bytes of the flash.
void fillFlashBut(DbState& db, size_t spare)
{
    SatRecord* sat = addSat(db, "Full", 1);
    // Tested before each add, with the same 0, 1 arguments each time; the loop stops at the first
    // count where DB_DatabaseFileBytes(db, 0, 1) plus spare exceeds kDatabaseFileRoom, and 10000
    // plus the growing tpCount gives each TP its own frequency.
    while (DB_DatabaseFileBytes(db, 0, 1) + spare <= kDatabaseFileRoom)
        addTp(db, sat, 10000 + db.tpCount);
}

TEST_F(ScanTableEdits, TheFlashRoomIsWhatARebuildHolds)
{
    // 1 satellite, 9812 TPs and 8 services fill it to the byte.
    SatRecord* sat = addSat(db, "Full", 1);
    for (int i = 0; i < 9812; ++i)
        addTp(db, sat, 10000 + i);
    for (int i = 0; i < 8; ++i)
        addServ(db, sat->firstTp, "S");
    // ASSERT, since what follows means something only at exactly the room: DB_BuildImage succeeds
    // there, and one TP more gives DB_ERR_SHORT.
    ASSERT_EQ(DB_DatabaseFileBytes(db), kDatabaseFileRoom);
    EXPECT_EQ(DB_BuildImage(db, m_fs), DB_OK);
    addTp(db, sat, 9999);
    EXPECT_GT(DB_DatabaseFileBytes(db), kDatabaseFileRoom);
    EXPECT_EQ(DB_BuildImage(db, m_fs), DB_ERR_SHORT);
}

TEST_F(ScanTableEdits, TpsBeyondTheFlashAreSkippedAndTheRestSaves)
{
    const ScanTable table = tkSat();
    // With a spare of one satellite record and two TP records, the import adds the satellite with
    // the table's first two TPs and skips the other three instead of being refused.
    fillFlashBut(db, SatRecord::kStoredSize + 2 * TpRecord::kStoredSize);
    const edit::TableImport import = edit::addSatelliteFromTable(db, table, "TKSat-1");
    ASSERT_TRUE(import.result.done());
    EXPECT_EQ(tpsOf(import.result.sat), (std::vector<std::string>{"11479 V", "11503 H"}));
    ASSERT_EQ(import.skipped.size(), 3u);
    // sameAsLine 0 marks a skip for lack of room, not a repeat; tp.line is the table line of the
    // first TP that did not fit.
    EXPECT_EQ(import.skipped[0].sameAsLine, 0u) << "no room left";
    EXPECT_EQ(import.skipped[0].tp.line, 21u);
    saveAndReopen();
    EXPECT_EQ(tpsOf(edit::satelliteAtPosition(db, *table.position)).size(), 2u);
}

TEST_F(ScanTableEdits, NoSatelliteWhereTheFlashHasNoRoomForIt)
{
    // A spare of one TP record less than a satellite record leaves the import refused with NoRoom
    // rather than done.
    fillFlashBut(db, SatRecord::kStoredSize - TpRecord::kStoredSize);
    EXPECT_TRUE(edit::addSatelliteFromTable(db, tkSat(), "TKSat-1").result.refusedFor(Refusal::NoRoom));
}

TEST(ScanTableNames, FitTheThirteenCharactersOfTheRecord)
{
    struct Case {
        const char* table;
        const char* name;
    };
    // Longer names are cut: Eutelsat-113-West-A becomes the 12-character Eutelsat-113, while
    // AsiaSat-6Thaicom-7 keeps its first 13 characters.
    for (const Case& c : {Case{"Hotbird", "Hotbird"}, Case{"Eutelsat-113-West-A", "Eutelsat-113"},
                          Case{"Telstar-18-Vantage", "Telstar-18"}, Case{"AsiaSat-6Thaicom-7", "AsiaSat-6Thai"},
                          Case{"ABCDEFGHIJKL-N", "ABCDEFGHIJKL"}, Case{"ABCDEFGHIJKLM", "ABCDEFGHIJKLM"}})
        EXPECT_EQ(edit::satelliteNameFor(c.table), c.name) << c.table;
}

// Each line of the report in English, the counts in the singular included.
TEST(TableImportReport, EachLineReadsAsBefore)
{
    using interchange::ScanTransponder;
    const ScanTransponder first{7, interchange::DeliverySystem::DvbS2, 11747, 27500, TpRecord::kHorizontal, true};
    const ScanTransponder second{9, interchange::DeliverySystem::DvbS, 12000, 22000, TpRecord::kVertical, false};
    edit::TableImport import;
    import.added = {first};
    import.skipped = {{second, 0}, { second, 7 }};
    import.notInTable = {{ 10700, 27500, TpRecord::kHorizontal }};
    // The 5 skipped are the two skipped TPs, the one table problem and the 2 other-system entries;
    // the problem keeps its own line number, 12.
    interchange::ScanTable table;
    table.otherSystems = 2;
    table.problems = {{12, "no symbol rate"}};
    EXPECT_EQ(edit::describeTableImport(import, table), "1 TP added, 0 already present, 5 skipped\n"
                                                        "skipped line 9, 12000 V 22000 kS/s DVB-S: no room left in "
                                                        "the flash\n"
                                                        "skipped line 9, 12000 V 22000 kS/s DVB-S: the same TP as "
                                                        "line 7\n"
                                                        "skipped line 12: no symbol rate\n"
                                                        "skipped 2 entries of other delivery systems than DVB-S and "
                                                        "DVB-S2\n"
                                                        "not in the table: 10700 H 27500 kS/s");
    // Six report lines, the summary, four skip lines and the not-in-table line, so six messages.
    EXPECT_EQ(edit::tableImportMessages(import, table).size(), 6u) << "one message a line";
}

} // namespace
