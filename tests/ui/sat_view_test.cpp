// The satellite and transponder view in the main frame on the offscreen
// platform: what it shows, what each edit stores, the modified flag, and the
// refusals, with message boxes and dialogs answered by the test.
#include "frame_fixture.h"
#include "gui_fixture.h"

#include "db_fixture.h"

#include "ui/command_ids.h"
#include "ui/editor_views.h"
#include "ui/field_exchange.h"
#include "ui/flat_menu_style.h"
#include "ui/main_frame.h"
#include "ui/name_dlg.h"
#include "ui/tp_dlg.h"
#include "ui/zel_sat_view.h"

#include "case_name.h"
#include "edit/selection.h"
#include "platform/trace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

using namespace gui_test;
using dbtest::addSat;
using dbtest::addServ;
using dbtest::addTp;

using V = CZelSatView;

// Public helpers: the case tables below script the view through them.
class SatViewTest : public EditorViewTest {
public:
    // Builds the view afresh from the database, as the View command does.
    CZelSatView* showView()
    {
        // switchView replaces whatever view was current, so each call reads the database as it
        // stands at that moment rather than reusing the widgets of an earlier view.
        m_frame->switchView(ui::kViewSatellite);
        // qobject_cast returns null when the current view is not a CZelSatView, which is why tests
        // check m_view before using it.
        m_view = qobject_cast<CZelSatView*>(m_frame->currentView());
        return m_view;
    }
    // Shows the window and waits until it has the focus, for focus tests.
    void activate()
    {
        // The window is shown first because a hidden window cannot become the active one.
        m_frame->show();
        QApplication::setActiveWindow(m_frame.get());
        // An ASSERT inside a void helper only leaves the helper, so a window that never becomes
        // active is reported here while the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }

    // Finds a control of the view by its dialog id. A miss is reported as a non-fatal failure
    // naming the id, and null is still returned to the caller.
    template <typename T>
    T* control(int id) const
    {
        T* found = findControl<T>(m_view, id);
        EXPECT_NE(found, nullptr) << "control " << id;
        return found;
    }
    QComboBox* combo(int id) const { return control<QComboBox>(id); }
    QLineEdit* degree() const { return control<QLineEdit>(V::kIdcDegree); }
    QTreeView* list(int id) const { return control<QTreeView>(id); }
    QString caption(int id) const { return control<QGroupBox>(id)->title(); }

    // Turns the list's model into one string per top-level row, with the columns joined by commas,
    // e.g. "11034,27500,Vertical".
    QStringList rows(int id) const
    {
        QStringList texts;
        const QAbstractItemModel* model = list(id)->model();
        for (int i = 0; i < model->rowCount(); ++i) {
            QStringList columns;
            for (int c = 0; c < model->columnCount(); ++c)
                columns << model->index(i, c).data().toString();
            texts << columns.join(',');
        }
        return texts;
    }

    // The user picks an entry of a drop-down list.
    void choose(int id, int index)
    {
        QComboBox* box = combo(id);
        // setCurrentIndex alone emits currentIndexChanged but not activated, which Qt sends only
        // for a user's pick, so the signal is emitted by hand to make the view react as it would
        // to the user.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // On a view that allows selection, setting the current index also selects that row, which is
    // what makes the view take it as the chosen TP.
    void selectTpRow(int row) { list(V::kIdcTpList)->setCurrentIndex(list(V::kIdcTpList)->model()->index(row, 0)); }
    // Leaving the position field commits it.
    void leaveDegree()
    {
        // The focus-out event is sent straight to the field without moving the focus, so it works
        // even when the window has never been made active.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(degree(), &out);
    }
    // The field counts as marked only when its palette's text colour is exactly pure red.
    bool redPosition() const { return degree()->palette().color(QPalette::Text) == QColor(255, 0, 0); }

    // The handler has to be installed before the call that opens the modal dialog. It finds the
    // field by its object name "nameEdit", fills it in and accepts.
    static void answerName(const QString& name)
    {
        whenModalOpens([name](QDialog* dialog) {
            dialog->findChild<QLineEdit*>("nameEdit")->setText(name);
            dialog->accept();
        });
    }
    // In the tests below, polarity index 0 shows as Vertical and index 1 as Horizontal.
    static void answerTp(const QString& frequency, const QString& symbolRate, int polarity)
    {
        whenModalOpens([=](QDialog* dialog) {
            dialog->findChild<QLineEdit*>("frequencyEdit")->setText(frequency);
            dialog->findChild<QLineEdit*>("symbolRateEdit")->setText(symbolRate);
            dialog->findChild<QComboBox*>("polarityCombo")->setCurrentIndex(polarity);
            dialog->accept();
        });
    }

    // Set by showView, or by the file tests after opening a file. It is null until then.
    CZelSatView* m_view = nullptr;
};

// A satellite with two TPs: the first carries three TV and two radio services.
SatRecord* addHotBird(DbState& db)
{
    // Services added with a trailing 0 end up in the radio list and the others in the TV list, as
    // the service-list test shows. They are added interleaved as T1, R1, T2, R2, T3.
    SatRecord* sat = addSat(db, "Hot Bird", 1);
    // With false as the last argument the position shows as East. Astra below is encoded with true
    // and shows as West.
    sat->set_position(db::encodeOrbital(13, 0, false));
    TpRecord* tp = addTp(db, sat, 11034, TpRecord::kVertical, 27500);
    addServ(db, tp, "T1");
    addServ(db, tp, "R1", 0);
    addServ(db, tp, "T2");
    addServ(db, tp, "R2", 0);
    addServ(db, tp, "T3");
    addTp(db, sat, 11200, TpRecord::kHorizontal, 27500);
    return sat;
}

TEST_F(SatViewTest, ShowsTheFirstSatelliteWithItsFieldsAndTps)
{
    SatRecord* sat = addHotBird(m_frame->database());
    sat->set_lnb_low(9750);
    sat->set_lnb_high(10600);
    addSat(m_frame->database(), "Astra", 2)->set_position(db::encodeOrbital(30, 0, true));
    showView();
    ASSERT_NE(m_view, nullptr);

    // The satellite group's caption carries the number of satellites in the database in brackets.
    EXPECT_EQ(m_view->objectName(), "view131");
    EXPECT_EQ(caption(V::kIdcSatGroup), "Satellite Info - [2]");
    EXPECT_EQ(combo(V::kIdcSatCombo)->currentText(), "Hot Bird");
    EXPECT_EQ(degree()->text(), "13");
    EXPECT_TRUE(control<QRadioButton>(V::kIdcEast)->isChecked());
    EXPECT_EQ(combo(V::kIdcLnbLow)->currentText(), "9750");
    EXPECT_EQ(combo(V::kIdcLnbHigh)->currentText(), "10600");
    EXPECT_EQ(rows(V::kIdcTpList), QStringList({"11034,27500,Vertical", "11200,27500,Horizontal"}));
    EXPECT_EQ(caption(V::kIdcTpGroup), "TP List - [2]");
    // Showing the view selects its first satellite but no TP until a row is picked.
    EXPECT_EQ(m_frame->selection().sat, sat);
    EXPECT_EQ(m_frame->selection().tp, nullptr);
    // isVisibleTo(m_view) judges visibility relative to the view, so it holds even though the
    // frame itself is never shown here.
    EXPECT_FALSE(control<QComboBox>(V::kIdcV12)->isVisibleTo(m_view));

    // Picking the second satellite refills every field from that record. Astra has no TPs, and
    // merely browsing leaves the modified flag clear.
    choose(V::kIdcSatCombo, 1);
    EXPECT_EQ(degree()->text(), "30");
    EXPECT_TRUE(control<QRadioButton>(V::kIdcWest)->isChecked());
    EXPECT_TRUE(rows(V::kIdcTpList).isEmpty());
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(SatViewTest, SelectedTpFillsTheServiceListsLastFirst)
{
    SatRecord* sat = addHotBird(m_frame->database());
    showView();
    selectTpRow(0);
    EXPECT_EQ(m_view->selectedTpRow(), 0);
    EXPECT_EQ(m_frame->selection().tp, sat->firstTp);
    // The services come out in the reverse of the order addHotBird added them.
    EXPECT_EQ(rows(V::kIdcTvList), QStringList({"T3", "T2", "T1"}));
    EXPECT_EQ(rows(V::kIdcRadioList), QStringList({"R2", "R1"}));
    EXPECT_EQ(caption(V::kIdcServGroup), "Serives List - [TV:3] - [Radio:2]");

    // The second TP has no services, so both lists empty and both counts drop to zero.
    selectTpRow(1);
    EXPECT_TRUE(rows(V::kIdcTvList).isEmpty());
    EXPECT_EQ(caption(V::kIdcServGroup), "Serives List - [TV:0] - [Radio:0]");
    // With no selected row the view reports -1 and the frame's selection drops the TP.
    list(V::kIdcTpList)->clearSelection();
    EXPECT_EQ(m_view->selectedTpRow(), -1);
    EXPECT_EQ(m_frame->selection().tp, nullptr);
}

// One position edit: the text typed, whether West is chosen first, and the expected text and
// stored code.
struct PositionCase {
    const char* name;
    const char* typed;
    bool west;
    const char* shown; // the field's text afterwards
    // Going by the table, the code is degrees times 16 plus the number after the point, plus
    // 0x1000 for West. For example, 19.2 gives 19*16+2 = 0x0132, and West 30 gives 0x1000 + 30*16
    // = 0x11E0.
    uint16_t stored; // the code after leaving the field
};

class PositionTexts : public SatViewTest, public ::testing::WithParamInterface<PositionCase> {};

// The satellite starts at 5 East.
const PositionCase kPositionCases[] = {
    {"Tenths", "19.2", false, "19.2", 0x0132},
    {"WholeWest", "30", true, "30", 0x11E0},
    {"DegreesAbove180", "181", false, "5", 0x0050},
    {"Letter", "1a", false, "5", 0x0050},
    {"PointFirst", ".5", false, "5", 0x0050},
    {"TwoPoints", "1.2.3", false, "5", 0x0050},
    {"TenAfterThePoint", "18.10", false, "18.10", 0x012A},
    {"ElevenAfterThePoint", "18.11", false, "5", 0x0050},
    {"TrailingPoint", "12.", false, "12.", 0x00C0},
    {"LeadingZeroTenths", "12.05", false, "12.05", 0x00C5},
    {"Degrees180", "180", false, "180", 0x0B40},
};

TEST_P(PositionTexts, AreCheckedAsTypedAndStoredWhenLeft)
{
    const PositionCase& c = GetParam();
    SatRecord* sat = addSat(m_frame->database(), "Sat", 1);
    // 0x0050 is 5 East, so a refused text falls back to "5" and the code stays 0x0050.
    sat->set_position(0x0050);
    showView();
    // West is chosen before typing so that the code stored on leaving carries the West bit.
    if (c.west)
        control<QRadioButton>(V::kIdcWest)->setChecked(true);
    // setText hands the whole text over at once. A refused text is put back to the previous one
    // straight away, as the shown column expects before the field is left. The table also shows
    // that the digits after the point are read as a whole number from 0 to 10: "12.05" adds 5,
    // "18.10" adds 10, and "18.11" is refused.
    degree()->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(degree()->text(), c.shown);
    leaveDegree();
    // Worked examples from the table: "12." stores 12*16 = 0x00C0, and "180" stores 180*16 =
    // 0x0B40, while 181 is refused.
    EXPECT_EQ(sat->position(), c.stored);
    EXPECT_EQ(degree()->text(), c.shown) << "as typed once stored";
    // No case raises a message box, including the ones that are refused; refusal while typing is
    // silent.
    EXPECT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(, PositionTexts, ::testing::ValuesIn(kPositionCases), testsupport::CaseName());

TEST_F(SatViewTest, PositionTypedKeyByKeyAndStoredWithTrace)
{
    SatRecord* sat = addSat(m_frame->database(), "Sat", 1);
    showView();
    std::string trace;
    // The sink captures the local string by reference, so it must be removed before the test
    // returns.
    platform::setTraceSink([&trace](std::string_view text) { trace += text; });
    degree()->clear();
    // keyClicks types one key at a time, so the trailing 'x' is refused on its own and "19.2"
    // remains.
    QTest::keyClicks(degree(), "19.2x");
    EXPECT_EQ(degree()->text(), "19.2");
    leaveDegree();
    platform::setTraceSink({});
    EXPECT_EQ(sat->position(), 0x0132);
    // Committing the position writes one trace line: "satdegree", the code as eight hex digits,
    // and CRLF.
    EXPECT_EQ(trace, "satdegree 00000132\r\n");
    EXPECT_TRUE(m_frame->isModified());
}

TEST_F(SatViewTest, EmptyPositionSetsEastThenIsRefusedWhenLeft)
{
    SatRecord* sat = addSat(m_frame->database(), "Sat", 1);
    sat->set_position(db::encodeOrbital(30, 0, true));
    showView();
    // Clearing the field switches the radio to East at once, but nothing is stored until the field
    // is left.
    degree()->clear();
    EXPECT_TRUE(control<QRadioButton>(V::kIdcEast)->isChecked());
    leaveDegree();
    // On leaving, the empty field is refused with a message box and the West 30 code is kept.
    EXPECT_EQ(m_boxes.texts(), QStringList("Degree can not be empty !"));
    EXPECT_EQ(sat->position(), db::encodeOrbital(30, 0, true));
}

TEST_F(SatViewTest, DuplicatePositionTurnsRedThenIsRefusedAndKeepsTheOldPosition)
{
    // Astra sits at 19.2 East (0x0132) and Hot Bird at 13 East (0x00D0), so typing 19.2 East on
    // Hot Bird collides with Astra.
    addSat(m_frame->database(), "Astra", 1)->set_position(0x0132);
    SatRecord* other = addSat(m_frame->database(), "Hot Bird", 2);
    other->set_position(0x00D0);
    showView();
    choose(V::kIdcSatCombo, 1);
    m_frame->setModified(false);

    degree()->setText("19.2");
    // The clash is marked while typing, before the field is left.
    EXPECT_TRUE(m_view->positionMarked());
    EXPECT_TRUE(redPosition());
    leaveDegree();
    EXPECT_EQ(m_boxes.texts(), QStringList("[Eest 19.2] has been exist !"));
    EXPECT_EQ(m_boxes.shown().front().icon, QMessageBox::Warning);
    // The refused position is not stored, yet the field keeps its red mark and the typed text.
    EXPECT_EQ(other->position(), 0x00D0);
    EXPECT_TRUE(redPosition());

    // The same degrees in the West are free.
    control<QRadioButton>(V::kIdcWest)->click();
    EXPECT_EQ(other->position(), 0x1132);
    EXPECT_FALSE(redPosition());
    EXPECT_EQ(m_boxes.shown().size(), 1u);
}

TEST_F(SatViewTest, WholeDegreeDuplicateNamesTheWestAndZeroIsShared)
{
    addSat(m_frame->database(), "A", 1)->set_position(db::encodeOrbital(30, 0, true));
    // B gets no position, so it stays at code 0, which is 0 East.
    addSat(m_frame->database(), "B", 2);
    SatRecord* c = addSat(m_frame->database(), "C", 3);
    c->set_position(0x0050);
    showView();
    choose(V::kIdcSatCombo, 2);
    control<QRadioButton>(V::kIdcWest)->setChecked(true);
    // A holds West 30, so West 30 on C is refused. This box spells out West.
    degree()->setText("30");
    leaveDegree();
    EXPECT_EQ(m_boxes.texts(), QStringList("[West 30] has been exist !"));

    // 0 East is where B sits, and never a duplicate.
    control<QRadioButton>(V::kIdcEast)->setChecked(true);
    degree()->setText("0");
    // Although B holds 0 East, that position is not marked as a clash and is stored for C on
    // leaving, with no second box.
    EXPECT_FALSE(m_view->positionMarked());
    leaveDegree();
    EXPECT_EQ(c->position(), 0);
    EXPECT_EQ(m_boxes.shown().size(), 1u);
}

TEST_F(SatViewTest, MessageBoxFocusChangeDoesNotCommitAgain)
{
    addSat(m_frame->database(), "A", 1)->set_position(0x0132);
    addSat(m_frame->database(), "B", 2);
    showView();
    choose(V::kIdcSatCombo, 1);
    // Real focus is needed here, because the check is about where the focus goes while the box is
    // up.
    activate();
    degree()->setFocus();
    ASSERT_TRUE(degree()->hasFocus());
    degree()->setText("19.2");
    // A real box takes the focus from the field while it is up.
    QStringList shown;
    // This answerer stands in for a box that takes the focus away, by moving it to the TP list
    // before answering Ok. The view must not treat that focus change as another commit of the
    // field.
    platform::qt::MessageBoxes::setAnswerer([this, &shown](const platform::qt::MessageBoxes::Request& request) {
        shown << request.text;
        list(V::kIdcTpList)->setFocus(Qt::ActiveWindowFocusReason);
        return QMessageBox::Ok;
    });
    leaveDegree();
    platform::qt::MessageBoxes::setAnswerer({});
    EXPECT_EQ(shown, QStringList("[Eest 19.2] has been exist !"));
    // After the refusal the focus is back in the position field.
    EXPECT_TRUE(degree()->hasFocus());

    // Taking the view down with the focus in the field commits nothing.
    m_frame->switchView(ui::kViewBlank);
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(SatViewTest, TwoSatellitesOfOneNameAreEditedAsSelected)
{
    SatRecord* first = addSat(m_frame->database(), "Astra", 1);
    // 0x0192 is 25.2 and 0x0235 is 35.5 by the same encoding, so the two can be told apart in the
    // field.
    first->set_position(0x0192);
    SatRecord* second = addSat(m_frame->database(), "Astra", 2);
    second->set_position(0x0235);
    addTp(m_frame->database(), second, 12000);
    showView();
    // The satellite is identified by its combo index rather than its name, so picking index 1
    // selects the second Astra and its single TP.
    choose(V::kIdcSatCombo, 1);
    EXPECT_EQ(m_frame->selection().sat, second);
    EXPECT_EQ(degree()->text(), "35.5");
    EXPECT_EQ(rows(V::kIdcTpList).size(), 1);

    answerName("Astra 2");
    // Only the selected record is renamed, and the combo entry at the same index is rewritten
    // without moving the current index.
    m_view->onRenameSatellite();
    EXPECT_EQ(second->name(), "Astra 2");
    EXPECT_EQ(first->name(), "Astra");
    EXPECT_EQ(combo(V::kIdcSatCombo)->itemText(1), "Astra 2");
    EXPECT_EQ(combo(V::kIdcSatCombo)->currentIndex(), 1);
    EXPECT_TRUE(m_frame->isModified());
}

TEST_F(SatViewTest, RenameShowsTheNameAndRefusesAnEmptyOne)
{
    SatRecord* sat = addSat(m_frame->database(), "Astra", 1);
    showView();
    QString shown;
    // The handler records the dialog's title and the prefilled name, then clears the name and
    // accepts, to test the empty-name refusal.
    whenModalOpens([&shown](QDialog* dialog) {
        shown = dialog->windowTitle() + '|' + dialog->findChild<QLineEdit*>("nameEdit")->text();
        dialog->findChild<QLineEdit*>("nameEdit")->clear();
        dialog->accept();
    });
    m_view->onRenameSatellite();
    EXPECT_EQ(shown, "Rename Satellite|Astra");
    EXPECT_EQ(m_boxes.texts(), QStringList("Satellite name can not be empty !"));
    EXPECT_EQ(sat->name(), "Astra");
    // A refused rename stores nothing and leaves the modified flag clear.
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(SatViewTest, AddToAnEmptyDatabaseShowsItWithTheFocusInThePosition)
{
    showView();
    EXPECT_EQ(caption(V::kIdcSatGroup), "Satellite Info - [0]");

    // An empty name is refused with a box and no satellite is created.
    answerName("");
    m_view->onAddSatellite();
    EXPECT_EQ(m_boxes.texts(), QStringList("Satellite name can not be empty !"));
    EXPECT_EQ(m_frame->database().satCount, 0);

    answerName("Hot Bird");
    m_view->onAddSatellite();
    ASSERT_NE(m_frame->database().satList, nullptr);
    const SatRecord* sat = m_frame->database().satList;
    EXPECT_EQ(sat->next, nullptr);
    EXPECT_EQ(sat->name(), "Hot Bird");
    EXPECT_EQ(sat->sat_id(), 1);
    // A new satellite's low LNB starts at 5150, and its position is 0, shown as "0" East.
    EXPECT_EQ(sat->lnb_low(), 5150);
    EXPECT_EQ(m_frame->selection().sat, sat);
    EXPECT_EQ(caption(V::kIdcSatGroup), "Satellite Info - [1]");
    EXPECT_EQ(combo(V::kIdcSatCombo)->currentText(), "Hot Bird");
    EXPECT_EQ(combo(V::kIdcLnbLow)->currentText(), "5150");
    EXPECT_EQ(degree()->text(), "0");
    // The position text is selected, so the next keys typed replace it.
    EXPECT_EQ(degree()->selectedText(), "0");
    // The field has the window's focus, which it gets back from the dialog.
    EXPECT_EQ(m_frame->focusWidget(), degree());
    EXPECT_TRUE(m_frame->isModified());
}

TEST_F(SatViewTest, DeletingTheLastSatelliteLeavesAnEmptyPage)
{
    addHotBird(m_frame->database());
    showView();
    selectTpRow(0);

    // Answering No to the confirmation deletes nothing and leaves the flag clear.
    m_boxes.answer(QMessageBox::No);
    m_view->onDeleteSatellite();
    EXPECT_EQ(m_frame->database().satCount, 1);
    EXPECT_FALSE(m_frame->isModified());

    m_boxes.answer(QMessageBox::Yes);
    m_view->onDeleteSatellite();
    ASSERT_EQ(m_boxes.shown().size(), 2u);
    // The second box is the Yes one; it quotes the name and makes No the default button.
    EXPECT_EQ(m_boxes.shown()[1].text, "[Hot Bird]\n\nDelete this Satellite ?");
    EXPECT_EQ(m_boxes.shown()[1].defaultButton, QMessageBox::No);
    EXPECT_EQ(m_frame->database().satCount, 0);
    // The satellite goes with its TPs and their services.
    EXPECT_EQ(m_frame->database().tpCount, 0);
    EXPECT_EQ(m_frame->database().servCount, 0);
    EXPECT_EQ(combo(V::kIdcSatCombo)->count(), 0);
    EXPECT_EQ(caption(V::kIdcSatGroup), "Satellite Info - [0]");
    EXPECT_TRUE(rows(V::kIdcTpList).isEmpty());
    EXPECT_TRUE(rows(V::kIdcTvList).isEmpty());
    EXPECT_EQ(m_frame->selection().sat, nullptr);
    EXPECT_EQ(m_frame->selection().tp, nullptr);
    // With no satellite left, the fields are emptied: the position text is empty and the DiSEqC
    // combo has no entry.
    EXPECT_TRUE(degree()->text().isEmpty());
    EXPECT_EQ(combo(V::kIdcDiseqc)->currentIndex(), -1);
    EXPECT_TRUE(m_frame->isModified());

    // Nothing left to work on: the commands do nothing.
    m_view->onDeleteSatellite();
    m_view->onAddTp();
    leaveDegree();
    EXPECT_EQ(m_boxes.shown().size(), 2u);
}

TEST_F(SatViewTest, DeletingAMiddleSatelliteShowsTheNextOne)
{
    addSat(m_frame->database(), "A", 1);
    addSat(m_frame->database(), "B", 2);
    addSat(m_frame->database(), "C", 3);
    showView();
    // Index 2 is C. After it is deleted the combo and the frame's selection move to B, and the
    // database is checked with dbtest::expectConsistent.
    choose(V::kIdcSatCombo, 2);
    m_boxes.answer(QMessageBox::Yes);
    m_view->onDeleteSatellite();
    EXPECT_EQ(combo(V::kIdcSatCombo)->currentText(), "B");
    EXPECT_EQ(m_frame->selection().sat->name(), "B");
    dbtest::expectConsistent(m_frame->database());
}

// One edit applied to the addHotBird database, and whether it should set the modified flag.
struct EditKindCase {
    const char* name;
    std::function<void(SatViewTest&)> edit;
    bool modifies;
};

class EditKinds : public SatViewTest, public ::testing::WithParamInterface<EditKindCase> {};

const EditKindCase kEditKinds[] = {
    {"AddTransponder",
     [](SatViewTest& t) {
         // The new TP's values differ from both existing TPs, so it is not refused as a duplicate.
         t.answerTp("12345", "22000", 0);
         t.m_view->onAddTp();
     },
     true},
    {"EditTransponder",
     [](SatViewTest& t) {
         t.selectTpRow(0);
         // The frequency is one higher than the first TP's 11034, so the record changes.
         t.answerTp("11035", "27500", 0);
         t.m_view->onEditTp();
     },
     true},
    {"EditTransponderUnchanged",
     [](SatViewTest& t) {
         t.selectTpRow(0);
         // These are exactly the first TP's values, so accepting the dialog changes nothing and
         // the flag stays clear.
         t.answerTp("11034", "27500", 0);
         t.m_view->onEditTp();
     },
     false},
    {"DeleteTransponder",
     [](SatViewTest& t) {
         t.selectTpRow(0);
         // Yes answers the TP deletion confirmation, the one box this case raises.
         t.m_boxes.answer(QMessageBox::Yes);
         t.m_view->onDeleteTp();
     },
     true},
    {"LnbTypeSingle", [](SatViewTest& t) { t.choose(V::kIdcLnbType, 1); }, true},
    {"Tone", [](SatViewTest& t) { t.choose(V::kIdcTone, 2); }, true},
    {"LnbPower", [](SatViewTest& t) { t.choose(V::kIdcLnbPower, 1); }, true},
    {"Diseqc", [](SatViewTest& t) { t.choose(V::kIdcDiseqc, 3); }, true},
    {"ListedLnb", [](SatViewTest& t) { t.choose(V::kIdcLnbLow, 2); }, true},
    {"Position",
     [](SatViewTest& t) {
         // The satellite's position is 0, so "42" differs and is stored on leaving.
         t.degree()->setText("42");
         t.leaveDegree();
     },
     true},
    {"RenameSatellite",
     [](SatViewTest& t) {
         t.answerName("Eutelsat");
         t.m_view->onRenameSatellite();
     },
     true},
    {"AddSatellite",
     [](SatViewTest& t) {
         // Adding a satellite has to set the flag even though it only appends a new record.
         t.answerName("Eutelsat");
         t.m_view->onAddSatellite();
     },
     true},
    {"LeavingThePositionUnchanged", [](SatViewTest& t) { t.leaveDegree(); }, false},
    {"SelectingRows",
     [](SatViewTest& t) {
         // Moving between rows changes only the selection, never the database.
         t.selectTpRow(1);
         t.selectTpRow(0);
     },
     false},
};

TEST_P(EditKinds, SetTheModifiedFlagWhenTheyChangeTheDatabase)
{
    addHotBird(m_frame->database());
    showView();
    ASSERT_FALSE(m_frame->isModified());
    GetParam().edit(*this);
    EXPECT_EQ(m_frame->isModified(), GetParam().modifies);
    // At most one box is allowed per case, for the deletion confirmation.
    EXPECT_TRUE(m_boxes.shown().size() <= 1u) << m_boxes.texts().join('|').toStdString();
    dbtest::expectConsistent(m_frame->database());
}

INSTANTIATE_TEST_SUITE_P(, EditKinds, ::testing::ValuesIn(kEditKinds), testsupport::CaseName());

TEST_F(SatViewTest, ShowingAStoredLnbTypeAboveSingleRewritesItSilently)
{
    SatRecord* sat = addSat(m_frame->database(), "Sat", 1);
    sat->set_lnb_type(2);
    showView();
    // Showing the satellite rewrites the stored type to universal, yet the modified flag stays
    // clear.
    EXPECT_EQ(sat->lnb_type(), SatRecord::kLnbUniversal);
    EXPECT_EQ(combo(V::kIdcLnbType)->currentText(), "UNIVERSAL");
    EXPECT_FALSE(m_frame->isModified());
}

struct SwitchCase {
    const char* name;
    int control;
    int index;
    // The expected word after the edit, starting from 0xFFFFFF00.
    uint32_t word; // from 0xFFFFFF00
};

class SwitchBits : public SatViewTest, public ::testing::WithParamInterface<SwitchCase> {};

const SwitchCase kSwitchCases[] = {
    {"Tone22kHz", V::kIdcTone, 1, 0xFFFFFF01}, {"ToneOff", V::kIdcTone, 2, 0xFFFFFF02},
    {"V12On", V::kIdcV12, 1, 0xFFFFFF04},      {"LnbPowerOn", V::kIdcLnbPower, 1, 0xFFFFFF08},
    {"Diseqc3", V::kIdcDiseqc, 3, 0xFFFFFF60}, {"Diseqc4", V::kIdcDiseqc, 4, 0xFFFFFF80},
};

TEST_P(SwitchBits, ListEntriesSetTheirBitsOnly)
{
    SatRecord* sat = addSat(m_frame->database(), "Sat", 1);
    // The upper 24 bits are set and the low byte is clear, so each expected word proves that an
    // entry writes its own field only. By the table, tone is bits 0-1, V12 is bit 2, LNB power
    // starts at bit 3 (index 1 gives 0x08), and DiSEqC starts at bit 5 (index 3 gives 3<<5 = 0x60,
    // index 4 gives 0x80).
    sat->set_switch_word(0xFFFFFF00);
    showView();
    choose(GetParam().control, GetParam().index);
    EXPECT_EQ(sat->switch_word(), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(, SwitchBits, ::testing::ValuesIn(kSwitchCases), testsupport::CaseName());

TEST_F(SatViewTest, StoredSwitchBitsShowAsTheirEntries)
{
    // tone 3 and power 3 show as their first entries, DiSEqC 5 as no entry.
    SatRecord* sat = addSat(m_frame->database(), "Sat", 1);
    // Tone 3 sits in bits 0-1, V12 in bit 2, power 3 in bits 3-4, and DiSEqC 5 in bits 5-7.
    sat->set_switch_word(0x3 | 0x4 | (0x3u << 3) | (5u << 5));
    // Tone 2, power 1 and DiSEqC 2 map to the entries OFF, ON and DISEQC2.
    addSat(m_frame->database(), "Other", 2)->set_switch_word(0x2 | (0x1u << 3) | (2u << 5));
    showView();
    EXPECT_EQ(combo(V::kIdcTone)->currentIndex(), 0);
    EXPECT_EQ(combo(V::kIdcV12)->currentIndex(), 1);
    EXPECT_EQ(combo(V::kIdcLnbPower)->currentIndex(), 0);
    EXPECT_EQ(combo(V::kIdcDiseqc)->currentIndex(), -1);
    choose(V::kIdcSatCombo, 1);
    EXPECT_EQ(combo(V::kIdcTone)->currentText(), "OFF");
    EXPECT_EQ(combo(V::kIdcLnbPower)->currentText(), "ON");
    EXPECT_EQ(combo(V::kIdcDiseqc)->currentText(), "DISEQC2");
}

struct LnbCase {
    const char* name;
    const char* typed;
    const char* shown;
    // The stored field is a signed 16-bit value, so 32767 is the largest text taken.
    int16_t stored; // from 9750
};

class LnbTexts : public SatViewTest, public ::testing::WithParamInterface<LnbCase> {};

const LnbCase kLnbCases[] = {
    {"FiveDigits", "10750", "10750", 10750},
    {"SixDigits", "107500", "9750", 9750},
    {"Letter", "97a0", "9750", 9750},
    {"Sign", "-5", "9750", 9750},
    {"AboveTheStoredField", "32768", "9750", 9750},
    {"LargestStored", "32767", "32767", 32767},
    {"Empty", "", "", 0},
};

TEST_P(LnbTexts, AreTakenOrPutBack)
{
    const LnbCase& c = GetParam();
    // Both LNB fields get the same cases, each on a freshly reset database with both fields at
    // 9750.
    for (int id : {V::kIdcLnbLow, V::kIdcLnbHigh}) {
        DB_ResetState(m_frame->database());
        SatRecord* sat = addSat(m_frame->database(), "Sat", 1);
        sat->set_lnb_low(9750);
        sat->set_lnb_high(9750);
        showView();
        // Setting the combo's edit text stores right away. A refused text is put back to "9750",
        // while an empty text is taken and stores 0.
        combo(id)->lineEdit()->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(combo(id)->currentText(), c.shown);
        EXPECT_EQ(id == V::kIdcLnbLow ? sat->lnb_low() : sat->lnb_high(), c.stored);
        // The flag is expected only when the stored value really changed from 9750.
        EXPECT_EQ(m_frame->isModified(), c.stored != 9750);
        // The flag is cleared so the second pass starts from a clean state.
        m_frame->setModified(false);
    }
}

INSTANTIATE_TEST_SUITE_P(, LnbTexts, ::testing::ValuesIn(kLnbCases), testsupport::CaseName());

TEST_F(SatViewTest, TypedLnbIsTakenAsTypedUpToFiveDigits)
{
    SatRecord* sat = addSat(m_frame->database(), "Sat", 1);
    showView();
    QLineEdit* field = combo(V::kIdcLnbLow)->lineEdit();
    field->clear();
    QTest::keyClicks(field, "1");
    // A lone "1" is taken as typed and stored as 1.
    EXPECT_EQ(field->text(), "1"); // not completed to a listed entry
    EXPECT_EQ(sat->lnb_low(), 1);
    // "1" followed by "07505" would be six digits, so the last key is refused and 10750 remains.
    QTest::keyClicks(field, "07505");
    EXPECT_EQ(field->text(), "10750");
    EXPECT_EQ(sat->lnb_low(), 10750);
}

TEST_F(SatViewTest, TypingInsideTheLnbKeepsTheCaretWhereItTypes)
{
    SatRecord* sat = addSat(m_frame->database(), "Sat", 1);
    sat->set_lnb_low(9750);
    showView();
    // Real key events need the window active and the field focused.
    activate();
    QLineEdit* field = combo(V::kIdcLnbLow)->lineEdit();
    field->setFocus();
    field->setCursorPosition(0);
    // Inserting at the start keeps the caret after the inserted digit instead of moving it to the
    // end.
    QTest::keyClicks(field, "0");
    EXPECT_EQ(field->text(), "09750");
    EXPECT_EQ(field->cursorPosition(), 1);
    // Delete removes the '9' after the caret, and typing "1" there gives "01750", which is stored
    // as the number 1750.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, "1");
    EXPECT_EQ(field->text(), "01750");
    EXPECT_EQ(field->cursorPosition(), 2);
    EXPECT_EQ(sat->lnb_low(), 1750);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(SatViewTest, UndoAndRedoPutTheStoredValuesInTheFields)
{
    SatRecord* sat = addSat(m_frame->database(), "Sat", 1);
    sat->set_lnb_low(9750);
    addSat(m_frame->database(), "Other", 2)->set_position(0x0132);
    showView();
    QLineEdit* lnb = combo(V::kIdcLnbLow)->lineEdit();
    lnb->setText("10750");
    degree()->setText("19.2");
    // The typed 19.2 East clashes with Other and is only marked. The West click then stores
    // 0x1132, the second undoable edit after the LNB.
    EXPECT_TRUE(m_view->positionMarked());
    control<QRadioButton>(V::kIdcWest)->click();
    ASSERT_EQ(sat->position(), 0x1132);
    EXPECT_FALSE(m_view->positionMarked());

    QAction* undo = m_frame->action(ui::kCmdEditUndo);
    QAction* redo = m_frame->action(ui::kCmdEditRedo);
    ASSERT_TRUE(undo->isEnabled());
    // The first undo reverts the position to 0 East and refreshes the field and radio. The second
    // undo reverts the LNB.
    undo->trigger();
    EXPECT_EQ(degree()->text(), "0");
    EXPECT_TRUE(control<QRadioButton>(V::kIdcEast)->isChecked());
    undo->trigger();
    EXPECT_EQ(lnb->text(), "9750");
    ASSERT_TRUE(redo->isEnabled());
    redo->trigger();
    redo->trigger();
    EXPECT_EQ(lnb->text(), "10750");
    EXPECT_EQ(degree()->text(), "19.2");
    EXPECT_TRUE(control<QRadioButton>(V::kIdcWest)->isChecked());
    // After redo, West 19.2 is free again, so the field is not marked.
    EXPECT_FALSE(m_view->positionMarked());
}

TEST_F(SatViewTest, SatelliteSettingsAndTheirUndoKeepSeveralSelectedTpRows)
{
    addHotBird(m_frame->database());
    showView();
    activate();
    QTreeView* tps = list(V::kIdcTpList);
    tps->setFocus();
    selectTpRow(0);
    // Shift+Down extends the selection from row 0 to row 1, which requires the list to have the
    // focus.
    QTest::keyClick(tps, Qt::Key_Down, Qt::ShiftModifier);
    const auto selectedRows = [tps] {
        QList<int> rows;
        for (const QModelIndex& index : tps->selectionModel()->selectedRows())
            rows << index.row();
        // selectedRows gives no fixed order, so the rows are sorted before comparing.
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    ASSERT_EQ(selectedRows(), QList<int>({0, 1}));

    choose(V::kIdcTone, 2);
    EXPECT_EQ(selectedRows(), QList<int>({0, 1}));
    QAction* undo = m_frame->action(ui::kCmdEditUndo);
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(selectedRows(), QList<int>({0, 1}));
    // The current row stays 0 after undo, so the services shown remain those of the first TP.
    EXPECT_EQ(m_view->selectedTpRow(), 0);
    EXPECT_EQ(caption(V::kIdcServGroup), "Serives List - [TV:3] - [Radio:2]");
}

TEST_F(SatViewTest, AddedTpIsAppendedSelectedAndCounted)
{
    SatRecord* sat = addHotBird(m_frame->database());
    showView();
    answerTp("12000", "30000", 1);
    m_view->onAddTp();
    // Polarity index 1 shows as Horizontal. The new TP is appended, selected and counted.
    EXPECT_EQ(rows(V::kIdcTpList).last(), "12000,30000,Horizontal");
    EXPECT_EQ(caption(V::kIdcTpGroup), "TP List - [3]");
    EXPECT_EQ(m_view->selectedTpRow(), 2);
    ASSERT_NE(m_frame->selection().tp, nullptr);
    EXPECT_EQ(m_frame->selection().tp->frequency(), 12000);
    EXPECT_EQ(m_frame->selection().tp->sat_id(), sat->sat_id());
    EXPECT_EQ(m_frame->database().tpCount, 3);

    // The same frequency and polarisation again.
    answerTp("12000", "27500", 1);
    m_view->onAddTp();
    EXPECT_EQ(m_boxes.texts(), QStringList("TP duplicate, please re-input!"));
    EXPECT_EQ(m_frame->database().tpCount, 3);
    dbtest::expectConsistent(m_frame->database());
}

TEST_F(SatViewTest, EditedTpRewritesItsRowAndRefusesADuplicate)
{
    SatRecord* sat = addHotBird(m_frame->database());
    showView();
    selectTpRow(1);
    QString opened;
    // The handler records the title and the prefilled frequency and polarity of row 1, then
    // changes them to the first TP's 11034 Vertical.
    whenModalOpens([&opened](QDialog* dialog) {
        opened = dialog->windowTitle() + '|' + dialog->findChild<QLineEdit*>("frequencyEdit")->text() + '|' +
                 dialog->findChild<QComboBox*>("polarityCombo")->currentText();
        dialog->findChild<QLineEdit*>("frequencyEdit")->setText("11034");
        dialog->findChild<QComboBox*>("polarityCombo")->setCurrentIndex(0);
        dialog->accept();
    });
    m_view->onEditTp();
    EXPECT_EQ(opened, "Edit Transponder Information|11200|Horizontal");
    // The edit would make a duplicate of row 0, so it is refused and the TP keeps 11200.
    EXPECT_EQ(m_boxes.texts(), QStringList("TP duplicate, please re-input!"));
    EXPECT_EQ(sat->firstTp->next->frequency(), 11200);

    // Double click edits too.
    answerTp("11300", "22000", 0);
    QTreeView* tps = list(V::kIdcTpList);
    // The double-click signal is emitted by hand on row 1 and opens the same edit dialog.
    emit tps->doubleClicked(tps->model()->index(1, 0));
    EXPECT_EQ(rows(V::kIdcTpList)[1], "11300,22000,Vertical");
    EXPECT_EQ(sat->firstTp->next->polarisation(), TpRecord::kVertical);
}

TEST_F(SatViewTest, DeleteKeyRemovesTheSelectedTpWithItsServices)
{
    addHotBird(m_frame->database());
    showView();
    selectTpRow(0);
    m_boxes.answer(QMessageBox::No);
    // The Delete key on the list asks first; No keeps the TP.
    QTest::keyClick(list(V::kIdcTpList), Qt::Key_Delete);
    EXPECT_EQ(m_frame->database().tpCount, 2);

    m_boxes.answer(QMessageBox::Yes);
    QTest::keyClick(list(V::kIdcTpList), Qt::Key_Delete);
    // Both prompts name the same TP because the first one was refused.
    EXPECT_EQ(m_boxes.texts(), QStringList({"[11034, 27500, Vertical]\n\nDelete this TP ?",
                                            "[11034, 27500, Vertical]\n\nDelete this TP ?"}));
    EXPECT_EQ(m_frame->database().tpCount, 1);
    // The first TP carried all five services, so none remain.
    EXPECT_EQ(m_frame->database().servCount, 0);
    EXPECT_EQ(rows(V::kIdcTpList), QStringList("11200,27500,Horizontal"));
    // The row that moves up into place becomes the selected row 0.
    EXPECT_EQ(m_view->selectedTpRow(), 0);
    EXPECT_EQ(m_frame->selection().tp, m_frame->database().satList->firstTp);
    EXPECT_EQ(caption(V::kIdcTpGroup), "TP List - [1]");

    // The last row goes: nothing is selected and the lists are empty.
    m_boxes.answer(QMessageBox::Yes);
    QTest::keyClick(list(V::kIdcTpList), Qt::Key_Delete);
    EXPECT_EQ(m_view->selectedTpRow(), -1);
    EXPECT_EQ(m_frame->selection().tp, nullptr);
    EXPECT_EQ(caption(V::kIdcTpGroup), "TP List - [0]");
    dbtest::expectConsistent(m_frame->database());
}

TEST_F(SatViewTest, PopupGraysTheTpCommandsWithoutARow)
{
    addHotBird(m_frame->database());
    showView();
    // Looks up a popup command by its object name and reports whether it is enabled.
    const auto enabled = [this](int id) {
        return m_view->popupMenu()->findChild<QAction*>(ui::commandObjectName(id))->isEnabled();
    };
    EXPECT_EQ(m_view->popupMenu()->objectName(), "Sat_Popup");
    EXPECT_EQ(m_view->popupMenu()->style(), ui::FlatMenuStyle::instance());
    // Without a selected TP row, the two commands that act on one are grayed.
    EXPECT_FALSE(enabled(ui::kCmdDeleteTp));
    EXPECT_FALSE(enabled(ui::kCmdEditTp));
    for (int id : {ui::kCmdAddSatellite, ui::kCmdDeleteSatellite, ui::kCmdRenameSatellite, ui::kCmdAddTp})
        EXPECT_TRUE(enabled(id)) << id;
    selectTpRow(1);
    EXPECT_TRUE(enabled(ui::kCmdDeleteTp));
    EXPECT_TRUE(enabled(ui::kCmdEditTp));

    m_boxes.answer(QMessageBox::Yes);
    // Triggering the menu action runs the same deletion, confirmed with Yes.
    m_view->popupMenu()->findChild<QAction*>(ui::commandObjectName(ui::kCmdDeleteTp))->trigger();
    EXPECT_EQ(m_frame->database().tpCount, 1);
}

TEST_F(SatViewTest, RightClickOnTheTpListOrBackgroundOpensTheMenu)
{
    addHotBird(m_frame->database());
    showView();
    activate();
    const auto opensMenu = [](QWidget* target) {
        QString opened;
        // The zero-delay timer runs from the event loop that handles events while the menu is up,
        // where it records and closes the active popup. If no popup opens, it runs during
        // processEvents and leaves the name empty.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = popup->objectName();
                popup->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(target, &event);
        QCoreApplication::processEvents();
        return opened;
    };
    EXPECT_EQ(opensMenu(list(V::kIdcTpList)->viewport()), "Sat_Popup");
    EXPECT_EQ(opensMenu(m_view), "Sat_Popup");
    // The TV list opens no menu.
    EXPECT_EQ(opensMenu(list(V::kIdcTvList)->viewport()), "");
}

TEST_F(SatViewTest, FormGrowsWithItsFont)
{
    showView();
    QFont font = m_view->font();
    font.setPixelSize(10);
    m_view->setFont(font);
    const QSize small = m_view->sizeHint();
    font.setPixelSize(20);
    m_view->setFont(font);
    const QSize large = m_view->sizeHint();
    // 580 x 350 dialog units: wider than tall, and twice the font twice the form.
    EXPECT_GT(small.width(), small.height());
    // Each ratio is allowed 0.25 either side of 2.
    EXPECT_NEAR(double(large.width()) / small.width(), 2.0, 0.25);
    EXPECT_NEAR(double(large.height()) / small.height(), 2.0, 0.25);
}

TEST_F(SatViewTest, DemoFileOpensOnTheSatelliteView)
{
    // The scripted dialogs answer the open-file dialog with the demo image's path.
    ScriptedFileDialogs files;
    files.chooseOpen(demoImagePath());
    m_frame->onFileOpen();
    ASSERT_EQ(m_frame->currentViewId(), ui::kViewSatellite);
    m_view = qobject_cast<CZelSatView*>(m_frame->currentView());
    ASSERT_NE(m_view, nullptr);
    // The combo holds one entry per satellite in the opened file, with the names converted by
    // ui::fromRecordText.
    EXPECT_EQ(combo(V::kIdcSatCombo)->count(), m_frame->database().satCount);
    EXPECT_EQ(combo(V::kIdcSatCombo)->itemText(0), ui::fromRecordText(m_frame->database().satList->name()));
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(SatViewTest, EditsSurviveSaveAndReopen)
{
    ScriptedFileDialogs files;
    files.chooseOpen(demoImagePath());
    m_frame->onFileOpen();
    m_view = qobject_cast<CZelSatView*>(m_frame->currentView());
    ASSERT_NE(m_view, nullptr);
    const qsizetype tps = rows(V::kIdcTpList).size();

    // Cancelled dialogs change nothing.
    whenModalOpens([](QDialog* dialog) { dialog->reject(); });
    m_view->onAddTp();
    whenModalOpens([](QDialog* dialog) { dialog->reject(); });
    m_view->onAddSatellite();
    EXPECT_FALSE(m_frame->isModified());

    answerTp("12999", "23456", 1);
    m_view->onAddTp();
    // West is chosen before the text is committed, so 44.5 West is what gets stored.
    control<QRadioButton>(V::kIdcWest)->setChecked(true);
    degree()->setText("44.5");
    leaveDegree();
    choose(V::kIdcDiseqc, 4);
    ASSERT_TRUE(m_frame->isModified());

    const QString saved = m_dir.filePath("edited.bin");
    files.chooseSave(saved);
    m_frame->onFileSaveAs();
    // Saving under a new name clears the modified flag, so closing needs no prompt and reports
    // kClosed.
    ASSERT_FALSE(m_frame->isModified());
    ASSERT_EQ(m_frame->onFileClose(), CMainFrame::kClosed);

    files.chooseOpen(saved);
    m_frame->onFileOpen();
    m_view = qobject_cast<CZelSatView*>(m_frame->currentView());
    ASSERT_NE(m_view, nullptr);
    // Reopening shows the first satellite, the one edited, with the added TP last and the position
    // and DiSEqC entry as they were saved.
    EXPECT_EQ(rows(V::kIdcTpList).size(), tps + 1);
    EXPECT_EQ(rows(V::kIdcTpList).last(), "12999,23456,Horizontal");
    EXPECT_EQ(degree()->text(), "44.5");
    EXPECT_TRUE(control<QRadioButton>(V::kIdcWest)->isChecked());
    EXPECT_EQ(combo(V::kIdcDiseqc)->currentText(), "DISEQC4");
    EXPECT_TRUE(m_boxes.shown().empty()) << m_boxes.texts().join('|').toStdString();
}

} // namespace
