// Edit > Undo and Redo over the demo file on the offscreen platform: every
// kind of edit the views make, undone back to a database byte-identical to
// the saved file and redone to the edited one, with the modified flag
// following; the steps' names in the menu; the views following a step; and
// Open and Close starting a new history.
#include "frame_fixture.h"
#include "gui_fixture.h"
#include "service_list_probe.h"

#include "db_fixture.h"

#include "ui/command_ids.h"
#include "ui/edit_history.h"
#include "ui/service_list_model.h"
#include "ui/zel_sat_view.h"
#include "ui/zel_serv_view.h"

#include "case_name.h"
#include "db/image.h"
#include "edit/selection.h"
#include "edit/service_edits.h"
#include "edit/tp_edits.h"
#include "interchange/database_json.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <functional>

namespace {

using namespace gui_test;

using Sat = CZelSatView;
using Serv = CZelServView;

// Fixture for Edit > Undo and Redo: each test opens a saved copy of the demo file, edits through
// the views or commands, and compares image() against the saved bytes in m_saved.
class UndoRedoTest : public EditorViewTest {
public:
    // The demo file, with `prepare`'s changes saved as the document's file.
    void openSaved(const std::function<void(DbState&)>& prepare = {})
    {
        // Opens the demo image and applies `prepare` directly to the database, outside the
        // history, then saves as saved.bin, so m_saved already includes prepare's changes and the
        // history starts empty and unmodified.
        m_frame->openFile(demoImagePath());
        if (prepare)
            prepare(m_frame->database());
        m_files.chooseSave(path("saved.bin"));
        m_frame->onFileSaveAs();
        ASSERT_FALSE(m_frame->isModified());
        m_saved = readBytes(path("saved.bin"));
        ASSERT_FALSE(m_saved.empty());
    }
    std::vector<uint8_t> image() const
    {
        // Rebuilds the image from the current database and returns the frame's bytes, so the
        // comparisons check what would be saved rather than the view state.
        EXPECT_EQ(m_frame->document().buildImage(), DB_OK);
        return m_frame->image();
    }

