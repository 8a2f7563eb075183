// The service view in the main frame on the offscreen platform: the TV and
// radio pages, showing a service, moves, deletions, sorts, the number
// fields and the popup menu, with dialogs and message boxes answered by the
// test.
#include "frame_fixture.h"
#include "gui_fixture.h"
#include "service_list_probe.h"

#include "db_fixture.h"

#include "ui/command_ids.h"
#include "ui/editor_views.h"
#include "ui/flat_menu_style.h"
#include "ui/main_frame.h"
#include "ui/service_list_model.h"
#include "ui/zel_serv_view.h"

#include "case_name.h"
#include "edit/selection.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

using namespace gui_test;
using dbtest::addSat;
using dbtest::addServ;
using dbtest::addTp;
using dbtest::tableNames;

using V = CZelServView;
using Names = std::vector<std::string>;

class ServViewTest : public EditorViewTest {
public:
    // The View commands build the page afresh from the database.
    CZelServView* showPage(int command)
    {
        // QAction::trigger is ignored while the action is disabled, so the command is enabled
        // first, whatever state the frame left it in.
        m_frame->action(command)->setEnabled(true);
        m_frame->action(command)->trigger();
        // The cast gives nullptr when the frame's current view is of another type; the expectation
        // records that and the null pointer is still returned.
        m_view = qobject_cast<CZelServView*>(m_frame->currentView());
        EXPECT_NE(m_view, nullptr);
        return m_view;
    }
    CZelServView* showTv() { return showPage(ui::kCmdViewTv); }
    CZelServView* showRadio() { return showPage(ui::kCmdViewRadio); }

