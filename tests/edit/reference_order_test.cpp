// A reference list's order put onto the database: each kind within its
// slots, the unmatched at the end or in place, services the reference adds,
// one step that undoes and redoes all of it, through a save and a reload.
#include <gtest/gtest.h>

#include "case_name.h"
#include "db_fixture.h"

#include "db/image.h"
#include "db/listed_service.h"
#include "edit/duplicate_services.h"
#include "edit/edit_step.h"
#include "edit/order_report.h"
#include "edit/reference_order.h"
#include "edit/selection.h"
#include "edit/service_edits.h"
#include "flash/file_system.h"

#include <algorithm>

namespace {

using namespace dbtest;
using edit::UnmatchedPlace;
using Names = std::vector<std::string>;

// Service type given to radio services; addTable gives TV ones 101.
constexpr int16_t kRadioType = 0;

class ReferenceOrder : public DbTest {
protected:
    // Every addTable service lands on the one Astra TP at 11000.
    void SetUp() override
    {
        DbTest::SetUp();
        m_sat = addSat(db, "Astra", 1);
        m_sat->set_position(0x0C0);
        m_tp = addTp(db, m_sat, 11000);
    }

    // Services named "T..." are TV, "R..." radio; the SID follows the name.
    void addTable(const Names& names)
    {
        for (const std::string& name : names)
            addServ(db, m_tp, name, name[0] == 'R' ? kRadioType : 101)->set_sid(sidOf(name));
    }
    // Deterministic within a run, so tests can compare against it; the modulo keeps it inside
    // int16_t.
    static int16_t sidOf(const std::string& name) { return int16_t(std::hash<std::string>{}(name) % 30000); }

    // The database's services in the order of `names`.
    db::ServiceList referenceOf(const Names& names) const
    {
        const db::ServiceList all = db::listServices(db);
        db::ServiceList reference;
        for (const std::string& name : names)
            reference.push_back(*std::find_if(all.begin(), all.end(), [&](const auto& s) { return s.name() == name; }));
        return reference;
    }