    Sat* satView()
    {
        // Triggers the view command and casts the result; it is null when the shown view is not
        // the satellite page.
        m_frame->action(ui::kCmdViewSatellite)->trigger();
        return qobject_cast<Sat*>(m_frame->currentView());
    }
    Serv* tvPage()
    {
        m_frame->action(ui::kCmdViewTv)->trigger();
        return qobject_cast<Serv*>(m_frame->currentView());
    }
    template <typename T>
    T* control(int id) const
    {
        T* found = findControl<T>(m_frame->currentView(), id);
        // EXPECT rather than ASSERT because this helper returns a value; a missing control fails
        // the test and yields null.
        EXPECT_NE(found, nullptr) << "control " << id;
        return found;
    }
    void choose(int id, int index)
    {
        auto* box = control<QComboBox>(id);
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt only sends on user interaction, so the
        // signal is emitted by hand for views that react to it.
        emit box->activated(index);
    }
    void selectTpRow(int row)
    {
        auto* list = control<QTreeView>(Sat::kIdcTpList);
        list->setCurrentIndex(list->model()->index(row, 0));
    }
    QListView* serviceList() const { return control<QListView>(Serv::kIdcServList); }
    void selectServiceRows(const std::vector<int>& rows) { gui_test::selectServiceRows(serviceList(), rows); }
    // A menu bar command, once it is enabled.
    void run(int id) const
    {
        QAction* action = m_frame->action(id);
        ASSERT_TRUE(action->isEnabled()) << "command " << id;
        action->trigger();
    }
    // What the shown page lists and the totals pane shows: every list row,
    // TP row and combo entry, in widget order, and the service page's fields.
    QStringList shown() const
    {
        QWidget* page = m_frame->currentView();
        QStringList texts{m_frame->totalsPane()->text()};
        for (const auto* box : page->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i) + (i == box->currentIndex() ? QStringLiteral(" *") : QString());
        texts << gui_test::itemViewContents(page);
        if (qobject_cast<Serv*>(page)) {
            for (const auto* field : page->findChildren<QLineEdit*>())
                texts << field->objectName() + '=' + field->text();
            for (const auto* box : page->findChildren<QCheckBox*>())
                texts << box->objectName() + (box->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
            for (const auto* line : page->findChildren<QLabel*>())
                texts << line->objectName() + '=' + line->text();
        }
        return texts;
    }
    QStringList serviceRows() const
    {
        // Rows the filter hides read "(hidden)", so two snapshots can be compared row by row while
        // a filter is on.
        QStringList texts;
        const QStringList all = gui_test::serviceRows(serviceList());
        for (int i = 0; i < all.size(); ++i)
            texts << (gui_test::shownServiceIndex(serviceList(), i).isValid() ? all[i] : QStringLiteral("(hidden)"));
        return texts;
    }
    static void answerDialog(const std::function<void(QDialog*)>& fill)
    {
        // The next modal dialog is filled and accepted from the callback; it must be set up before
        // the command that opens the dialog.
        whenModalOpens([fill](QDialog* dialog) {
            fill(dialog);
            dialog->accept();
        });
    }
    static void answerLine(const char* name, const QString& text)
    {
        answerDialog([=](QDialog* d) { d->findChild<QLineEdit*>(name)->setText(text); });
    }
    static void answerTp(const QString& frequency)
    {
        answerDialog([=](QDialog* d) {
            d->findChild<QLineEdit*>("frequencyEdit")->setText(frequency);
            d->findChild<QLineEdit*>("symbolRateEdit")->setText("27500");
        });
    }
    static void answerService(const QString& name, const QString& index)
    {
        answerDialog([=](QDialog* d) {
            // A null name leaves the name field as the dialog filled it, so only the index changes
            // and the step is a move.
            if (!name.isNull())
                d->findChild<QLineEdit*>("nameEdit")->setText(name);
            d->findChild<QLineEdit*>("indexEdit")->setText(index);
        });
    }

    QAction* undo() const { return m_frame->action(ui::kCmdEditUndo); }
    QAction* redo() const { return m_frame->action(ui::kCmdEditRedo); }
    bool canUndo() const { return m_frame->history().canUndo(); }

    // Bytes of saved.bin as written by openSaved; undoing back to the start must rebuild exactly
    // these.
    std::vector<uint8_t> m_saved;
};

enum class Page { Satellite, Tv };

// One round-trip case: the page shown before the edit, the edit itself, the step's name after
// "&Undo " or "&Redo ", and changes applied before the save.
struct RoundTrip {
    const char* name;
    Page page;
    std::function<void(UndoRedoTest&)> edit;
    const char* step; // its name in the Edit menu
    std::function<void(DbState&)> prepare = {};
};

const RoundTrip kRoundTrips[] = {
    {"AddSatellite", Page::Satellite,
     [](UndoRedoTest& t) {
         t.answerLine("nameEdit", "Thor");
         qobject_cast<Sat*>(t.m_frame->currentView())->onAddSatellite();
     },
     "Add Satellite"},
    {"RenameSatellite", Page::Satellite,
     [](UndoRedoTest& t) {
         t.answerLine("nameEdit", "Astra 1");
         qobject_cast<Sat*>(t.m_frame->currentView())->onRenameSatellite();
     },
     "Rename Satellite"},
    {"DeleteSatellite", Page::Satellite,
     [](UndoRedoTest& t) {
         t.m_boxes.answer(QMessageBox::Yes);
         qobject_cast<Sat*>(t.m_frame->currentView())->onDeleteSatellite();
     },
     "Delete Satellite"},
    {"Position", Page::Satellite,
     [](UndoRedoTest& t) {
         t.control<QLineEdit>(Sat::kIdcDegree)->setText("42");
         QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
         QCoreApplication::sendEvent(t.control<QLineEdit>(Sat::kIdcDegree), &out);
     },
     "Satellite Position"},
    {"TypedLnbFrequency", Page::Satellite,
     [](UndoRedoTest& t) {
         // Five successive texts typed into the LNB field must merge into one "LNB Setting" step,
         // since the round trip expects a history count of 1.
         for (const char* typed : {"1", "10", "107", "1075", "10750"})
             t.control<QComboBox>(Sat::kIdcLnbLow)->lineEdit()->setText(typed);
     },
     "LNB Setting"},
    {"LnbType", Page::Satellite, [](UndoRedoTest& t) { t.choose(Sat::kIdcLnbType, 1); }, "LNB Setting"},
    {"Switch", Page::Satellite, [](UndoRedoTest& t) { t.choose(Sat::kIdcTone, 2); }, "Switch Setting"},
    {"AddTp", Page::Satellite,
     [](UndoRedoTest& t) {
         t.answerTp("12345");
         qobject_cast<Sat*>(t.m_frame->currentView())->onAddTp();
     },
     "Add Transponder"},
    {"EditTp", Page::Satellite,
     [](UndoRedoTest& t) {
         t.selectTpRow(1);
         t.answerTp("12346");
         qobject_cast<Sat*>(t.m_frame->currentView())->onEditTp();
     },
     "Edit Transponder"},
    {"DeleteTp", Page::Satellite,
     [](UndoRedoTest& t) {
         t.selectTpRow(1);
         t.m_boxes.answer(QMessageBox::Yes);
         qobject_cast<Sat*>(t.m_frame->currentView())->onDeleteTp();
     },
     "Delete Transponder"},
    {"ServiceFlag", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({2});
         t.control<QCheckBox>(Serv::kIdcCas)->click();
     },
     "Service Flag"},
    {"TypedServiceNumber", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({2});
         // Three successive texts make one "Service Number" step.
         for (const char* typed : {"4", "42", "421"})
             t.control<QLineEdit>(Serv::kIdcSid)->setText(typed);
     },
     "Service Number"},
    {"VidZeroMakesARadioService", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({2});
         // A zero VID is recorded under the same step name as a typed service number.
         t.control<QLineEdit>(Serv::kIdcVid)->setText("0");
     },
     "Service Number"},
    {"RenameService", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({2});
         t.answerService("Renamed", "3");
         qobject_cast<Serv*>(t.m_frame->currentView())->onEditService();
     },
     "Rename Service"},
    {"MoveServiceFromTheDialog", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({2});
         // Index only, so the step is "Move Service"; a new name and an index together give "Edit
         // Service".
         t.answerService(QString(), "9");
         qobject_cast<Serv*>(t.m_frame->currentView())->onEditService();
     },
     "Move Service"},
    {"RenameAndMoveService", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({9});
         t.answerService("Renamed", "1");
         qobject_cast<Serv*>(t.m_frame->currentView())->onEditService();
     },
     "Edit Service"},
    {"DeleteService", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({0});
         t.m_boxes.answer(QMessageBox::Yes);
         qobject_cast<Serv*>(t.m_frame->currentView())->onDeleteService();
     },
     "Delete Service"},
    {"DeleteServices", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({1, 4, 20});
         t.m_boxes.answer(QMessageBox::Yes);
         qobject_cast<Serv*>(t.m_frame->currentView())->onDeleteService();
     },
     "Delete Services"},
    {"DragSeveral", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({0, 3, 5});
         qobject_cast<Serv*>(t.m_frame->currentView())->moveSelectionTo(12);
     },
     "Move Services"},
    {"LockSeveral", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({0, 2, 7});
         t.run(ui::kCmdToggleLock);
     },
     "Lock Services"},
    {"AddSeveralToAFavouriteGroup", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({1, 4});
         t.run(ui::kCmdAddToFavourites + 2);
     },
     "Add to Favourites"},
    {"MoveSeveralToTheBottom", Page::Tv,
     [](UndoRedoTest& t) {
         t.selectServiceRows({0, 3});
         t.run(ui::kCmdMoveServicesToBottom);
     },
     "Move to Bottom"},
    {"Import", Page::Satellite,
     [](UndoRedoTest& t) {
         // Exports the current database to JSON, renames its first satellite and drops its first
         // service, so importing the file gives a database different from the saved one.
         interchange::Json json = interchange::databaseToJson(t.m_frame->database());
         json["satellites"][0]["name"] = "Imported";
         json["services"].erase(0);
         const QString file = t.path("import.json");
         const std::string text = json.dump();
         writeBytes(file, std::vector<uint8_t>(text.begin(), text.end()));
         t.m_files.chooseOpen(file);
         ASSERT_TRUE(t.m_frame->action(ui::kCmdFileImport)->isEnabled());
         t.m_frame->action(ui::kCmdFileImport)->trigger();
     },
     "Import"},
    {"Alphabetic", Page::Tv, [](UndoRedoTest& t) { qobject_cast<Serv*>(t.m_frame->currentView())->onSortAlphabetic(); },
     "Alphabetic Sort"},
    {"Satellite", Page::Tv, [](UndoRedoTest& t) { qobject_cast<Serv*>(t.m_frame->currentView())->onSortSatellite(); },
     "Satellite Sort", [](DbState& db) { edit::sortServicesByName(db, edit::ServiceKind::Tv); }},
    {"ApplyThisOrder", Page::Tv,
     [](UndoRedoTest& t) {
         // In the details view the table is sorted by name in descending order and row 1 selected;
         // Apply This Order must then be enabled.
         t.m_frame->action(ui::kCmdViewDetails)->trigger();
         auto* table = t.m_frame->currentView()->findChild<QTableView*>();
         table->sortByColumn(ui::ServiceListModel::kName, Qt::DescendingOrder);
         table->selectRow(1);
         QAction* apply = t.m_frame->action(ui::kCmdApplyThisOrder);
         ASSERT_TRUE(apply->isEnabled());
         apply->trigger();
     },
     "Apply This Order"},
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const RoundTrip& c, std::ostream* out)
{
    *out << c.name;
}

