// The document's history: stack order, one announcement for every edit,
// undo and redo, typed fields folding into one step up to a save, groups,
// and the saved position through undo, new edits and restarts.
#include <gtest/gtest.h>

#include "db_fixture.h"

#include "document/history.h"
#include "edit/satellite_edits.h"
#include "edit/service_edits.h"

#include <vector>

namespace {

using namespace dbtest;
using edit::Change;
using edit::EditResult;
using edit::ServiceNumber;

// Each test starts with one satellite, one transponder and one service, plus a listener that logs
// the change kind of every announced edit.
class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sat = addSat(m_db, "Astra", 1);
        TpRecord* tp = addTp(m_db, m_sat, 11000);
        m_serv = addServ(m_db, tp, "Ard");
        m_history.setListener([this](const EditResult& touched) { m_heard.push_back(touched.change); });
    }
    // Sets the service's SID. Repeated calls hit the same field, which is what lets the history
    // fold typing into one step.
    EditResult typeSid(int sid) { return edit::setServiceNumber(m_serv, ServiceNumber::Sid, sid); }
    int sid() const { return edit::serviceNumber(m_serv, ServiceNumber::Sid); }

    DbState m_db;
    SatRecord* m_sat = nullptr;
    ServRecord* m_serv = nullptr;
    doc::History m_history;
    std::vector<Change> m_heard;
};

TEST_F(HistoryTest, EditsUndoAndRedoAreEachAnnouncedOnceInStackOrder)
{
    m_history.record(edit::renameSatellite(m_sat, "Astra 2"));
    m_history.record(edit::renameService(m_serv, "ARD"), "Edit Service");
    // A name given to record becomes the step's undo name. A step recorded without a name has an
    // empty name and is told apart by undoKind.
    EXPECT_EQ(m_history.undoName(), "Edit Service");
    m_history.undo();
    EXPECT_EQ(m_serv->prog_name(), "Ard");
    EXPECT_EQ(m_history.undoKind(), Change::SatelliteRenamed) << "named after its kind";
    EXPECT_EQ(m_history.undoName(), "");
    m_history.undo();
    EXPECT_EQ(m_sat->name(), "Astra");
    EXPECT_FALSE(m_history.canUndo());
    m_history.undo(); // nothing left: no announcement
    m_history.redo();
    EXPECT_EQ(m_sat->name(), "Astra 2");
    EXPECT_EQ(m_history.redoName(), "Edit Service");
    // There are five announcements: the two records, the two undos in reverse order, and the redo.
    // The third undo adds none.
    EXPECT_EQ(m_heard, (std::vector{Change::SatelliteRenamed, Change::ServiceRenamed, Change::ServiceRenamed,
                                    Change::SatelliteRenamed, Change::SatelliteRenamed}));
}

TEST_F(HistoryTest, ARefusedEditIsNoStep)
{
    // An empty name is refused, so nothing is counted or announced and the history stays at the
    // saved state.
    m_history.record(edit::renameSatellite(m_sat, ""));
    EXPECT_EQ(m_history.count(), 0);
    EXPECT_TRUE(m_heard.empty());
    EXPECT_TRUE(m_history.atSavedState());
}

TEST_F(HistoryTest, ANewEditDropsTheUndoneStepsAndASavedStateAmongThem)
{
    m_history.record(edit::renameSatellite(m_sat, "One"));
    m_history.markSaved();
    m_history.undo();
    EXPECT_FALSE(m_history.atSavedState());
    // Recording after an undo drops the redo step, and the saved point goes with it.
    m_history.record(edit::renameSatellite(m_sat, "Two"));
    EXPECT_FALSE(m_history.canRedo());
    EXPECT_EQ(m_history.count(), 1);
    m_history.undo();
    EXPECT_FALSE(m_history.atSavedState()) << "the saved \"One\" is out of reach for good";
}

TEST_F(HistoryTest, TypingIntoOneFieldIsOneStepUntilASave)
{
    const int before = sid();
    // Three values typed into the same field fold into one step.
    for (int typed : {1, 12, 123})
        m_history.record(typeSid(typed));
    EXPECT_EQ(m_history.count(), 1);
    m_history.markSaved();
    // After a save, the next typing starts a new step, so undo lands on the saved 123 before
    // reaching the original value.
    m_history.record(typeSid(1234));
    EXPECT_EQ(m_history.count(), 2) << "Undo must reach the saved value";
    m_history.undo();
    EXPECT_EQ(sid(), 123);
    EXPECT_TRUE(m_history.atSavedState());
    m_history.undo();
    EXPECT_EQ(sid(), before);
}

TEST_F(HistoryTest, TypingAFieldBackToWhereItStartedLeavesNoStep)
{
    const int before = sid();
    m_history.record(edit::renameSatellite(m_sat, "Kept"));
    m_history.markSaved();
    m_history.record(edit::renameSatellite(m_sat, "Other"));
    m_history.undo();
    // The undo left the document at the saved rename. This typing drops the redo of "Other", and
    // typing the original value back then removes the typing step again.
    m_history.record(typeSid(before + 1));
    m_history.record(typeSid(before));
    EXPECT_EQ(m_history.count(), 1) << "only the rename is left";
    EXPECT_TRUE(m_history.atSavedState());
    EXPECT_EQ(m_history.undoKind(), Change::SatelliteRenamed);
}

TEST_F(HistoryTest, AGroupIsOneStepAnnouncedOnceWithItsFirstEdit)
{
    // Edits inside a group are held back from the listener until endGroup. They are then announced
    // once, with the kind of the first edit.
    m_history.beginGroup("Edit Service");
    m_history.record(edit::renameService(m_serv, "ARD"));
    m_history.record(typeSid(77));
    EXPECT_TRUE(m_heard.empty()) << "nothing is announced while the group stands";
    m_history.endGroup();
    EXPECT_EQ(m_heard, std::vector{Change::ServiceRenamed});
    EXPECT_EQ(m_history.undoName(), "Edit Service");
    // One undo reverts both the rename and the SID.
    m_history.undo();
    EXPECT_EQ(m_serv->prog_name(), "Ard");
    EXPECT_NE(sid(), 77);

    m_history.beginGroup("Edit Service");
    // Recording after the undo drops the first group as a redo step, so the count stays at 1.
    m_history.record(edit::renameService(m_serv, "ARD"));
    m_history.endGroup();
    EXPECT_EQ(m_history.undoName(), "") << "a group of one edit is named after it";
    m_history.beginGroup("Nothing");
    m_history.endGroup();
    EXPECT_EQ(m_history.count(), 1) << "an empty group is no step";
}

TEST_F(HistoryTest, ARestartForgetsEveryStepAndSaysWhetherTheListsAreTheFiles)
{
    int stateNotes = 0;
    // Three notices are expected over the one record and the two restarts.
    m_history.setStateListener([&] { ++stateNotes; });
    m_history.record(edit::renameSatellite(m_sat, "One"));
    m_history.restart(false);
    EXPECT_EQ(m_history.count(), 0);
    EXPECT_FALSE(m_history.atSavedState()) << "an import counts as changed until saved";
    // restart(true) says the lists match the file, so the fresh history is at the saved state.
    m_history.restart(true);
    EXPECT_TRUE(m_history.atSavedState());
    EXPECT_EQ(stateNotes, 3);
}

} // namespace