    template <typename T>
    T* control(int id) const
    {
        // EXPECT rather than ASSERT: a missing control is reported with its id, and the caller
        // gets nullptr back.
        T* found = findControl<T>(m_view, id);
        EXPECT_NE(found, nullptr) << "control " << id;
        return found;
    }
    // The list shows its rows through a proxy model, so indexes taken from list()->model() are
    // proxy indexes; the probe helpers map full-order rows to them.
    QListView* list() const { return control<QListView>(V::kIdcServList); }
    QLineEdit* number(int id) const { return control<QLineEdit>(id); }
    // The group box title carries the page name and the count of every row of the kind, such as
    // TV:[2].
    QString caption() const { return control<QGroupBox>(V::kIdcListGroup)->title(); }
    QString line(int id) const { return control<QLabel>(id)->text(); }
    // Every row of the kind, hidden ones included.
    QStringList rows() const { return serviceRows(list()); }
    // The row counts in the page's full channel order, hidden rows included; under a filter it can
    // name a row that is not shown.
    void selectRow(int row) { selectServiceRows(list(), {row}); }
    // On the shown frame (a hidden list lays out no rows to click), before
    // any dialog's answer is set up: showing runs the event loop.
    void showOnScreen() const
    {
        // The wait returns false if the window is never exposed, which fails the test.
        m_frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    }
    void doubleClick(int row) const
    {
        // The shown index maps the full-order row to its proxy row, whose rectangle gives the
        // point to click.
        const QRect cell = list()->visualRect(shownServiceIndex(list(), row));
        // A double click as the platform sends it: a click, then the second press.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // findChild searches recursively by default, so this also finds actions in the favourite and
    // Sort submenus, by the object name commandObjectName gives the id.
    QAction* command(int id) const { return m_view->popupMenu()->findChild<QAction*>(ui::commandObjectName(id)); }
    // The user types a whole new text into a number field.
    void type(int id, const QString& text) { number(id)->setText(text); }

    // The service dialog: a new name (null keeps it) and position.
    static void answerService(const QString& name, const QString& index)
    {
        // The answer must be registered before the call that opens the dialog. A null QString
        // leaves the name field as the dialog filled it, while an empty but non-null one such as
        // "" writes an empty name, which the view refuses with a warning.
        whenModalOpens([name, index](QDialog* dialog) {
            if (!name.isNull())
                dialog->findChild<QLineEdit*>("nameEdit")->setText(name);
            dialog->findChild<QLineEdit*>("indexEdit")->setText(index);
            // Accepting applies both fields; a test that wants no change rejects instead.
            dialog->accept();
        });
    }

    // Set by showPage; a page shown again is a new view, so an earlier pointer is not reused.
    CZelServView* m_view = nullptr;
};

// One TP of a satellite holding the services named, radio ones starting with R.
TpRecord* addServices(DbState& db, const Names& names)
{
    // Every service lands on the same satellite and TP, so the Satellite and TP lines read the
    // same for any selected row.
    SatRecord* sat = addSat(db, "Hot Bird", 1);
    TpRecord* tp = addTp(db, sat, 11034, TpRecord::kHorizontal, 27500);
    for (const std::string& name : names)
        addServ(db, tp, name, name[0] == 'R' ? 0 : 101);
    return tp;
}

TEST_F(ServViewTest, EachPageListsItsKindInChannelOrder)
{
    // The TV page numbers its own rows: T2 is table entry 2 but channel 2 of TV, since R1 between
    // belongs to radio.
    addServices(m_frame->database(), {"T1", "R1", "T2"});
    showTv();
    EXPECT_EQ(m_view->objectName(), "view142");
    EXPECT_EQ(rows(), QStringList({"1. T1", "2. T2"}));
    EXPECT_EQ(caption(), "TV:[2]");
    EXPECT_TRUE(number(V::kIdcVid)->isVisibleTo(m_view));
    EXPECT_EQ(line(V::kIdcVidLabel), "VID");
    EXPECT_EQ(line(V::kIdcSatLine), "Satellite:");
    EXPECT_EQ(line(V::kIdcTpLine), "TP:");
    // With no row selected the owner lines show only their labels and the selected row is -1.
    EXPECT_EQ(m_view->selectedRow(), -1);
    EXPECT_FALSE(control<QCheckBox>(V::kIdcLock)->isVisibleTo(m_view));
    EXPECT_FALSE(control<QCheckBox>(V::kIdcSkip)->isVisibleTo(m_view));

    showRadio();
    EXPECT_EQ(rows(), QStringList({"1. R1"}));
    EXPECT_EQ(caption(), "Radio:[1]");
    // The radio page hides the VID field and blanks its label.
    EXPECT_FALSE(number(V::kIdcVid)->isVisibleTo(m_view));
    EXPECT_EQ(line(V::kIdcVidLabel), "");
    // Building a page from the database does not mark the document modified.
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(ServViewTest, SelectedRowShowsItsServiceWithOwnersAndNumbers)
{
    TpRecord* tp = addServices(m_frame->database(), {"T1", "R1", "T2"});
    // Table entry 2 is T2, the second TV row, since R1 sits between the two.
    ServRecord* t2 = m_frame->database().servTable[2];
    // 40000 does not fit int16_t and is stored as -25536; the SID field must still show 40000, so
    // the view reads it as unsigned.
    t2->set_sid(int16_t(40000));
    t2->set_pmt(65535);
    t2->set_pcr(300);
    t2->set_aid(301);
    t2->set_vid(302);
    t2->set_attr(ServRecord::kAttrCas);
    showTv();
    selectRow(1);
    EXPECT_EQ(m_view->selectedRow(), 1);
    EXPECT_EQ(m_frame->selection().serv, t2);
    EXPECT_EQ(m_frame->selection().tp, tp);
    EXPECT_EQ(line(V::kIdcSatLine), "Satellite:  Hot Bird");
    // The TP line gives frequency, symbol rate, then polarisation, as passed to addTp.
    EXPECT_EQ(line(V::kIdcTpLine), "TP:  11034, 27500, Horizontal");
    const std::pair<int, QString> shown[] = {
        {V::kIdcSid, "40000"}, {V::kIdcPmt, "65535"}, {V::kIdcPcr, "300"}, {V::kIdcAid, "301"}, {V::kIdcVid, "302"}};
    for (const auto& [id, text] : shown)
        EXPECT_EQ(number(id)->text(), text) << id;
    EXPECT_TRUE(control<QCheckBox>(V::kIdcCas)->isChecked());

    // Clearing the selection resets the number fields to 0, the owner lines to their bare labels,
    // and empties the frame's selected service.
    list()->clearSelection();
    EXPECT_EQ(m_view->selectedRow(), -1);
    EXPECT_EQ(m_frame->selection().serv, nullptr);
    EXPECT_EQ(number(V::kIdcSid)->text(), "0");
    EXPECT_EQ(line(V::kIdcSatLine), "Satellite:");
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(ServViewTest, NumberFieldsKeepTheirLimits)
{
    addServices(m_frame->database(), {"T1"});
    ServRecord* serv = m_frame->database().servTable[0];
    serv->set_vid(512);
    showTv();
    selectRow(0);

    // 10000 is over the VID limit: the field falls back to the record's 512, the record keeps it
    // and the document stays unmodified, while 9999 below is taken.
    type(V::kIdcVid, "10000");
    EXPECT_EQ(number(V::kIdcVid)->text(), "512");
    EXPECT_EQ(serv->vid(), 512);
    EXPECT_FALSE(m_frame->isModified());
    type(V::kIdcVid, "9999");
    EXPECT_EQ(serv->vid(), 9999);
    EXPECT_TRUE(m_frame->isModified());

    // 65535 fits only as unsigned 16 bits: the SID is stored as -1 and read back here through
    // uint16_t.
    type(V::kIdcSid, "65535");
    EXPECT_EQ(uint16_t(serv->sid()), 65535);
    type(V::kIdcPmt, "65535");
    EXPECT_EQ(serv->pmt(), 65535);
    // AID refuses 10000 too, and the field shows the stored AID, which is 0 for a fresh service
    // here.
    type(V::kIdcAid, "10000");
    EXPECT_EQ(number(V::kIdcAid)->text(), "0");
    // Shown again from the record, unsigned.
    selectRow(-1);
    selectRow(0);
    EXPECT_EQ(number(V::kIdcSid)->text(), "65535");

    // The out-of-range numbers above showed no message; only text that is no integer does.
    EXPECT_TRUE(m_boxes.shown().empty());
    // An empty field is not an integer: a message box says so and PCR keeps 0.
    type(V::kIdcPcr, "");
    EXPECT_EQ(m_boxes.texts(), QStringList{"Please enter an integer."});
    EXPECT_EQ(serv->pcr(), 0);
}

TEST_F(ServViewTest, VidZeroSendsTheServiceToTheRadioPage)
{
    addServices(m_frame->database(), {"T1", "T2"});
    showTv();
    selectRow(0);
    // With VID 0 the record counts as radio, so the TV page drops it at once and T2 becomes
    // channel 1.
    type(V::kIdcVid, "0");
    EXPECT_TRUE(m_frame->database().servTable[0]->isRadio());
    EXPECT_EQ(rows(), QStringList({"1. T2"}));
    // Typing on stays with T1, not with T2, which now stands in row 0.
    EXPECT_EQ(m_frame->selection().serv, m_frame->database().servTable[0]);
    // The TV list has no row for T1 any more, so no row is selected, though the frame still holds
    // T1.
    EXPECT_EQ(m_view->selectedRow(), -1);
    showRadio();
    EXPECT_EQ(rows(), QStringList({"1. T1"}));
}

TEST_F(ServViewTest, CasBoxSetsItsBitOnly)
{
    addServices(m_frame->database(), {"T1"});
    ServRecord* serv = m_frame->database().servTable[0];
    // A favourite bit is set first so the test can see that CAS is ORed in and other attribute
    // bits are left alone.
    serv->set_attr(ServRecord::favBit(2));
    showTv();
    // With no service selected the click changes no record and leaves the document unmodified.
    control<QCheckBox>(V::kIdcCas)->click();
    EXPECT_EQ(serv->attr(), ServRecord::favBit(2)) << "no service shown yet";
    EXPECT_FALSE(m_frame->isModified());
    selectRow(0);
    control<QCheckBox>(V::kIdcCas)->click();
    EXPECT_EQ(serv->attr(), ServRecord::favBit(2) | ServRecord::kAttrCas);
    EXPECT_TRUE(m_frame->isModified());
}

// One Edit-dialog move: the page command, the selected row on that page, the 1-based position
// typed into the dialog, the expected table order and the TV rows that follow.
struct MoveCase {
    const char* name;
    int command;
    int row;
    const char* index;
    Names table;
    QStringList tvRows;
};

// Runs the same test once for each MoveCase.
class ServiceMoves : public ServViewTest, public ::testing::WithParamInterface<MoveCase> {};

// The table T1, R1, T2, R2, T3.
const MoveCase kMoveCases[] = {
    {"TvFirstToThird", ui::kCmdViewTv, 0, "3", {"R1", "T2", "R2", "T3", "T1"}, {"1. T2", "2. T3", "3. T1"}},
    {"TvThirdToFirst", ui::kCmdViewTv, 2, "1", {"T3", "T1", "R1", "T2", "R2"}, {"1. T3", "2. T1", "3. T2"}},
    {"ByOne", ui::kCmdViewTv, 0, "2", {"R1", "T2", "T1", "R2", "T3"}, {"1. T2", "2. T1", "3. T3"}},
    {"RadioFirstToSecond", ui::kCmdViewRadio, 0, "2", {"T1", "T2", "R2", "R1", "T3"}, {"1. T1", "2. T2", "3. T3"}},
};

TEST_P(ServiceMoves, MoveShiftsTheBlockAndSelectsTheTarget)
{
    // Example TvFirstToThird: in T1, R1, T2, R2, T3 the TV rows are T1, T2, T3; moving T1 to 3
    // takes it out and puts it just after T3, so the table becomes R1, T2, R2, T3, T1, with the
    // radio entries keeping their order.
    const MoveCase& c = GetParam();
    addServices(m_frame->database(), {"T1", "R1", "T2", "R2", "T3"});
    showPage(c.command);
    selectRow(c.row);
    // A null name keeps the service's name; only its position changes.
    answerService(QString(), c.index);
    m_view->onEditService();
    EXPECT_EQ(tableNames(m_frame->database()), c.table);
    // The moved service stays selected at its new row, the typed position minus one.
    EXPECT_EQ(m_view->selectedRow(), QString(c.index).toInt() - 1);
    EXPECT_TRUE(m_frame->isModified());
    // Only the TV page's rows can be compared straight away; a radio move is checked by showing
    // the TV page, whose order must not change.
    if (c.command == ui::kCmdViewTv) {
        EXPECT_EQ(rows(), c.tvRows);
    }
    showTv();
    EXPECT_EQ(rows(), c.tvRows);
    showRadio();
    // No move changes how many services each page has.
    EXPECT_EQ(rows().size(), 2);
    // Checks the database's own bookkeeping after the move.
    dbtest::expectConsistent(m_frame->database());
}

INSTANTIATE_TEST_SUITE_P(Table, ServiceMoves, ::testing::ValuesIn(kMoveCases), testsupport::CaseName());

TEST_F(ServViewTest, EditRenamesInPlaceAndRefusesPositionZeroAndEmptyNames)
{
    addServices(m_frame->database(), {"T1", "T2", "T3"});
    showTv();
    // Double click needs rows laid out on a shown window; it is shown before answerService, so the
    // event loop that showing runs does not fire the answer.
    showOnScreen();
    selectRow(1);
    answerService("Two", "2");
    doubleClick(1);
    EXPECT_EQ(rows(), QStringList({"1. T1", "2. Two", "3. T3"}));
    EXPECT_TRUE(m_frame->isModified());

    // Position 0 is refused but the new name is still applied: the table keeps Zero in the same
    // place.
    answerService("Zero", "0");
    m_view->onEditService();
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"T1", "Zero", "T3"}));
    EXPECT_EQ(rows(), QStringList({"1. T1", "2. Zero", "3. T3"}));