class RoundTrips : public UndoRedoTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(RoundTrips, UndoGivesTheSavedFileBackAndRedoTheEdit)
{
    const RoundTrip& c = GetParam();
    openSaved(c.prepare);
    // Shows the case's page; the cast gives both branches one type so either null result fails.
    ASSERT_NE(c.page == Page::Satellite ? static_cast<QWidget*>(satView()) : tvPage(), nullptr);
    // After openSaved the history is empty, so Undo is disabled and carries no step name.
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_EQ(undo()->text(), "&Undo");

    const QString savedTotals = m_frame->totalsPane()->text();
    c.edit(*this);
    EXPECT_TRUE(m_frame->isModified());
    EXPECT_EQ(undo()->text(), QStringLiteral("&Undo %1").arg(c.step));
    EXPECT_EQ(m_frame->history().count(), 1) << "one step";
    const QStringList shownAfterEdit = shown();
    const std::vector<uint8_t> edited = image();
    // The edit must change the image, or undoing back to m_saved would prove nothing.
    ASSERT_NE(edited, m_saved);

    undo()->trigger();
    EXPECT_EQ(m_frame->totalsPane()->text(), savedTotals) << "the totals follow at once";
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_TRUE(image() == m_saved) << "undone";
    EXPECT_EQ(redo()->text(), QStringLiteral("&Redo %1").arg(c.step));
    dbtest::expectConsistent(m_frame->database());

