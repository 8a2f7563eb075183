// Where the satellite page lands after an edit, its undo and its redo: the
// place after the edit is where the undo starts from, and the redo comes
// back to it.
#include <gtest/gtest.h>

#include "case_name.h"
#include "db_fixture.h"

#include "edit/edit_step.h"
#include "edit/page_place.h"
#include "edit/satellite_edits.h"
#include "edit/tp_edits.h"

#include <functional>
#include <ostream>

namespace edit {

// Lets gtest print a PagePlace as {satellite, tpRow} in failure messages.
void PrintTo(const PagePlace& place, std::ostream* out)
{
    *out << '{' << place.satellite << ", " << place.tpRow << '}';
}

} // namespace edit

namespace {

using namespace dbtest;
using edit::PagePlace;

// A with three TPs, B with one, C with none.
struct ThreeSatellites {
    // Declared first so it is built before a, b and c, since members initialise in declaration
    // order.
    DbState db;
    SatRecord* a = addSat(db, "A", 1);
    SatRecord* b = addSat(db, "B", 2);
    SatRecord* c = addSat(db, "C", 3);
    ThreeSatellites()
    {
        // A's TPs become rows 0 to 2 and B's becomes row 0; C has none.
        for (int frequency : {11000, 11100, 11200})
            addTp(db, a, frequency);
        addTp(db, b, 12000);
    }
};

// before is where the page stands when the edit runs; the redo is expected to return to afterEdit.
struct PlaceCase {
    const char* name;
    PagePlace before;
    std::function<edit::EditResult(ThreeSatellites&)> edit;
    PagePlace afterEdit;
    PagePlace afterUndo;
};

// The satellite is given as its index in the list, and a row of -1 means no TP row.
const PlaceCase kPlaceCases[] = {
    {"DeleteMiddleTp",
     {0, 1},
     [](ThreeSatellites& s) { return edit::deleteTp(s.db, s.a, edit::tpAt(s.a, 1)); },
     {0, 1},
     {0, 1}},
    {"DeleteLastTpStepsBack",
     {0, 2},
     [](ThreeSatellites& s) { return edit::deleteTp(s.db, s.a, edit::tpAt(s.a, 2)); },
     {0, 1},
     {0, 2}},
    {"DeleteOnlyTp",
     {1, 0},
     [](ThreeSatellites& s) { return edit::deleteTp(s.db, s.b, s.b->firstTp); },
     {1, -1},
     {1, 0}},
    {"AddTpSelectsItUndoStepsBack",
     {0, 0},
     [](ThreeSatellites& s) {
         return edit::addTp(s.db, s.a, {11300, 27500, 0});
     },
     {0, 3},
     {0, 2}},
    {"EditTpOfAnotherSatelliteShowsIt",
     {0, 1},
     [](ThreeSatellites& s) {
         return edit::editTp(s.b, s.b->firstTp, {12100, 27500, 0});
     },
     {1, 0},
     {1, 0}},
    {"FieldEditKeepsTheRow",
     {0, 2},
     [](ThreeSatellites& s) { return edit::setLnbFrequency(s.a, edit::Lnb::Low, 9750); },
     {0, 2},
     {0, 2}},
    {"DeleteMiddleSatelliteShowsTheNext",
     {1, 0},
     [](ThreeSatellites& s) { return edit::deleteSatellite(s.db, s.b); },
     {1, -1},
     {1, -1}},
    {"DeleteLastSatelliteShowsThePrevious",
     {2, -1},
     [](ThreeSatellites& s) { return edit::deleteSatellite(s.db, s.c); },
     {1, -1},
     {2, -1}},
    {"AddSatelliteShowsItUndoTheLast",
     {0, 1},
     [](ThreeSatellites& s) { return edit::addSatellite(s.db, "D"); },
     {3, -1},
     {2, -1}},
};

class PlaceAfterStep : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceAfterStep, FollowsTheEditItsUndoAndItsRedo)
{
    const PlaceCase& c = GetParam();
    ThreeSatellites s;
    // Looks the standing satellite up again by index; if none is there, a null satellite and row
    // -1 go to placeAfterStep.
    const auto placeFrom = [&s](const edit::EditResult& touched, const PagePlace& stood) {
        // What left the lists is no longer selected, as the document drops it.
        const SatRecord* shown = edit::satelliteAt(s.db, stood.satellite);
        return edit::placeAfterStep(s.db, touched, shown, shown ? stood.tpRow : -1);
    };
    const edit::EditResult result = c.edit(s);
    ASSERT_TRUE(result.step);
    const PagePlace afterEdit = placeFrom(result, c.before);
    EXPECT_EQ(afterEdit, c.afterEdit);
    // The undo starts from where the edit left the page, not from where it stood before.
    const PagePlace afterUndo = placeFrom(result.step->undo(), afterEdit);
    EXPECT_EQ(afterUndo, c.afterUndo);
    EXPECT_EQ(placeFrom(result.step->redo(), afterUndo), afterEdit);
}

INSTANTIATE_TEST_SUITE_P(, PlaceAfterStep, ::testing::ValuesIn(kPlaceCases), testsupport::CaseName());

TEST(PagePlace, DeletingTheOnlySatelliteLeavesNoPlace)
{
    DbState db;
    SatRecord* only = addSat(db, "Only", 1);
    addTp(db, only, 11000);
    const edit::EditResult result = edit::deleteSatellite(db, only);
    // With no satellite left the place is {-1, -1}; the undo brings back the only satellite at
    // index 0 with no TP row.
    EXPECT_EQ(edit::placeAfterStep(db, result, only, 0), (PagePlace{-1, -1}));
    EXPECT_EQ(edit::placeAfterStep(db, result.step->undo(), nullptr, -1), (PagePlace{0, -1}));
}

} // namespace