    // An empty, non-null name is refused outright: nothing changes and a warning box names the
    // problem.
    answerService("", "3");
    m_view->onEditService();
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"T1", "Zero", "T3"}));
    EXPECT_EQ(m_boxes.texts(), QStringList{"Service name can not be NULL !"});
    EXPECT_EQ(m_boxes.shown().back().icon, QMessageBox::Warning);
}

TEST_F(ServViewTest, FirstRowDoubleClickOpensTheDialog)
{
    addServices(m_frame->database(), {"T1", "T2"});
    showTv();
    showOnScreen();
    // The dialog is filled from the selected service: its name and its 1-based channel number.
    selectRow(0);
    bool opened = false;
    whenModalOpens([&opened](QDialog* dialog) {
        opened = dialog->findChild<QLineEdit*>("nameEdit")->text() == "T1" &&
                 dialog->findChild<QLineEdit*>("indexEdit")->text() == "1";
        // Rejecting leaves the document unmodified.
        dialog->reject();
    });
    doubleClick(0);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(ServViewTest, DeleteSelectsTheNextRowAndRenumbers)
{
    // The TV rows are T1 to T5, with R1 as table entry 1 between T1 and T2; row 4 is T5.
    addServices(m_frame->database(), {"T1", "R1", "T2", "T3", "T4", "T5"});
    showTv();
    selectRow(4);
    // m_boxes.answer sets the reply for the next message box; the box text names the service in
    // brackets.
    m_boxes.answer(QMessageBox::No);
    m_view->onDeleteService();
    EXPECT_EQ(int(rows().size()), 5);
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_EQ(m_boxes.texts(), QStringList{"[T5]\n\nDelete this service ?"});

    m_boxes.answer(QMessageBox::Yes);
    // The Delete key in the list runs the same deletion as the command.
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(rows(), QStringList({"1. T1", "2. T2", "3. T3", "4. T4"}));
    EXPECT_EQ(caption(), "TV:[4]");
    // T5 was the last row, so the selection goes to the row before it, T4 at row 3.
    EXPECT_EQ(m_view->selectedRow(), 3);
    EXPECT_EQ(m_frame->selection().serv->prog_name(), "T4");
    EXPECT_TRUE(m_frame->isModified());

    selectRow(1);
    m_boxes.answer(QMessageBox::Yes);
    // Deleting T2 at row 1 selects the row that follows, T3, which now stands at row 1 and keeps
    // the owner lines filled.
    command(ui::kCmdDeleteService)->trigger();
    EXPECT_EQ(rows(), QStringList({"1. T1", "2. T3", "3. T4"}));
    EXPECT_EQ(m_view->selectedRow(), 1);
    EXPECT_EQ(line(V::kIdcSatLine), "Satellite:  Hot Bird");
    // R1 stays in the table; only TV rows were removed.
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"T1", "R1", "T3", "T4"}));
    dbtest::expectConsistent(m_frame->database());

    // Each pass deletes the selected row and the selection moves on, so three passes empty the
    // page.
    for (int left = 3; left > 0; --left) {
        m_boxes.answer(QMessageBox::Yes);
        m_view->onDeleteService();
    }
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(m_view->selectedRow(), -1);
    EXPECT_EQ(caption(), "TV:[0]");
}

