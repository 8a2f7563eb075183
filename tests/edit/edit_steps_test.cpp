// The steps the edits return: undo brings back the very database the edit
// found (the same records, the same bytes, the same channel order), redo
// the one it left, in any order a stack allows; typed fields fold into one
// step. Run under ASan, dropping steps in either state shows who frees what.
#include <gtest/gtest.h>

#include "db_fixture.h"

#include "case_name.h"
#include "edit/apply_service_order.h"
#include "edit/edit_step.h"
#include "edit/fav_group_names.h"
#include "edit/favourites.h"
#include "edit/replace_lists.h"
#include "edit/satellite_edits.h"
#include "edit/selection.h"
#include "edit/service_edits.h"
#include "edit/tp_edits.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace dbtest;
using edit::EditResult;
using edit::ServiceKind;

// Everything a step must bring back, records by identity and by bytes.
struct Snapshot {
    // Addresses of every satellite, TP and service record in walk order, so an undo that rebuilds
    // a record at a new address fails the comparison even when its bytes match.
    std::vector<const void*> records;
    // The stored bytes of those records in the same order, followed by the stored bytes of each
    // favourite group.
    std::vector<uint8_t> bytes;
    // The first servCount entries of servTable, which are the channel order, compared as pointers.
    std::vector<const ServRecord*> table;
    int sats = 0;
    int tps = 0;
    // Defaulted equality compares every member, which is what EXPECT_EQ and ASSERT_NE on snapshots
    // rely on.
    bool operator==(const Snapshot&) const = default;
};

// Appends one record's address and its stored bytes; any record type with a stored byte range
// fits.
template <typename Record>
void take(Snapshot& shot, const Record* record)
{
    shot.records.push_back(record);
    shot.bytes.insert(shot.bytes.end(), record->stored.begin(), record->stored.end());
}

// Walks satellites, then each one's TPs, then each TP's services, so a record moved to another
// parent or to another place in its list changes the snapshot; favourite groups add bytes only,
// with no addresses.
Snapshot snapshot(const DbState& s)
{
    Snapshot shot;
    for (const SatRecord* sat = s.satList; sat; sat = sat->next) {
        take(shot, sat);
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            take(shot, tp);
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                take(shot, serv);
        }
    }
    // Entries past servCount are not compared, so slots left over after a delete do not matter.
    shot.table.assign(s.servTable.begin(), s.servTable.begin() + s.servCount);
    for (const FavGroup& fav : s.favGroups)
        shot.bytes.insert(shot.bytes.end(), fav.stored.begin(), fav.stored.end());
    shot.sats = s.satCount;
    shot.tps = s.tpCount;
    return shot;
}

// Two satellites whose services interleave in the channel order, TV and
// radio mixed, names out of order.
struct Fixture {
    SatRecord* astra;
    SatRecord* hotBird;
    TpRecord* astraTp1;
    TpRecord* astraTp2;
    TpRecord* hotBirdTp;
    std::vector<ServRecord*> servs;
};

Fixture buildFixture(DbState& db)
{
    // Value-initialised so every pointer starts null.
    Fixture f{};
    f.astra = addSat(db, "Astra", 1);
    f.hotBird = addSat(db, "Hot Bird", 2);
    f.astraTp1 = addTp(db, f.astra, 11000);
    f.astraTp2 = addTp(db, f.astra, 11500, TpRecord::kHorizontal);
    f.hotBirdTp = addTp(db, f.hotBird, 12000);
    // Indices the cases rely on: 0 Zdf on Hot Bird; 1 Ard, 3 Kika and 6 Bbc on the first Astra TP
    // in that order; 2 Radio B and 5 Arte on the second; 4 Radio A on Hot Bird. The extra 0 is
    // passed only for the two radio services.
    f.servs = {addServ(db, f.hotBirdTp, "Zdf"),        addServ(db, f.astraTp1, "Ard"),
               addServ(db, f.astraTp2, "Radio B", 0),  addServ(db, f.astraTp1, "Kika"),
               addServ(db, f.hotBirdTp, "Radio A", 0), addServ(db, f.astraTp2, "Arte"),
               addServ(db, f.astraTp1, "Bbc")};
    return f;
}

