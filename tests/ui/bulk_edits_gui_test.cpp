// Several services edited at once over the demo file, as a keyboard user
// does it: rows picked with Shift+Down, commands through their menu bar
// actions, each bulk edit one step whose undo keeps the rows selected; the
// favourite group chooser beside the filter; Move to Number's dialog.
#include "keyboard_fixture.h"
#include "service_list_probe.h"

#include "ui/zel_serv_view.h"

#include "edit/favourites.h"
#include "edit/selection.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>

namespace {

using namespace gui_test;
using Serv = CZelServView;

// Fixture that switches to the service view with Ctrl+2 before each test; SetUp fails unless that
// leaves a CZelServView as the frame's current view.
class BulkEditsByKeys : public KeyboardTest {
public:
    void SetUp() override
    {
        KeyboardTest::SetUp();
        press(Qt::Key_2, Qt::ControlModifier);
        m_view = qobject_cast<Serv*>(m_frame->currentView());
        ASSERT_NE(m_view, nullptr);
    }
    QListView* list() const { return control<QListView>(Serv::kIdcServList); }
    // The Undo action's text names the last undoable step, which is how each bulk edit is seen to
    // be a single step.
    QString undoText() const { return m_frame->action(ui::kCmdEditUndo)->text(); }
    // Attribute words in the order of the services given, for comparing against snapshots taken
    // before and after edits.
    static std::vector<uint16_t> attrs(const std::vector<ServRecord*>& services)
    {
        std::vector<uint16_t> all;
        for (const ServRecord* serv : services)
            all.push_back(serv->attr());
        return all;
    }
    // The name of a row "N. Name".
    static QString nameIn(const QString& row) { return row.section(QStringLiteral(". "), 1, -1); }
    // Builds the row text expected for a service at a 1-based number, e.g. row(3, s) is "3. "
    // followed by its program name.
    static QString row(int number, const ServRecord* serv)
    {
        return QStringLiteral("%1. %2").arg(number).arg(QString::fromLatin1(serv->prog_name()));
    }

    Serv* m_view = nullptr;
};

TEST_F(BulkEditsByKeys, AGroupALockAndAMoveEachUndoAsOneStepAndTheSelectionSurvives)
{
    // With one row picked, the lock toggle acts on row 1 alone, so exactly one of the three
    // services chosen below starts out locked.
    selectFirstRow();
    press(Qt::Key_Down);
    command(ui::kCmdToggleLock);
    const ServRecord* lockedAlone = m_frame->selection().serv;
    ASSERT_NE(lockedAlone, nullptr);
    EXPECT_TRUE(lockedAlone->attr() & ServRecord::kAttrLock);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    // Rows are 0-based: the locked service at row 1 plus the two below it.
    ASSERT_EQ(m_view->selectedRows(), (std::vector<int>{1, 2, 3}));
    const std::vector<ServRecord*> chosen = m_view->selectedServices();
    ASSERT_EQ(chosen.front(), lockedAlone);
    const QStringList listed = serviceRows(list());
    const std::vector<uint16_t> found = attrs(chosen);

    // kCmdAddToFavourites + 2 adds to favourite group 2, which must set favBit(2) on each service
    // and leave its other bits as found.
    command(ui::kCmdAddToFavourites + 2);
    EXPECT_EQ(undoText(), "&Undo Add to Favourites");
    for (size_t i = 0; i < chosen.size(); ++i)
        EXPECT_EQ(chosen[i]->attr(), found[i] | ServRecord::favBit(2)) << "other bits kept, " << i;
    EXPECT_EQ(m_view->selectedRows(), (std::vector<int>{1, 2, 3}));

    // Two lack the lock: all three get it.
    command(ui::kCmdToggleLock);
    // With a mix of locked and unlocked services, the toggle locks, and its undo text says Lock.
    EXPECT_EQ(undoText(), "&Undo Lock Services");
    for (const ServRecord* serv : chosen)
        EXPECT_TRUE(serv->attr() & ServRecord::kAttrLock);
    EXPECT_EQ(m_view->selectedServices(), chosen);

    // Move to Top puts the three at rows 0 to 2 in their order, pushes the row that was first down
    // to number 4 and leaves rows from 4 on unchanged.
    command(ui::kCmdMoveServicesToTop);
    EXPECT_EQ(undoText(), "&Undo Move to Top");
    EXPECT_EQ(m_view->selectedRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_view->selectedServices(), chosen);
    const QStringList moved = serviceRows(list());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(moved[i], row(i + 1, chosen[size_t(i)]));
    EXPECT_EQ(moved[3], QStringLiteral("4. ") + nameIn(listed[0]));
    EXPECT_EQ(moved.mid(4), listed.mid(4));

    // The first undo reverts the move alone; the list matches the snapshot taken before any edit.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(serviceRows(list()), listed);
    EXPECT_EQ(m_view->selectedRows(), (std::vector<int>{1, 2, 3})) << "the selection survives the undo";
    // The second undo reverts the lock, leaving each word with only the group bit added; the first
    // service keeps the lock it had when found was taken.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_view->selectedServices(), chosen);
    EXPECT_EQ(attrs(chosen), std::vector<uint16_t>({uint16_t(found[0] | ServRecord::favBit(2)),
                                                    uint16_t(found[1] | ServRecord::favBit(2)),
                                                    uint16_t(found[2] | ServRecord::favBit(2))}));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(attrs(chosen), found);
    EXPECT_EQ(m_view->selectedServices(), chosen);

    // All three locked: the toggle takes the lock off all of them.
    press(Qt::Key_Y, Qt::ControlModifier);
    press(Qt::Key_Y, Qt::ControlModifier);
    command(ui::kCmdToggleLock);
    EXPECT_EQ(undoText(), "&Undo Unlock Services");
    for (const ServRecord* serv : chosen)
        EXPECT_FALSE(serv->attr() & ServRecord::kAttrLock);
    EXPECT_EQ(m_view->selectedServices(), chosen);
}

TEST_F(BulkEditsByKeys, TheGroupChooserShowsItsMembersInChannelOrderUnderTheTextFilter)
{
    const QStringList listed = serviceRows(list());
    ASSERT_GT(listed.size(), 8);
    // Rows 1, 5 and 8 go into favourite group 4.
    selectServiceRows(list(), {1, 5, 8});
    command(ui::kCmdAddToFavourites + 4);

    auto* groups = m_view->findChild<QComboBox*>(QStringLiteral("favouritesCombo"));
    ASSERT_NE(groups, nullptr);
    // One "All" entry comes first, then one per group, so group 4 sits at index 5.
    ASSERT_EQ(groups->count(), 1 + kFavGroupCount);
    EXPECT_EQ(groups->itemText(0), "All");
    EXPECT_EQ(groups->itemText(5).toStdString(), db::favGroupName(m_frame->database(), 4));
    groups->setFocus();
    // With the chooser focused, five Down presses from "All" reach index 5.
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Down);
    ASSERT_EQ(groups->currentIndex(), 5);
    EXPECT_EQ(shownServiceRows(list()), QStringList({listed[1], listed[5], listed[8]}));
    auto* count = m_view->findChild<QLabel*>(QStringLiteral("filterCount"));
    // The label counts the shown rows against all rows, here 3 of the full list.
    EXPECT_EQ(count->text(), QStringLiteral("3 of %1").arg(listed.size()));