TEST_F(ServViewTest, AlphabeticThenSatelliteOrder)
{
    // The TV names b, B, a sit in table entries 0, 2 and 4; R9 and R1 in entries 1 and 3.
    addServices(m_frame->database(), {"b", "R9", "B", "R1", "a"});
    showTv();
    // Alphabetic puts B before a and b, a case-sensitive order; the sorted TV names refill entries
    // 0, 2 and 4, and the radio entries stay where they were.
    command(ui::kCmdSortAlphabetic)->trigger();
    EXPECT_EQ(rows(), QStringList({"1. B", "2. a", "3. b"}));
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"B", "R9", "a", "R1", "b"}));
    EXPECT_TRUE(m_frame->isModified());

    showRadio();
    // On the radio page only radio entries are sorted: R1 and R9 swap into entries 1 and 3.
    command(ui::kCmdSortAlphabetic)->trigger();
    EXPECT_EQ(rows(), QStringList({"1. R1", "2. R9"}));
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"B", "R1", "a", "R9", "b"}));

    // Sorting by satellite changes the TV entries as well as the radio ones: with one satellite
    // and TP here, the table returns to the order the services were added.
    command(ui::kCmdSortSatellite)->trigger();
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"b", "R9", "B", "R1", "a"}));
    EXPECT_EQ(rows(), QStringList({"1. R9", "2. R1"}));
    showTv();
    EXPECT_EQ(rows(), QStringList({"1. b", "2. B", "3. a"}));
}

TEST_F(ServViewTest, PopupGraysRowCommandsAndSortsFromItsSubmenu)
{
    addServices(m_frame->database(), {"T1"});
    showTv();
    // Named when the menu opens, from the database as it is then.
    m_frame->database().favGroups[3].set_name("Rock & Pop");
    QMenu* menu = m_view->popupMenu();
    EXPECT_EQ(menu->objectName(), "Serv_Popup");
    EXPECT_EQ(menu->style(), ui::FlatMenuStyle::instance());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(texts,
              QStringList({"Edit Service", "Delete Service", "-", "Move to Top", "Move to Bottom", "Move to Number...",
                           "-", "Lock", "Skip", "CAS", "Add to Favourites", "Remove from Favourites", "-", "Sort"}));
    // Each favourite submenu is a child of the popup with one action per group; the ids run from
    // the first command upward, so group 5 is first + 5.
    for (int first : {ui::kCmdAddToFavourites, ui::kCmdRemoveFromFavourites}) {
        auto* groups = qobject_cast<QMenu*>(command(first)->parent());
        ASSERT_NE(groups, nullptr);
        EXPECT_EQ(groups->parent(), menu);
        ASSERT_EQ(groups->actions().size(), kFavGroupCount);
        EXPECT_EQ(groups->actions()[0]->text(), DB_DefaultFavName(0));
        // Qt treats a single & in action text as a mnemonic marker, so the group name's & is
        // doubled.
        EXPECT_EQ(groups->actions()[3]->text(), "Rock && Pop");
        EXPECT_EQ(groups->actions()[5], command(first + 5));
    }
    QMenu* sort = menu->actions().back()->menu();
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->style(), ui::FlatMenuStyle::instance());
    EXPECT_EQ(sort->actions().size(), 4);
    EXPECT_EQ(sort->actions()[0], command(ui::kCmdSortAlphabetic));
    EXPECT_EQ(sort->actions()[1], command(ui::kCmdSortSatellite));
    EXPECT_TRUE(sort->actions()[2]->isSeparator());
    EXPECT_EQ(sort->actions()[3], command(ui::kCmdApplyThisOrder));
    EXPECT_FALSE(command(ui::kCmdApplyThisOrder)->isEnabled()) << "the list shows the channel order";

    // Commands that act on a selected row; one favourite group entry stands for each of the two
    // submenus.
    const int rowCommands[] = {ui::kCmdEditService,          ui::kCmdDeleteService,
                               ui::kCmdMoveServicesToTop,    ui::kCmdMoveServicesToBottom,
                               ui::kCmdMoveServicesToNumber, ui::kCmdToggleLock,
                               ui::kCmdToggleSkip,           ui::kCmdToggleCas,
                               ui::kCmdAddToFavourites + 2,  ui::kCmdRemoveFromFavourites + 5};
    // With no row selected every row command is grayed, but sorting, which needs no row, is not.
    for (int id : rowCommands)
        EXPECT_FALSE(command(id)->isEnabled()) << id;
    EXPECT_TRUE(command(ui::kCmdSortAlphabetic)->isEnabled());
    selectRow(0);
    for (int id : rowCommands)
        EXPECT_TRUE(command(id)->isEnabled()) << id;
}

