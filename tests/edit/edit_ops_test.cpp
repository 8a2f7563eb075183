// The edit operations: what they change, what they refuse, what they report,
// and that nothing keeps pointing at what they free.
#include <gtest/gtest.h>

#include "db_fixture.h"

#include "edit/satellite_edits.h"
#include "edit/selection.h"
#include "edit/tp_edits.h"

namespace {

using namespace dbtest;
using edit::Change;
using edit::Refusal;

// Each test adds its own records to db and keeps a Selection of satellite, transponder and
// service.
class EditOps : public DbTest {
protected:
    edit::Selection selection;
};

TEST_F(EditOps, DeletionsDropTheSelectionOfWhatTheyFree)
{
    SatRecord* keep = addSat(db, "Keep", 1);
    SatRecord* doomed = addSat(db, "Doomed", 2);
    TpRecord* tp = addTp(db, doomed, 11000);
    ServRecord* serv = addServ(db, tp, "S");
    addServ(db, addTp(db, keep, 12000), "K");

    selection = {doomed, tp, serv};
    const edit::EditResult tpGone = edit::deleteTp(db, doomed, tp);
    // dropStale clears the transponder and service that deleteTp freed, but keeps the satellite
    // because it still exists.
    edit::dropStale(selection, db);
    EXPECT_EQ(tpGone.change, Change::TpDeleted);
    // The index is 0 because the deleted transponder was the first on its satellite.
    EXPECT_EQ(tpGone.index, 0);
    EXPECT_EQ(selection.sat, doomed);
    EXPECT_EQ(selection.tp, nullptr);
    EXPECT_EQ(selection.serv, nullptr);

    // A new transponder and service under the doomed satellite give the satellite deletion
    // children to free.
    TpRecord* second = addTp(db, doomed, 11100);
    selection = {doomed, second, addServ(db, second, "T")};
    const edit::EditResult satGone = edit::deleteSatellite(db, doomed);
    edit::dropStale(selection, db);
    EXPECT_EQ(satGone.change, Change::SatelliteDeleted);
    // The index is 1 because Doomed was the second satellite.
    EXPECT_EQ(satGone.index, 1);
    EXPECT_EQ(selection.sat, nullptr);
    EXPECT_EQ(selection.tp, nullptr);
    EXPECT_EQ(selection.serv, nullptr);
    // Only Keep's service is left, so deleting the satellite removed its services too.
    EXPECT_EQ(tableNames(db), std::vector<std::string>{"K"});
    expectConsistent(db);
}

TEST_F(EditOps, SelectionOfOtherRecordsSurvivesADeletion)
{
    SatRecord* keep = addSat(db, "Keep", 1);
    TpRecord* keptTp = addTp(db, keep, 12000);
    ServRecord* keptServ = addServ(db, keptTp, "K");
    SatRecord* doomed = addSat(db, "Doomed", 2);
    selection = {keep, keptTp, keptServ};
    // Deleting another satellite leaves the selected records alive, so nothing is cleared.
    edit::deleteSatellite(db, doomed);
    edit::dropStale(selection, db);
    EXPECT_EQ(selection.sat, keep);
    EXPECT_EQ(selection.tp, keptTp);
    EXPECT_EQ(selection.serv, keptServ);
}

TEST_F(EditOps, RefusalsChangeNothing)
{
    SatRecord* sat = addSat(db, "Sat", 1);
    sat->set_position(0x0132);
    SatRecord* other = addSat(db, "Other", 2);
    addTp(db, sat, 11000, TpRecord::kHorizontal);
    // This copy of the satellite's stored record is compared after all the refusals.
    const auto before = sat->stored;

    EXPECT_TRUE(edit::addSatellite(db, "").refusedFor(Refusal::EmptyName));
    EXPECT_TRUE(edit::renameSatellite(sat, "").refusedFor(Refusal::EmptyName));
    EXPECT_TRUE(edit::renameSatellite(nullptr, "X").refusedFor(Refusal::NoTarget));
    // Positions must differ between satellites, so other keeps position 0.
    EXPECT_TRUE(edit::setPosition(db, other, 0x0132).refusedFor(Refusal::DuplicatePosition));
    // Both 32768 for the low LNB and -1 for the high LNB are refused.
    EXPECT_TRUE(edit::setLnbFrequency(sat, edit::Lnb::Low, 32768).refusedFor(Refusal::OutOfRange));
    EXPECT_TRUE(edit::setLnbFrequency(sat, edit::Lnb::High, -1).refusedFor(Refusal::OutOfRange));
    EXPECT_TRUE(edit::setLnbType(sat, 2).refusedFor(Refusal::OutOfRange));
    // The frequency matches the existing transponder, so the add is refused as a duplicate.
    EXPECT_TRUE(edit::addTp(db, sat, {11000, 22000, 5}).refusedFor(Refusal::DuplicateTp));
    EXPECT_TRUE(edit::addTp(db, nullptr, {11000, 22000, 0}).refusedFor(Refusal::NoTarget));
    // The transponder belongs to sat, not to other, so there is nothing to delete under other.
    EXPECT_TRUE(edit::deleteTp(db, other, sat->firstTp).refusedFor(Refusal::NoTarget));

    EXPECT_EQ(sat->stored, before);
    EXPECT_EQ(other->position(), 0);
    EXPECT_EQ(db.satCount, 2);
    EXPECT_EQ(db.tpCount, 1);
    expectConsistent(db);
}

TEST_F(EditOps, StoringWhatIsThereChangesNothing)
{
    SatRecord* sat = addSat(db, "Sat", 1);
    sat->set_lnb_low(9750);
    TpRecord* tp = addTp(db, sat, 11000, TpRecord::kHorizontal, 27500);
    // Each of these edits stores the value already there, so none of them counts as a change.
    EXPECT_FALSE(edit::renameSatellite(sat, "Sat").modifiesDocument());
    EXPECT_FALSE(edit::setPosition(db, sat, 0).modifiesDocument());
    EXPECT_FALSE(edit::setLnbFrequency(sat, edit::Lnb::Low, 9750).modifiesDocument());
    EXPECT_FALSE(edit::setSwitchField(sat, edit::SwitchField::Diseqc, 0).modifiesDocument());
    // A third field of 1 leaves the horizontal transponder as stored, while 0 changes it.
    EXPECT_FALSE(edit::editTp(sat, tp, {11000, 27500, 1}).modifiesDocument());
    EXPECT_TRUE(edit::editTp(sat, tp, {11000, 27500, 0}).modifiesDocument());
}

TEST_F(EditOps, AddedRecordsAreReportedWithTheirPlace)
{
    addSat(db, "First", 1);
    const edit::EditResult sat = edit::addSatellite(db, "Second");
    EXPECT_EQ(sat.change, Change::SatelliteAdded);
    // Index 1 and id 2 follow from "First" being satellite 1 at index 0.
    EXPECT_EQ(sat.index, 1);
    EXPECT_EQ(sat.sat->sat_id(), 2);
    EXPECT_EQ(edit::satelliteAt(db, 1), sat.sat);

    edit::addTp(db, sat.sat, {10700, 22000, 0});
    // This transponder is accepted even though its frequency and rate match the one just added. It
    // lands at index 1 and reads back as horizontal.
    const edit::EditResult tp = edit::addTp(db, sat.sat, {10700, 22000, 7});
    EXPECT_EQ(tp.change, Change::TpAdded);
    EXPECT_EQ(tp.index, 1);
    EXPECT_EQ(tp.tp->polarisation(), TpRecord::kHorizontal);
    // The new transponder carries its satellite's id, 2.
    EXPECT_EQ(tp.tp->sat_id(), 2);
    EXPECT_EQ(edit::tpAt(sat.sat, 1), tp.tp);
    expectConsistent(db);
}

} // namespace
