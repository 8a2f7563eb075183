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

class EditOps : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        edit::clearSelection();
    }
};

TEST_F(EditOps, DeletionsDropTheSelectionOfWhatTheyFree)
{
    SatRecord* keep = addSat("Keep", 1);
    SatRecord* doomed = addSat("Doomed", 2);
    TpRecord* tp = addTp(doomed, 11000);
    ServRecord* serv = addServ(tp, "S");
    addServ(addTp(keep, 12000), "K");

    edit::selection() = {doomed, tp, serv};
    const edit::EditResult tpGone = edit::deleteTp(doomed, tp);
    EXPECT_EQ(tpGone.change, Change::TpDeleted);
    EXPECT_EQ(tpGone.index, 0);
    EXPECT_EQ(edit::selection().sat, doomed);
    EXPECT_EQ(edit::selection().tp, nullptr);
    EXPECT_EQ(edit::selection().serv, nullptr);

    TpRecord* second = addTp(doomed, 11100);
    edit::selection() = {doomed, second, addServ(second, "T")};
    const edit::EditResult satGone = edit::deleteSatellite(doomed);
    EXPECT_EQ(satGone.change, Change::SatelliteDeleted);
    EXPECT_EQ(satGone.index, 1);
    EXPECT_EQ(edit::selection().sat, nullptr);
    EXPECT_EQ(edit::selection().tp, nullptr);
    EXPECT_EQ(edit::selection().serv, nullptr);
    EXPECT_EQ(tableNames(), std::vector<std::string>{"K"});
    expectConsistent();
}

TEST_F(EditOps, SelectionOfOtherRecordsSurvivesADeletion)
{
    SatRecord* keep = addSat("Keep", 1);
    TpRecord* keptTp = addTp(keep, 12000);
    ServRecord* keptServ = addServ(keptTp, "K");
    SatRecord* doomed = addSat("Doomed", 2);
    edit::selection() = {keep, keptTp, keptServ};
    edit::deleteSatellite(doomed);
    EXPECT_EQ(edit::selection().sat, keep);
    EXPECT_EQ(edit::selection().tp, keptTp);
    EXPECT_EQ(edit::selection().serv, keptServ);
}

TEST_F(EditOps, RefusalsChangeNothing)
{
    SatRecord* sat = addSat("Sat", 1);
    sat->set_position(0x0132);
    SatRecord* other = addSat("Other", 2);
    addTp(sat, 11000, TpRecord::kHorizontal);
    const auto before = sat->stored;

    EXPECT_TRUE(edit::addSatellite("").refusedFor(Refusal::EmptyName));
    EXPECT_TRUE(edit::renameSatellite(sat, "").refusedFor(Refusal::EmptyName));
    EXPECT_TRUE(edit::renameSatellite(nullptr, "X").refusedFor(Refusal::NoTarget));
    EXPECT_TRUE(edit::setPosition(other, 0x0132).refusedFor(Refusal::DuplicatePosition));
    EXPECT_TRUE(edit::setLnbFrequency(sat, edit::Lnb::Low, 32768).refusedFor(Refusal::OutOfRange));
    EXPECT_TRUE(edit::setLnbFrequency(sat, edit::Lnb::High, -1).refusedFor(Refusal::OutOfRange));
    EXPECT_TRUE(edit::setLnbType(sat, 2).refusedFor(Refusal::OutOfRange));
    EXPECT_TRUE(edit::addTp(sat, {11000, 22000, 5}).refusedFor(Refusal::DuplicateTp));
    EXPECT_TRUE(edit::addTp(nullptr, {11000, 22000, 0}).refusedFor(Refusal::NoTarget));
    EXPECT_TRUE(edit::deleteTp(other, sat->firstTp).refusedFor(Refusal::NoTarget));

    EXPECT_EQ(sat->stored, before);
    EXPECT_EQ(other->position(), 0);
    EXPECT_EQ(dbState().satCount, 2);
    EXPECT_EQ(dbState().tpCount, 1);
    expectConsistent();
}

TEST_F(EditOps, StoringWhatIsThereChangesNothing)
{
    SatRecord* sat = addSat("Sat", 1);
    sat->set_lnb_low(9750);
    TpRecord* tp = addTp(sat, 11000, TpRecord::kHorizontal, 27500);
    EXPECT_FALSE(edit::renameSatellite(sat, "Sat").modifiesDocument());
    EXPECT_FALSE(edit::setPosition(sat, 0).modifiesDocument());
    EXPECT_FALSE(edit::setLnbFrequency(sat, edit::Lnb::Low, 9750).modifiesDocument());
    EXPECT_FALSE(edit::setSwitchField(sat, edit::SwitchField::Diseqc, 0).modifiesDocument());
    EXPECT_FALSE(edit::editTp(sat, tp, {11000, 27500, 1}).modifiesDocument());
    EXPECT_TRUE(edit::editTp(sat, tp, {11000, 27500, 0}).modifiesDocument());
}

TEST_F(EditOps, AddedRecordsAreReportedWithTheirPlace)
{
    addSat("First", 1);
    const edit::EditResult sat = edit::addSatellite("Second");
    EXPECT_EQ(sat.change, Change::SatelliteAdded);
    EXPECT_EQ(sat.index, 1);
    EXPECT_EQ(sat.sat->sat_id(), 2);
    EXPECT_EQ(edit::satelliteAt(1), sat.sat);

    edit::addTp(sat.sat, {10700, 22000, 0});
    const edit::EditResult tp = edit::addTp(sat.sat, {10700, 22000, 7});
    EXPECT_EQ(tp.change, Change::TpAdded);
    EXPECT_EQ(tp.index, 1);
    EXPECT_EQ(tp.tp->polarisation(), TpRecord::kHorizontal);
    EXPECT_EQ(tp.tp->sat_id(), 2);
    EXPECT_EQ(edit::tpAt(sat.sat, 1), tp.tp);
    expectConsistent();
}

} // namespace