TEST_F(ServViewTest, RightClickOnTheListOpensTheMenu)
{
    addServices(m_frame->database(), {"T1"});
    showTv();
    // Popups and the active popup widget need an active window.
    m_frame->show();
    QApplication::setActiveWindow(m_frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    QString opened;
    // The menu runs its own event loop when it opens; the zero-time timer fires inside that loop,
    // records which popup is active and closes it so the emit below returns.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = popup->objectName();
            popup->close();
        }
    });
    // Emitting the signal the list sends on a right click opens the view's popup.
    emit list()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(opened, "Serv_Popup");
}

// The edits reach the file the Export command writes.
TEST_F(ServViewTest, ExportWritesWhatTheViewEdited)
{
    // chooseOpen and chooseSave set the path the next file dialog returns.
    m_files.chooseOpen(demoImagePath());
    m_frame->onFileOpen();
    ASSERT_EQ(m_frame->documentName(), demoImagePath());
    showTv();
    // The edits below need at least two TV rows in the demo image.
    ASSERT_GE(int(rows().size()), 2);
    selectRow(0);
    // The first service keeps position 1 and is renamed, then its VID is typed.
    answerService("Edited", "1");
    m_view->onEditService();
    type(V::kIdcVid, "9999");
    selectRow(1);
    // The name is read before the delete, while the selection still holds the record.
    const QString doomed = QString::fromStdString(m_frame->selection().serv->prog_name());
    m_boxes.answer(QMessageBox::Yes);
    command(ui::kCmdDeleteService)->trigger();

    m_files.chooseSave(m_dir.filePath("services.txt"));
    m_frame->action(ui::kCmdFileExport)->trigger();
    const auto bytes = readBytes(m_dir.filePath("services.txt"));
    // The export is read as Latin-1 bytes and split on CRLF, dropping empty lines.
    const QStringList lines = QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))
                                  .split("\r\n", Qt::SkipEmptyParts);
    // One line per service left in the database.
    EXPECT_EQ(lines.size(), m_frame->database().servCount);
    // Exactly one line carries the edited name and, in its seventh field, the typed VID 9999.
    EXPECT_EQ(lines.filter(QRegularExpression("^V,\"Edited\",\\d+,\\d+,\\w+,-?\\d+,9999,")).size(), 1);
    EXPECT_TRUE(lines.filter("\"" + doomed + "\"").isEmpty());
}

} // namespace

// ---- find and filter, several rows, drag and drop

TEST_F(ServViewTest, FilterKeepsChannelNumbersAndEditsActOnTheShownRows)
{
    // The TV channels are 1 Sport 1, 2 news 24, 3 Kino, 4 NEWS extra, 5 Film; R news goes to
    // radio.
    addServices(m_frame->database(), {"Sport 1", "R news", "news 24", "Kino", "NEWS extra", "Film"});
    m_frame->database().servTable[3]->set_pmt(1234); // Kino
    showTv();
    selectRow(0);
    // The filter ignores case and keeps each row's channel number. Row 0 was selected, and hiding
    // it clears the selection.
    m_view->setFilter("news");
    EXPECT_EQ(shownServiceRows(list()), QStringList({"2. news 24", "4. NEWS extra"}));
    EXPECT_EQ(m_view->selectedRow(), -1) << "a hidden row leaves the selection";
    EXPECT_EQ(m_frame->selection().serv, nullptr);

    // Row 3 counts in full order: NEWS extra, channel 4, table entry 4.
    selectRow(3);
    EXPECT_EQ(m_frame->selection().serv->prog_name(), "NEWS extra");
    control<QCheckBox>(V::kIdcCas)->click();
    type(V::kIdcPcr, "77");
    // Edits reach only the selected service: news 24 at table entry 2 keeps PCR 0.
    EXPECT_TRUE(edit::serviceFlag(m_frame->database().servTable[4], edit::ServiceFlag::Cas));
    EXPECT_EQ(m_frame->database().servTable[4]->pcr(), 77);
    EXPECT_EQ(m_frame->database().servTable[2]->pcr(), 0);

    // The dialog shows and takes channel positions: 4 stays 4, to 1 moves it first.
    answerService("News X", "1");
    m_view->onEditService();
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"News X", "Sport 1", "R news", "news 24", "Kino", "Film"}));
    EXPECT_EQ(shownServiceRows(list()), QStringList({"1. News X", "3. news 24"}));
    // The renamed News X still matches the filter and stays selected at row 0; Sport 1, now
    // channel 2, is hidden.
    EXPECT_EQ(m_view->selectedRow(), 0);

    // Deleting a shown row selects the next shown one.
    m_boxes.answer(QMessageBox::Yes);
    // The question names the selected row; news 24 is the next shown row and takes the selection.
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(m_boxes.texts(), QStringList{"[News X]\n\nDelete this service ?"});
    EXPECT_EQ(shownServiceRows(list()), QStringList({"2. news 24"}));
    EXPECT_EQ(m_frame->selection().serv->prog_name(), "news 24");
    // The caption counts every TV row, hidden ones included: 5 before the delete, 4 after.
    EXPECT_EQ(caption(), "TV:[4]");

    // SID or a PID; a name piece that is a number matches too.
    m_view->setFilter("1234");
    // Only Kino has 1234, its PMT set above.
    EXPECT_EQ(shownServiceRows(list()), QStringList({"3. Kino"}));
    m_view->setFilter(" 1 ");
    // Surrounding spaces still match Sport 1 through its name piece 1, while news 24 stays hidden
    // for its 24.
    EXPECT_EQ(shownServiceRows(list()), QStringList({"1. Sport 1"}));

    auto* filter = m_view->findChild<QLineEdit*>("filterEdit");
    // Escape in the filter field empties it and shows every row again.
    QTest::keyClick(filter, Qt::Key_Escape);
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(shownServiceRows(list()), rows());
    dbtest::expectConsistent(m_frame->database());
}