    // Ctrl+F and the name of row 5 narrow the group's three rows to that one; Escape then clears
    // the text, and the group filter alone remains.
    press(Qt::Key_F, Qt::ControlModifier);
    type(nameIn(listed[5]));
    EXPECT_EQ(shownServiceRows(list()), QStringList({listed[5]}));
    press(Qt::Key_Escape);
    EXPECT_EQ(shownServiceRows(list()), QStringList({listed[1], listed[5], listed[8]}));

    // A member taken out of the group shown leaves the list.
    selectServiceRows(list(), {5});
    command(ui::kCmdRemoveFromFavourites + 4);
    EXPECT_EQ(shownServiceRows(list()), QStringList({listed[1], listed[8]}));

    // Home returns the chooser to "All", which shows every row again.
    groups->setFocus();
    press(Qt::Key_Home);
    EXPECT_EQ(groups->currentIndex(), 0);
    EXPECT_EQ(shownServiceRows(list()), listed);
}

TEST_F(BulkEditsByKeys, MoveToNumberAsksTheNumberAndKeepsTheBlockWithinTheList)
{
    const QStringList listed = serviceRows(list());
    const auto last = int(listed.size());
    selectFirstRow();
    press(Qt::Key_Down, Qt::ShiftModifier);
    const std::vector<ServRecord*> chosen = m_view->selectedServices();
    ASSERT_EQ(chosen.size(), 2u);

    // The answer is queued before the command so the number dialog it opens is answered by keys;
    // number 5 is 1-based, so the two land on rows 4 and 5.
    answerByKeys({QStringLiteral("5")});
    command(ui::kCmdMoveServicesToNumber);
    EXPECT_EQ(undoText(), "&Undo Move to Number");
    EXPECT_EQ(m_view->selectedRows(), (std::vector<int>{4, 5}));
    EXPECT_EQ(serviceRows(list()).mid(4, 2), QStringList({row(5, chosen[0]), row(6, chosen[1])}));

    // The last number leaves the two as the last two rows.
    answerByKeys({QString::number(last)});
    command(ui::kCmdMoveServicesToNumber);
    // last - 2 and last - 1 are the final two 0-based rows, with the order of the two kept.
    EXPECT_EQ(m_view->selectedRows(), (std::vector<int>{last - 2, last - 1}));
    EXPECT_EQ(m_view->selectedServices(), chosen);
}

} // namespace