    SatRecord* m_sat = nullptr;
    TpRecord* m_tp = nullptr;
};

struct OrderCase {
    const char* name;
    Names table;
    Names reference;
    UnmatchedPlace unmatched;
    Names expected;
};

class KindOrder : public ReferenceOrder, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(KindOrder, EachKindTakesTheReferenceOrderInItsSlots)
{
    const OrderCase& c = GetParam();
    addTable(c.table);
    // The second option is false here; the test that passes true sees reference services added.
    const edit::ReorderOutcome outcome = edit::applyReferenceOrder(db, referenceOf(c.reference), {c.unmatched, false});
    EXPECT_EQ(tableNames(db), c.expected);
    EXPECT_EQ(outcome.result.change, edit::Change::ServicesOrdered);
    expectConsistent(db);
}

// Each kind keeps its rows. In UnmatchedKeepTheirRows the TV rows are 0, 1, 3 and 4: Tu keeps row
// 0 and rows 1, 3 and 4 take T3, T2 and T1, while radio rows 2 and 5 hold R1 and Ru. With End, Tu
// moves to the last TV row, 4, after the matched ones.
const OrderCase kOrderCases[] = {
    {"UnmatchedAtTheEnd",
     {"T1", "R1", "T2", "R2", "T3", "Tu"},
     {"T3", "R2", "T1", "R1", "T2"},
     UnmatchedPlace::End,
     {"T3", "R2", "T1", "R1", "T2", "Tu"}},
    {"UnmatchedKeepTheirRows",
     {"Tu", "T1", "R1", "T2", "T3", "Ru"},
     {"T3", "T2", "T1", "R1"},
     UnmatchedPlace::Keep,
     {"Tu", "T3", "R1", "T2", "T1", "Ru"}},
    {"UnmatchedEndsAfterTheMatchedOfItsKind",
     {"Tu", "T1", "R1", "T2", "T3", "Ru"},
     {"T3", "T2", "T1", "R1"},
     UnmatchedPlace::End,
     {"T3", "T2", "R1", "T1", "Tu", "Ru"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, KindOrder, ::testing::ValuesIn(kOrderCases), testsupport::CaseName());

TEST_F(ReferenceOrder, TheReferenceInItsOwnOrderChangesNothing)
{
    addTable({"T1", "R1", "T2"});
    // With the database's own list as reference, all three match by identity and nothing moves, so
    // there is no step.
    const edit::ReorderOutcome outcome = edit::applyReferenceOrder(db, db::listServices(db), {});
    EXPECT_FALSE(outcome.result.done());
    EXPECT_EQ(outcome.report.byIdentity, 3);
}

TEST_F(ReferenceOrder, AddedServicesTakeTheirPlaceAndUndoAsOneStepWithTheOrder)
{
    addTable({"T1", "T2"});
    TpRecord* other = addTp(db, m_sat, 12000, TpRecord::kHorizontal);
    db::ServiceList reference = referenceOf({"T2", "T1"});
    // A copy of T2's entry turned into a new service on 12002 horizontal, which the option true
    // lets join other; a second copy on 12500 finds no TP.
    db::ListedService fresh = reference[0];
    fresh.service.set_prog_name("Tnew");
    fresh.service.set_sid(777);
    fresh.service.set_pmt(1234);
    fresh.frequency = 12002; // within the tolerance of `other`
    fresh.horizontal = true;
    db::ListedService nowhere = fresh;
    nowhere.service.set_prog_name("Tnowhere");
    nowhere.frequency = 12500;
    // Inserted second, so it lands between T2 and T1.
    reference.insert(reference.begin() + 1, fresh);
    reference.push_back(nowhere);
    const Names before = tableNames(db);

    const edit::ReorderOutcome outcome = edit::applyReferenceOrder(db, reference, {UnmatchedPlace::End, true});
    EXPECT_EQ(tableNames(db), (Names{"T2", "Tnew", "T1"}));
    ASSERT_NE(other->firstServ, nullptr);
    EXPECT_EQ(other->firstServ->pmt(), 1234);
    // The added service takes the satellite id of the satellite owning the TP it joined.
    EXPECT_EQ(other->firstServ->sat_id(), m_sat->sat_id());
    EXPECT_EQ(outcome.report.added, 1);
    ASSERT_EQ(outcome.report.unmatchedReference.size(), 1u);
    EXPECT_EQ(outcome.report.unmatchedReference[0].notAdded, edit::NotAdded::NoTp);
    expectConsistent(db);

    ASSERT_TRUE(outcome.result.step);
    outcome.result.step->undo();
    EXPECT_EQ(tableNames(db), before);
    // Undo removes the added service from other as well as restoring the order.
    EXPECT_EQ(other->firstServ, nullptr);
    expectConsistent(db);
    outcome.result.step->redo();
    EXPECT_EQ(tableNames(db), (Names{"T2", "Tnew", "T1"}));
    expectConsistent(db);
}

TEST_F(ReferenceOrder, AdditionsStopWhereTheFlashIsFull)
{
    // One service short of the room, then a reference that adds two.
    const size_t fitting = (kDatabaseFileRoom - DB_DatabaseFileBytes(db) - 4) / ServRecord::kStoredSize;
    for (size_t i = 0; i + 1 < fitting; ++i)
        addServ(db, m_tp, "T" + std::to_string(i))->set_sid(int16_t(i));
    db::ServiceList reference;
    // Two services absent from the database, copied from its first entry with new SIDs and names.
    for (const int16_t sid : {int16_t(30001), int16_t(30002)}) {
        db::ListedService missing = db::listServices(db).front();
        missing.service.set_sid(sid);
        missing.service.set_prog_name("Extra " + std::to_string(sid));
        reference.push_back(missing);
    }
    const edit::ReorderOutcome outcome = edit::applyReferenceOrder(db, reference, {UnmatchedPlace::End, true});
    EXPECT_EQ(outcome.report.added, 1);
    ASSERT_EQ(outcome.report.unmatchedReference.size(), 1u);
    EXPECT_EQ(outcome.report.unmatchedReference[0].notAdded, edit::NotAdded::FlashFull);
    // A blank image filled with 0xFF; building it must still succeed with the one added service.
    std::vector<uint8_t> image(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    EXPECT_EQ(DB_BuildImage(db, fs), DB_OK);
}

TEST_F(ReferenceOrder, ReportNamesTheCountsAndBothSidesUnmatched)
{
    // T1 matches by name only after its SID changes, Tgone has no reference entry, and Tref has no
    // service in the list; the text lists each unmatched one with kind, name, SID, TP and
    // satellite.
    addTable({"T1", "T2", "Tgone"});
    db::ServiceList reference = referenceOf({"T2", "T1"});
    reference[1].service.set_sid(1); // T1 now matches by name only
    db::ListedService extra = reference[0];
    extra.service.set_prog_name("Tref");
    extra.service.set_sid(2);
    reference.push_back(extra);
    const std::string text = edit::orderReportText(edit::applyReferenceOrder(db, reference, {}).report);
    EXPECT_EQ(text, "Matched by identity: 1\n"
                    "Matched by name: 1\n"
                    "Unmatched in this list: 1\n"
                    "  TV \"Tgone\" (SID " +
                        std::to_string(sidOf("Tgone")) +
                        ") on TP 11000 V of \"Astra\"\n"
                        "Unmatched in the reference: 1\n"
                        "  TV \"Tref\" (SID 2) on TP 11000 V of \"Astra\"\n");
}

// Open, apply, undo, redo, save, reopen: the saved order is the reference's.
TEST_F(ReferenceOrder, TheOrderSurvivesUndoRedoSaveAndReopen)
{
    std::vector<uint8_t> image(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    addTable({"T1", "R1", "T2", "R2", "T3"});
    ASSERT_EQ(DB_BuildImage(db, fs), DB_OK);
    // Reset and then load, so the services are the ones read back from the image rather than those
    // the test built.
    DB_ResetState(db);
    ASSERT_EQ(DB_LoadImage(db, fs), DB_OK);
    const Names opened = tableNames(db);
    const Names wanted{"T3", "R2", "T2", "R1", "T1"};

    const edit::ReorderOutcome outcome = edit::applyReferenceOrder(db, referenceOf(wanted), {});
    ASSERT_TRUE(outcome.result.step);
    outcome.result.step->undo();
    EXPECT_EQ(tableNames(db), opened);
    outcome.result.step->redo();
    // Saved after the redo and reloaded: the stored order must be wanted.
    ASSERT_EQ(DB_BuildImage(db, fs), DB_OK);
    DB_ResetState(db);
    ASSERT_EQ(DB_LoadImage(db, fs), DB_OK);
    EXPECT_EQ(tableNames(db), wanted);
}

TEST_F(ReferenceOrder, DuplicatesGoAsOneStepAndComeBackInTheirSlots)
{
    addTable({"T1", "R1", "T2"});
    addServ(db, m_tp, "t-1")->set_sid(5); // the same name on the same TP as T1
    addServ(db, m_tp, "R1b", kRadioType)->set_sid(sidOf("R1")); // the same identity as R1
    addTable({"T3"});
    const Names before = tableNames(db);
    // Groups come in the table order of their first members, T1's group first and R1's second.
    const auto groups = edit::duplicateServiceGroups(db);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].front()->prog_name(), "T1");
    EXPECT_EQ(groups[1].front()->prog_name(), "R1");

    // allButFirst keeps the first of each group, so t-1 and R1b are deleted in one step.
    const edit::EditResult deleted = edit::deleteServices(db, edit::allButFirst(groups));
    EXPECT_EQ(deleted.change, edit::Change::ServicesDeleted);
    EXPECT_EQ(tableNames(db), (Names{"T1", "R1", "T2", "T3"}));
    expectConsistent(db);
    deleted.step->undo();
    // Undo returns the deleted services to their former rows, not to the end.
    EXPECT_EQ(tableNames(db), before);
    expectConsistent(db);
    deleted.step->redo();
    EXPECT_TRUE(edit::duplicateServiceGroups(db).empty());
    expectConsistent(db);
}

TEST_F(ReferenceOrder, DeletingServicesOutsideTheTableIsRefused)
{
    addTable({"T1"});
    // A local record never linked into the database.
    ServRecord stray;
    // One target outside servTable refuses the whole delete and leaves T1 in place; an empty list
    // does nothing.
    EXPECT_TRUE(edit::deleteServices(db, {db.servTable[0], &stray}).refusedFor(edit::Refusal::NoTarget));
    EXPECT_EQ(tableNames(db), Names{"T1"});
    EXPECT_FALSE(edit::deleteServices(db, {}).done());
}

} // namespace