TEST_F(ServViewTest, RadioFilterTakesNoVidForItsZero)
{
    addServices(m_frame->database(), {"T1", "R1", "R2"});
    // Service i gets SID 10+i, PMT 20+i, PCR 30+i and AID 40+i, except R2, whose AID is 0.
    for (int i = 0; i < 3; ++i) {
        ServRecord* serv = m_frame->database().servTable[i];
        serv->set_sid(int16_t(10 + i));
        serv->set_pmt(uint16_t(20 + i));
        serv->set_pcr(int16_t(30 + i));
        serv->set_aid(int16_t(i == 2 ? 0 : 40 + i));
    }
    showRadio();
    // "0" shows only R2, through its AID 0; R1 has VID 0 as a radio service, and that does not
    // count on the radio page.
    m_view->setFilter("0");
    EXPECT_EQ(shownServiceRows(list()), QStringList({"2. R2"}));
    // "11" is R1's SID.
    m_view->setFilter("11");
    EXPECT_EQ(shownServiceRows(list()), QStringList({"1. R1"}));
}

TEST_F(ServViewTest, CtrlFFocusesTheFilterAndEscapeInTheListClearsIt)
{
    addServices(m_frame->database(), {"T1", "T2"});
    showTv();
    m_frame->show();
    // Key focus moves only within an active window.
    QApplication::setActiveWindow(m_frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    auto* filter = m_view->findChild<QLineEdit*>("filterEdit");
    list()->setFocus();
    // Ctrl+F pressed in the list moves focus to the filter field.
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), filter);
    // Typing 2 filters at once, without Enter.
    QTest::keyClicks(filter, "2");
    EXPECT_EQ(shownServiceRows(list()), QStringList({"2. T2"}));
    // Escape pressed in the list, not in the filter field, also clears the filter.
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_EQ(shownServiceRows(list()), QStringList({"1. T1", "2. T2"}));
}

TEST_F(ServViewTest, DeleteOfSeveralRowsAsksOnceAndSparesHiddenRows)
{
    addServices(m_frame->database(), {"T1", "R1", "xT2", "T3", "xT4", "T5"});
    showTv();
    // "x" shows xT2 and xT4, channels 2 and 4; T3 between them is hidden.
    m_view->setFilter("x");
    // Every row shown, as Ctrl+A selects them: the hidden row between stays out.
    list()->setFocus();
    // Ctrl+A selects only the shown rows, 1 and 3 in full order.
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_view->selectedRows(), (std::vector<int>{1, 3}));
    m_boxes.answer(QMessageBox::No);
    m_view->onDeleteService();
    EXPECT_EQ(int(rows().size()), 5);
    m_boxes.answer(QMessageBox::Yes);
    command(ui::kCmdDeleteService)->trigger();
    // One question per attempt, naming the count instead of a service.
    EXPECT_EQ(m_boxes.texts(),
              QStringList({"[2 services]\n\nDelete these services ?", "[2 services]\n\nDelete these services ?"}));
    // Both x rows are gone; T3, hidden, and R1, radio, stay.
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"T1", "R1", "T3", "T5"}));
    EXPECT_EQ(rows(), QStringList({"1. T1", "2. T3", "3. T5"}));
    // The filter is still x, and no row matches it now.
    EXPECT_TRUE(shownServiceRows(list()).isEmpty());
    EXPECT_EQ(m_view->selectedRow(), -1);
    EXPECT_EQ(caption(), "TV:[3]");
    EXPECT_TRUE(m_frame->isModified());
    dbtest::expectConsistent(m_frame->database());
}