// One edit per case: name labels the instance through CaseName, and edit runs against a freshly
// built fixture and returns its result.
struct StepCase {
    const char* name;
    std::function<EditResult(DbState&, Fixture&)> edit;
};

// Every case must change the snapshot and return a step, or the first test stops at its
// assertions.
const StepCase kSteps[] = {
    {"AddSatellite", [](DbState& db, Fixture&) { return edit::addSatellite(db, "Thor"); }},
    {"RenameSatellite", [](DbState&, Fixture& f) { return edit::renameSatellite(f.astra, "Astra 2"); }},
    {"DeleteFirstSatellite", [](DbState& db, Fixture& f) { return edit::deleteSatellite(db, f.astra); }},
    {"DeleteLastSatellite", [](DbState& db, Fixture& f) { return edit::deleteSatellite(db, f.hotBird); }},
    {"Position", [](DbState& db, Fixture& f) { return edit::setPosition(db, f.hotBird, 0x0130); }},
    {"LnbFrequency", [](DbState&, Fixture& f) { return edit::setLnbFrequency(f.astra, edit::Lnb::High, 10600); }},
    {"LnbType", [](DbState&, Fixture& f) { return edit::setLnbType(f.astra, SatRecord::kLnbSingle); }},
    {"Switch", [](DbState&, Fixture& f) { return edit::setSwitchField(f.astra, edit::SwitchField::Diseqc, 3); }},
    {"AddTp",
     [](DbState& db, Fixture& f) {
         return edit::addTp(db, f.astra, {12500, 22000, TpRecord::kVertical});
     }},
    {"EditTp",
     [](DbState&, Fixture& f) {
         return edit::editTp(f.astra, f.astraTp2, {11600, 22000, TpRecord::kVertical});
     }},
    {"DeleteFirstTp", [](DbState& db, Fixture& f) { return edit::deleteTp(db, f.astra, f.astraTp1); }},
    {"DeleteLastTp", [](DbState& db, Fixture& f) { return edit::deleteTp(db, f.astra, f.astraTp2); }},
    {"DeleteFirstServiceOfItsTp", [](DbState& db, Fixture& f) { return edit::deleteService(db, f.servs[1]); }},
    {"DeleteMiddleService", [](DbState& db, Fixture& f) { return edit::deleteService(db, f.servs[3]); }},
    {"DeleteLastService", [](DbState& db, Fixture& f) { return edit::deleteService(db, f.servs[6]); }},
    {"RenameService", [](DbState&, Fixture& f) { return edit::renameService(f.servs[0], "ZDF HD"); }},
    {"ServiceFlag",
     [](DbState&, Fixture& f) { return edit::setServiceFlag(f.servs[3], edit::ServiceFlag::Lock, true); }},
    {"VidZeroMakesRadio",
     [](DbState&, Fixture& f) { return edit::setServiceNumber(f.servs[0], edit::ServiceNumber::Vid, 0); }},
    {"MoveDown", [](DbState& db, Fixture&) { return edit::moveService(db, ServiceKind::Tv, 0, 3); }},
    {"ReplaceLists",
     [](DbState& db, Fixture&) {
         // A separate one-satellite database handed over by unique_ptr, so the step has to keep
         // the displaced lists for undo to bring back the very same records.
         auto next = std::make_unique<DbState>();
         addServ(*next, addTp(*next, addSat(*next, "Thor", 3), 10700), "NRK1");
         return edit::replaceLists(db, std::move(next));
     }},
    {"MoveUp", [](DbState& db, Fixture&) { return edit::moveService(db, ServiceKind::Radio, 1, 0); }},
    {"MoveSeveral",
     [](DbState& db, Fixture&) {
         // TV rows 0 and 2 are moved together to row 3.
         return edit::moveServices(db, ServiceKind::Tv, {0, 2}, 3);
     }},
    {"LockSeveral",
     [](DbState&, Fixture& f) {
         return edit::setServicesFlag({f.servs[0], f.servs[2], f.servs[5]}, edit::ServiceFlag::Lock, true);
     }},
    {"AddSeveralToFavourites",
     [](DbState&, Fixture& f) {
         return edit::setFavourite({f.servs[1], f.servs[4]}, 3, true);
     }},
    {"MoveSeveralToTop",
     [](DbState& db, Fixture&) {
         return edit::moveServices(db, ServiceKind::Tv, {2, 4}, 0);
     }},
    {"Alphabetic", [](DbState& db, Fixture&) { return edit::sortServicesByName(db, ServiceKind::Tv); }},
    {"Satellite", [](DbState& db, Fixture&) { return edit::sortServicesBySatellite(db); }},
    {"ApplyServiceOrder",
     [](DbState& db, Fixture& f) {
         return edit::applyServiceOrder(db, ServiceKind::Tv,
                                        {f.servs[6], f.servs[1], f.servs[5], f.servs[0], f.servs[3]});
     }},
    {"RenameFavGroups",
     [](DbState& db, Fixture&) {
         return edit::renameFavGroups(db, {"Nachrichten", "", "Klassik", "", "", "Kinder"});
     }},
};