    redo()->trigger();
    EXPECT_TRUE(m_frame->isModified());
    // Redo must restore both the page and the totals pane exactly as the edit left them.
    EXPECT_EQ(shown(), shownAfterEdit) << "the page and the totals as the edit left them";
    EXPECT_TRUE(image() == edited) << "redone";

    undo()->trigger();
    EXPECT_TRUE(image() == m_saved) << "undone again";
    EXPECT_FALSE(m_frame->isModified());
    dbtest::expectConsistent(m_frame->database());
    // At most one message box, the confirmation some edits answer with Yes.
    EXPECT_TRUE(m_boxes.shown().size() <= 1u) << m_boxes.texts().join('|').toStdString();
}

// testsupport::CaseName names each instance after its case.
INSTANTIATE_TEST_SUITE_P(, RoundTrips, ::testing::ValuesIn(kRoundTrips), testsupport::CaseName());

TEST_F(UndoRedoTest, CtrlZUndoesAndCtrlShiftZOrCtrlYRedo)
{
    openSaved();
    tvPage()->onSortAlphabetic();
    const std::vector<uint8_t> sorted = image();
    m_frame->show();
    // Keyboard shortcuts reach the list only in an active window, so the frame is shown and
    // activated first.
    QApplication::setActiveWindow(m_frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    auto* list = serviceList();
    list->setFocus();

    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(image() == m_saved);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(image() == sorted);
    // Ctrl+Z then Ctrl+Y checks that Ctrl+Y redoes as Ctrl+Shift+Z does.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(image() == sorted);
}

TEST_F(UndoRedoTest, TheSavedStateMovesWithEachSave)
{
    openSaved();
    Serv* page = tvPage();
    page->onSortAlphabetic();
    // Saving after the sort moves the unmodified point: undoing past it marks the document
    // modified, and redoing back to it clears the flag.
    m_frame->onFileSave();
    EXPECT_FALSE(m_frame->isModified());
    const std::vector<uint8_t> sorted = readBytes(path("saved.bin"));

    undo()->trigger();
    EXPECT_TRUE(m_frame->isModified());
    EXPECT_TRUE(image() == m_saved);
    redo()->trigger();
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_TRUE(image() == sorted);
}

TEST_F(UndoRedoTest, TypingAFieldBackToItsValueLeavesNoStep)
{
    openSaved();
    satView();
    QLineEdit* lnb = control<QComboBox>(Sat::kIdcLnbLow)->lineEdit();
    const QString stored = lnb->text();
    // Changing the field marks the document modified; typing the stored text back must leave no
    // step and an unmodified document.
    lnb->setText("1");
    EXPECT_TRUE(m_frame->isModified());
    lnb->setText(stored);
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(UndoRedoTest, AnEditAfterAnUndoDropsTheStepsAhead)
{
    openSaved();
    Serv* page = tvPage();
    page->onSortAlphabetic();
    undo()->trigger();
    selectServiceRows({0});
    // A new edit after an undo discards the undone sort, so Redo is disabled and one Undo returns
    // to the saved bytes.
    control<QCheckBox>(Serv::kIdcCas)->click();
    EXPECT_FALSE(redo()->isEnabled());
    EXPECT_EQ(undo()->text(), "&Undo Service Flag");
    undo()->trigger();
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_TRUE(image() == m_saved);
}

TEST_F(UndoRedoTest, OpenAndCloseStartANewHistory)
{
    openSaved();
    tvPage()->onSortAlphabetic();
    ASSERT_TRUE(canUndo());
    // Opening a file clears the history and the modified flag.
    m_frame->openFile(path("saved.bin"));
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_FALSE(m_frame->isModified());

    tvPage()->onSortAlphabetic();
    m_boxes.answer(QMessageBox::No); // do not save
    // Closing without saving, after answering No, also leaves an empty history.
    EXPECT_EQ(m_frame->onFileClose(), CMainFrame::kClosed);
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(redo()->isEnabled());
    EXPECT_FALSE(m_frame->isModified());
}

TEST_F(UndoRedoTest, TheServicePageFollowsAStepWithItsFilterOn)
{
    openSaved();
    Serv* page = tvPage();
    // With the filter on, the first row showing HD is deleted; undoing must restore the filtered
    // rows and select the same row, both in the page and in the frame's selection.
    page->setFilter("HD");
    const QStringList filtered = serviceRows();
    const int row = static_cast<int>(filtered.indexOf(QRegularExpression(".*HD.*")));
    ASSERT_GE(row, 0);
    const QString name = filtered[row];
    selectServiceRows({row});
    m_boxes.answer(QMessageBox::Yes);
    page->onDeleteService();
    ASSERT_NE(serviceRows(), filtered);

    undo()->trigger();
    EXPECT_EQ(serviceRows(), filtered);
    EXPECT_EQ(page->selectedRow(), row);
    EXPECT_EQ(page->selectedRows(), std::vector<int>{row});
    EXPECT_EQ(m_frame->selection().serv, edit::serviceAtRow(m_frame->database(), edit::ServiceKind::Tv, row));
    redo()->trigger();
    // After Redo that row no longer shows the deleted service, and any selected row is one the
    // filter shows.
    EXPECT_NE(serviceRows().value(row), name);
    const int selected = page->selectedRow();
    EXPECT_TRUE(selected < 0 || serviceRows()[selected] != "(hidden)");
}

TEST_F(UndoRedoTest, TheSatelliteViewFollowsAStepOnTheSatelliteItTouched)
{
    openSaved();
    Sat* view = satView();
    // Deletes TP row 1 of the third satellite, then switches to the first satellite, so undo must
    // bring the touched satellite back.
    choose(Sat::kIdcSatCombo, 2);
    const QString name = control<QComboBox>(Sat::kIdcSatCombo)->currentText();
    const int tps = control<QTreeView>(Sat::kIdcTpList)->model()->rowCount();
    selectTpRow(1);
    m_boxes.answer(QMessageBox::Yes);
    view->onDeleteTp();
    choose(Sat::kIdcSatCombo, 0);

    // Undo shows the satellite again with its TP count restored, row 1 selected, and the frame's
    // selection on that TP.
    undo()->trigger();
    EXPECT_EQ(control<QComboBox>(Sat::kIdcSatCombo)->currentText(), name);
    EXPECT_EQ(control<QTreeView>(Sat::kIdcTpList)->model()->rowCount(), tps);
    EXPECT_EQ(view->selectedTpRow(), 1);
    EXPECT_EQ(m_frame->selection().tp, edit::tpAt(m_frame->selection().sat, 1));

    m_boxes.answer(QMessageBox::Yes);
    // Deleting the satellite and undoing must put it back at combo index 2, its place before.
    view->onDeleteSatellite();
    undo()->trigger();
    EXPECT_EQ(control<QComboBox>(Sat::kIdcSatCombo)->currentText(), name);
    EXPECT_EQ(control<QComboBox>(Sat::kIdcSatCombo)->currentIndex(), 2);
}

} // namespace