TEST_F(ServViewTest, DropMovesTheSelectedBlockToTheEndsAndTheMiddle)
{
    // selected holds rows in full order; gap is the place the block goes, 0 before row 0 and 5
    // after row 4; rows and after are the TV rows and the selected rows once moved.
    struct Case {
        std::vector<int> selected;
        int gap;
        QStringList rows;
        std::vector<int> after;
    };
    // Example: rows 0 and 4 (T1, T5) dropped at gap 3, before T4, gather there in their order: T2,
    // T3, T1, T5, T4, selected at 2 and 3.
    const Case cases[] = {
        {{1, 3}, 0, {"1. T2", "2. T4", "3. T1", "4. T3", "5. T5"}, {0, 1}},
        {{0, 2}, 5, {"1. T2", "2. T4", "3. T5", "4. T1", "5. T3"}, {3, 4}},
        {{0, 4}, 3, {"1. T2", "2. T3", "3. T1", "4. T5", "5. T4"}, {2, 3}},
        {{3}, 1, {"1. T1", "2. T4", "3. T2", "4. T3", "5. T5"}, {1}},
    };
    for (const Case& c : cases) {
        // Each case starts again from an empty database with the same seven services, TV rows T1
        // to T5.
        DB_ResetState(m_frame->database());
        addServices(m_frame->database(), {"T1", "R1", "T2", "T3", "R2", "T4", "T5"});
        showTv();
        // Cleared so each case proves the move itself marks the document.
        m_frame->setModified(false);
        selectServiceRows(list(), c.selected);
        m_view->moveSelectionTo(c.gap);
        EXPECT_EQ(rows(), c.rows) << "gap " << c.gap;
        EXPECT_EQ(m_view->selectedRows(), c.after);
        EXPECT_EQ(m_view->selectedRow(), c.after.front());
        // mid(3) drops the "N. " before a one-digit channel number, leaving the name.
        EXPECT_EQ(m_frame->selection().serv->prog_name(), c.rows[c.after.front()].mid(3).toStdString());
        EXPECT_TRUE(m_frame->isModified());
        dbtest::expectConsistent(m_frame->database());
    }
    // The radio services shift with the block as Edit's move shifts them.
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"T1", "R1", "T4", "T2", "T3", "R2", "T5"}));

    // A drop where the block stands already changes nothing.
    m_frame->setModified(false);
    // T4 is still selected at row 1 from the last case, and gap 2 lies right after it.
    m_view->moveSelectionTo(2);
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(ServViewTest, DropInAFilteredListMovesOnlyTheShownSelection)
{
    // No name starts with R, so all five are TV rows; "a" shows a1, a2 and a3 at channels 1, 3 and
    // 5.
    addServices(m_frame->database(), {"a1", "b1", "a2", "b2", "a3"});
    showTv();
    m_view->setFilter("a");
    // selectAll selects the shown rows only.
    list()->selectAll();
    // The gap before the hidden b2: a1 and a3 gather round a2 there.
    m_view->moveSelectionTo(3);
    // b1 comes first because a1 leaves its place before it; b2 stays after the block.
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"b1", "a1", "a2", "a3", "b2"}));
    EXPECT_EQ(shownServiceRows(list()), QStringList({"2. a1", "3. a2", "4. a3"}));
    // The block stands at rows 1 to 3 and stays selected.
    EXPECT_EQ(m_view->selectedRows(), (std::vector<int>{1, 2, 3}));
}

TEST_F(ServViewTest, DropOnTheListMovesTheDraggedRowsOnce)
{
    addServices(m_frame->database(), {"T1", "T2", "T3", "T4"});
    showTv();
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    selectRow(0);
    const QModelIndex dragged = list()->model()->index(0, 0);
    // mimeData returns a new object the caller owns, so it is held here and freed when the test
    // ends.
    std::unique_ptr<QMimeData> data(list()->model()->mimeData({dragged}));
    // The lower half of row 3: the gap after it.
    const QRect cell = list()->visualRect(list()->model()->index(2, 0));
    QDropEvent drop(QPointF(cell.center().x(), cell.bottom() - 1), Qt::MoveAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    // The application hands a drop only to the target of a running drag,
    // which the offscreen platform never starts: deliver it to the filter the
    // view keeps on the list's viewport, which sees it first.
    QObject* filter = m_view;
    // True means the view has consumed the drop.
    EXPECT_TRUE(filter->eventFilter(list()->viewport(), &drop)) << "the list must not handle it as well";
    // T1 goes to the gap after T3, giving T2, T3, T1, T4, and stays selected at row 2.
    EXPECT_EQ(rows(), QStringList({"1. T2", "2. T3", "3. T1", "4. T4"}));
    EXPECT_EQ(m_view->selectedRow(), 2);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::IgnoreAction) << "the list must not move or remove the rows again";
    EXPECT_EQ(tableNames(m_frame->database()), (Names{"T2", "T3", "T1", "T4"}));
}

TEST_F(ServViewTest, ADragShowsTheLineWhereTheDropPutsTheRows)
{
    addServices(m_frame->database(), {"T1", "T2", "T3", "T4"});
    showTv();
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    selectRow(0);
    std::unique_ptr<QMimeData> data(list()->model()->mimeData({list()->model()->index(0, 0)}));
    // The marker is a child of the list's viewport, found by its object name, and stays hidden
    // until a drag moves over the list.
    auto* marker = list()->viewport()->findChild<QWidget*>(QStringLiteral("dropMarker"));
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->isVisible());
    // cell gives a row's rectangle in the viewport; inside gives a point just within its top or
    // bottom edge.
    const auto cell = [this](int row) { return list()->visualRect(list()->model()->index(row, 0)); };
    const auto inside = [&](int row, bool lowerHalf) {
        return QPoint(cell(row).center().x(), lowerHalf ? cell(row).bottom() - 1 : cell(row).top() + 1);
    };
    struct Case {
        const char* name;
        QPoint at;
        int lineY; // the line's top
    };
    // The upper half of a row means the gap before it, the lower half the gap after it; the line
    // sits one pixel above the next row, or on the last row's bottom edge when there is none.
    const Case cases[] = {
        {"upper half of row 2: before it", inside(1, false), cell(1).top() - 1},
        {"lower half of row 3: before row 4", inside(2, true), cell(3).top() - 1},
        {"lower half of the last row: after it", inside(3, true), cell(3).bottom()},
    };
    QObject* filter = m_view;
    for (const Case& c : cases) {
        QDragMoveEvent move(c.at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Each drag move goes through the same filter as the drop and moves the marker.
        filter->eventFilter(list()->viewport(), &move);
        EXPECT_TRUE(marker->isVisible()) << c.name;
        EXPECT_EQ(marker->geometry().top(), c.lineY) << c.name;
    }
    // The drop lands where the line of the last move stood.
    QDropEvent drop(QPointF(inside(2, true)), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    filter->eventFilter(list()->viewport(), &drop);
    EXPECT_EQ(rows(), QStringList({"1. T2", "2. T3", "3. T1", "4. T4"}));
    // The drop hides the marker.
    EXPECT_FALSE(marker->isVisible());
}

// ---- the list's model and the one path every change takes

TEST_F(ServViewTest, TheListModelHoldsEachRowsServiceInChannelOrder)
{
    addServices(m_frame->database(), {"T1", "R1", "T2"});
    showTv();
    // The proxy's source model holds one row per TV service, and kServiceRole returns the row's
    // record pointer.
    const QAbstractItemModel& services = *qobject_cast<QAbstractProxyModel*>(list()->model())->sourceModel();
    ASSERT_EQ(services.rowCount(), 2);
    // Each row's record must be what edit::serviceAtRow gives for the TV kind and that row: row 1
    // is T2, table entry 2.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(services.index(row, 0).data(ui::ServiceListModel::kServiceRole).value<ServRecord*>(),
                  edit::serviceAtRow(m_frame->database(), edit::ServiceKind::Tv, row));
}