// Serves both the parameterised cases and the TEST_F tests below; SetUp only forwards to DbTest,
// which provides db and expectConsistent.
class EditSteps : public DbTest, public ::testing::WithParamInterface<StepCase> {
protected:
    void SetUp() override { DbTest::SetUp(); }
};

// Undo must bring back found down to record addresses, redo must bring back left, and a second
// undo must bring back found again, so a step has to survive being replayed.
TEST_P(EditSteps, UndoBringsBackWhatTheEditFoundAndRedoWhatItLeft)
{
    Fixture f = buildFixture(db);
    const Snapshot found = snapshot(db);
    EditResult result = GetParam().edit(db, f);
    ASSERT_TRUE(result.done());
    ASSERT_NE(result.step, nullptr);
    const Snapshot left = snapshot(db);
    ASSERT_NE(left, found);
    std::shared_ptr<edit::EditStep> step = std::move(result.step);

    const EditResult undone = step->undo();
    EXPECT_EQ(snapshot(db), found);
    expectConsistent(db);
    // An undo reports the same change and index as the edit and carries no step of its own.
    EXPECT_EQ(undone.change, result.change);
    EXPECT_EQ(undone.index, result.index);
    EXPECT_EQ(undone.step, nullptr);
    step->redo();
    EXPECT_EQ(snapshot(db), left);
    expectConsistent(db);
    step->undo();
    EXPECT_EQ(snapshot(db), found);
    // Dropped undone here and done below: each owns only what is out of the lists.
    step.reset();
    expectConsistent(db);
}

TEST_P(EditSteps, ADoneStepDroppedKeepsTheDatabaseAsTheEditLeftIt)
{
    Fixture f = buildFixture(db);
    EditResult result = GetParam().edit(db, f);
    const Snapshot left = snapshot(db);
    // Dropping a done step must neither free nor alter anything still in the lists.
    result.step.reset();
    EXPECT_EQ(snapshot(db), left);
    expectConsistent(db);
}

// Empty prefix; CaseName names each instance from the case's name.
INSTANTIATE_TEST_SUITE_P(, EditSteps, ::testing::ValuesIn(kSteps), testsupport::CaseName());

TEST_F(EditSteps, StepsUndoInReverseOverRecordsLaterStepsTookOut)
{
    Fixture f = buildFixture(db);
    const Snapshot found = snapshot(db);
    // Each later step takes out what the earlier ones touched.
    std::vector<std::shared_ptr<edit::EditStep>> steps;
    // Elements of a braced list are evaluated left to right, so the six edits run in the written
    // order, each on records the earlier ones touched.
    for (EditResult r : {edit::renameService(f.servs[3], "KiKA"), edit::deleteService(db, f.servs[1]),
                         edit::editTp(f.astra, f.astraTp1, {11010, 27500, TpRecord::kVertical}),
                         edit::deleteTp(db, f.astra, f.astraTp1), edit::sortServicesByName(db, ServiceKind::Tv),
                         edit::deleteSatellite(db, f.astra)}) {
        ASSERT_NE(r.step, nullptr);
        steps.push_back(r.step);
    }
    const Snapshot left = snapshot(db);
    // Undone from the last step to the first, as an undo stack would.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        (*step)->undo();
    EXPECT_EQ(snapshot(db), found);
    // The same record pointer is back with its old name once its satellite, its TP and its rename
    // have all been undone.
    EXPECT_EQ(f.servs[3]->prog_name(), "Kika");
    // Redone from the first step to the last.
    for (const auto& step : steps)
        step->redo();
    EXPECT_EQ(snapshot(db), left);
    expectConsistent(db);
    // Dropped from the bottom of the stack up, as a stack at its limit does.
    steps.clear();
    expectConsistent(db);
}

TEST_F(EditSteps, TheSelectionDropsWhatAStepTookOut)
{
    Fixture f = buildFixture(db);
    EditResult added = edit::addTp(db, f.hotBird, {12600, 27500, TpRecord::kVertical});
    // Selection holds satellite, TP and service pointers; the new TP is selected before its
    // addition is undone.
    edit::Selection selection{f.hotBird, added.tp, nullptr};
    added.step->undo();
    // dropStale clears each selected record that is no longer in db and keeps the rest.
    edit::dropStale(selection, db);
    EXPECT_EQ(selection.sat, f.hotBird);
    EXPECT_EQ(selection.tp, nullptr);

    EditResult deleted = edit::deleteService(db, f.servs[2]);
    deleted.step->undo();
    // Selected while the service is back in the lists, then taken out again by the redo.
    selection = {f.astra, f.astraTp2, f.servs[2]};
    deleted.step->redo();
    edit::dropStale(selection, db);
    EXPECT_EQ(selection.serv, nullptr);
    // The TP is still in the lists, so only the service is dropped.
    EXPECT_EQ(selection.tp, f.astraTp2);
}

TEST_F(EditSteps, TypedFieldFoldsIntoOneStepAndBackToTheStartIntoNone)
{
    SatRecord* sat = addSat(db, "Sat", 1);
    // The starting value the typed text moves away from and, at the end, back to.
    sat->set_lnb_low(9750);
    const Snapshot found = snapshot(db);
    EditResult first = edit::setLnbFrequency(sat, edit::Lnb::Low, 1);
    // Each keystroke's edit is applied and its step folded into the first, so one undo covers 1,
    // 10, 106, 1060 and 10600.
    for (int typed : {10, 106, 1060, 10600})
        EXPECT_TRUE(first.step->absorb(*edit::setLnbFrequency(sat, edit::Lnb::Low, typed).step));
    EXPECT_FALSE(first.step->changesNothing());
    // Another field, another record or another kind of edit starts a step of its own.
    EXPECT_FALSE(first.step->absorb(*edit::setLnbFrequency(sat, edit::Lnb::High, 5).step));
    EXPECT_FALSE(first.step->absorb(*edit::setLnbType(sat, SatRecord::kLnbSingle).step));
    EXPECT_FALSE(first.step->absorb(*edit::setLnbFrequency(addSat(db, "Other", 2), edit::Lnb::Low, 5).step));
    // The refused edits above were still applied; the test expects these calls to leave everything
    // but the low frequency as found, so undoing only the folded step must reach found.
    edit::setLnbType(sat, SatRecord::kLnbUniversal);
    edit::setLnbFrequency(sat, edit::Lnb::High, 0);
    edit::deleteSatellite(db, db.satList->next);

    // Undo returns the low frequency to 9750 across every folded keystroke.
    first.step->undo();
    EXPECT_EQ(snapshot(db), found);
    first.step->redo();
    EXPECT_EQ(sat->lnb_low(), 10600);
    // Folding in a change back to 9750 leaves the step with no net change, which changesNothing
    // reports.
    EXPECT_TRUE(first.step->absorb(*edit::setLnbFrequency(sat, edit::Lnb::Low, 9750).step));
    EXPECT_TRUE(first.step->changesNothing());
}

TEST_F(EditSteps, UndoRestoresOnlyTheBytesTheEditChanged)
{
    SatRecord* sat = addSat(db, "Sat", 1);
    ServRecord* serv = addServ(db, addTp(db, sat, 11000), "Ard");
    EditResult renamed = edit::renameService(serv, "ARD");
    // A save renumbers the TP id after the edit.
    serv->set_tp_id(7);
    // Undo writes back only the name bytes, so the TP id set after the edit stays 7.
    renamed.step->undo();
    EXPECT_EQ(serv->prog_name(), "Ard");
    EXPECT_EQ(serv->tp_id(), 7);
}

} // namespace