TEST_F(ServViewTest, TypedFilterFindsLatin1NamesInAnyCase)
{
    // "Why?" holds a literal '?', used at the end.
    addServices(m_frame->database(), {"WDR K\xd6LN", "Why?", "Kino"});
    showTv();
    m_frame->show();
    QApplication::setActiveWindow(m_frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    auto* filter = m_view->findChild<QLineEdit*>("filterEdit");
    ASSERT_EQ(QApplication::focusWidget(), filter);
    // Keys beyond ASCII as a keyboard layout sends them: a key code and its text.
    const auto typeLetter = [filter](Qt::Key key, const QString& text) {
        QTest::sendKeyEvent(QTest::Click, filter, key, text, Qt::NoModifier);
    };
    QTest::keyClicks(filter, QStringLiteral("k"));
    // The lower-case letter typed matches the upper-case one stored in the name.
    typeLetter(Qt::Key_Odiaeresis, QStringLiteral("\u00f6"));
    QTest::keyClicks(filter, QStringLiteral("ln"));
    EXPECT_EQ(shownServiceRows(list()), QStringList({QStringLiteral("1. WDR K\u00d6LN")}));
    // The count label reads the shown rows of all rows on the page.
    EXPECT_EQ(m_view->findChild<QLabel*>("filterCount")->text(), "1 of 3");
    // A letter outside Latin-1 is in no name, not even as the '?' it would be stored as.
    filter->clear();
    // The euro sign has no Latin-1 code, so it finds no name, and "Why?" with its '?' is not shown
    // either.
    typeLetter(Qt::Key_unknown, QStringLiteral("\u20ac"));
    EXPECT_TRUE(shownServiceRows(list()).isEmpty());
    EXPECT_EQ(m_view->findChild<QLabel*>("filterCount")->text(), "0 of 3");
}

TEST_F(ServViewTest, TypingANumberTheFilterAsksForKeepsTheFieldOnItsService)
{
    addServices(m_frame->database(), {"Kino", "Film"});
    ServRecord* kino = m_frame->database().servTable[0];
    // Kino's SID equals the filter below, so only Kino is shown.
    kino->set_sid(1234);
    showTv();
    m_frame->show();
    QApplication::setActiveWindow(m_frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    m_view->setFilter("1234");
    selectRow(0);
    QLineEdit* sid = number(V::kIdcSid);
    sid->setFocus();
    // The cursor stands between 12 and 34, where the 9 goes.
    sid->setCursorPosition(2);
    QTest::keyClicks(sid, "9");
    // 12934 is no longer what the filter asks for: the row goes, the typing stays.
    EXPECT_EQ(kino->sid(), 12934);
    EXPECT_TRUE(shownServiceRows(list()).isEmpty());
    // The hidden row loses its list selection, but the frame keeps Kino, and the field keeps its
    // focus, text and cursor.
    EXPECT_EQ(m_view->selectedRow(), -1);
    EXPECT_EQ(m_frame->selection().serv, kino);
    EXPECT_EQ(QApplication::focusWidget(), sid);
    EXPECT_EQ(sid->text(), "12934");
    EXPECT_EQ(sid->cursorPosition(), 3);
    EXPECT_EQ(line(V::kIdcSatLine), "Satellite:  Hot Bird");
    // Back to 1234: the filter matches again, and the row comes back selected with the cursor
    // where it was.
    QTest::keyClick(sid, Qt::Key_Backspace);
    EXPECT_EQ(kino->sid(), 1234);
    EXPECT_EQ(shownServiceRows(list()), QStringList({"1. Kino"}));
    EXPECT_EQ(m_view->selectedRow(), 0) << "shown again, and selected";
    EXPECT_EQ(sid->cursorPosition(), 2);
}

TEST_F(ServViewTest, MoveUpAndDownCarryTheSelectedBlockAndStopAtTheEnds)
{
    addServices(m_frame->database(), {"T1", "T2", "T3", "T4"});
    showTv();
    // T2 and T4 are selected; T4 is the last row.
    selectServiceRows(list(), {1, 3});
    QAction* up = m_frame->action(ui::kCmdMoveServiceUp);
    QAction* down = m_frame->action(ui::kCmdMoveServiceDown);
    EXPECT_FALSE(down->isEnabled()) << "the block reaches the end";
    ASSERT_TRUE(up->isEnabled());
    // Up gathers the block and moves it one step: the first selected row goes from 1 to 0 and T4
    // follows right after it.
    up->trigger();
    EXPECT_EQ(rows(), QStringList({"1. T2", "2. T4", "3. T1", "4. T3"}));
    EXPECT_EQ(m_view->selectedRows(), (std::vector<int>{0, 1}));
    // The block is at the top now, so Up grays.
    EXPECT_FALSE(up->isEnabled());
    ASSERT_TRUE(down->isEnabled());
    // Down moves the gathered block one step: T2 and T4 go from rows 0 and 1 to rows 1 and 2.
    down->trigger();
    EXPECT_EQ(rows(), QStringList({"1. T1", "2. T2", "3. T4", "4. T3"}));
    EXPECT_EQ(m_view->selectedRows(), (std::vector<int>{1, 2}));
}
