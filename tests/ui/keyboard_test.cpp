// Every edit within reach of the keyboard, over the demo file: the
// Satellite and Service menus with their mnemonics and shortcuts, the keys
// of the lists, the context menu from the keyboard, the tab order, the
// selection after a sort, the filter's count, and one whole edit made with
// keys alone and read back from the saved file.
#include "keyboard_fixture.h"
#include "service_list_probe.h"

#include "ui/zel_sat_view.h"
#include "ui/zel_serv_view.h"

#include "edit/selection.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTreeView>

namespace {

using namespace gui_test;
using Sat = CZelSatView;
using Serv = CZelServView;

class KeyboardOnlyTest : public KeyboardTest {
public:
    // Presses Tab until `target` has the focus, as a user does.
    void tabTo(const QWidget* target) const
    {
        // At most 30 presses, so a widget left out of the tab chain fails the assertion instead of
        // looping forever.
        for (int i = 0; i < 30 && focusWidget() != target; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(focusWidget(), target);
    }
    // The name of the menu the keys open, closed again; empty when none opens.
    QString menuOpenedBy(Qt::Key key, Qt::KeyboardModifiers modifiers) const
    {
        QString opened;
        // A zero-delay timer runs inside the event loop that press enters. A menu opened with exec
        // blocks press until it closes, so the closing has to come from here.
        QTimer::singleShot(0, [&opened] {
            // Waits up to five seconds for a pop-up; when none comes, opened stays empty.
            if (!waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000))
                return;
            opened = QApplication::activePopupWidget()->objectName();
            QApplication::activePopupWidget()->close();
        });
        press(key, modifiers);
        // A menu that opened has closed; one that did not open stops waiting.
        waitUntil([] { return QApplication::activePopupWidget() == nullptr; });
        // Lets the timer run even when no menu opened, before the local it writes goes out of
        // scope.
        QCoreApplication::processEvents();
        return opened;
    }
    QStringList menuTexts(const QString& title) const
    {
        // Finds the top-level menu by its title, mnemonic ampersand included. An unknown title
        // gives an empty list.
        for (QAction* entry : m_frame->menuBar()->actions())
            if (entry->text() == title) {
                QStringList texts;
                for (QAction* action : entry->menu()->actions()) {
                    // Separators show as "-", and a shortcut follows its entry's text after a tab,
                    // in Qt's text form.
                    QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
                    if (!action->shortcut().isEmpty())
                        text += '\t' + action->shortcut().toString();
                    texts << text;
                }
                return texts;
            }
        return {};
    }
    bool enabled(int id) const { return m_frame->action(id)->isEnabled(); }
};

TEST_F(KeyboardOnlyTest, TheSatelliteAndServiceMenusCarryThePagesCommands)
{
    EXPECT_EQ(menuTexts("&Satellite"),
              QStringList({"&Add Satellite...", "&Rename Satellite...", "&Delete Satellite", "-",
                           "Add Satellite from Sca&n Table...", "&Update TPs from Scan Table...", "-",
                           "Add &Transponder...", "&Edit Transponder...\tF2", "De&lete Transponder\tDel"}));
    EXPECT_EQ(menuTexts("Se&rvice"),
              QStringList({"&Edit Service...\tF2", "&Delete Service\tDel", "-", "Move &Up\tCtrl+Up",
                           "Move Do&wn\tCtrl+Down", "Move to &Top", "Move to &Bottom", "Move to &Number...", "-",
                           "&Lock", "S&kip", "&CAS", "Add to &Favourites", "Re&move from Favourites", "-", "S&ort"}));
    EXPECT_EQ(m_frame->action(ui::kCmdViewSatellite)->shortcut().toString(), "Ctrl+1");
    EXPECT_EQ(m_frame->action(ui::kCmdViewTv)->shortcut().toString(), "Ctrl+2");
    EXPECT_EQ(m_frame->action(ui::kCmdViewRadio)->shortcut().toString(), "Ctrl+3");

    // Each page's commands are enabled as its context menu enables them.
    for (int id : {ui::kCmdAddSatellite, ui::kCmdRenameSatellite, ui::kCmdDeleteSatellite, ui::kCmdAddTp})
        EXPECT_TRUE(enabled(id)) << id;
    // Before any selection, the commands that need a TP or a service are off.
    for (int id : {ui::kCmdEditTp, ui::kCmdDeleteTp, ui::kCmdEditService, ui::kCmdSortAlphabetic})
        EXPECT_FALSE(enabled(id)) << id;
    tabTo(control<QTreeView>(Sat::kIdcTpList));
    // Down in the TP list makes a TP current, which enables the TP commands.
    press(Qt::Key_Down);
    EXPECT_TRUE(enabled(ui::kCmdEditTp));
    EXPECT_TRUE(enabled(ui::kCmdDeleteTp));

    // Ctrl+3 shows the service page with its radio list, as the group's title tells.
    press(Qt::Key_3, Qt::ControlModifier);
    ASSERT_EQ(m_frame->currentViewId(), ui::kViewService);
    EXPECT_EQ(control<QGroupBox>(Serv::kIdcListGroup)->title().left(6), "Radio:");
    // Satellite and TP commands are off on the service page, and so is Move Up before a row is
    // chosen.
    for (int id : {ui::kCmdAddSatellite, ui::kCmdEditTp, ui::kCmdEditService, ui::kCmdMoveServiceUp})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(ui::kCmdSortAlphabetic));
    selectFirstRow();
    EXPECT_TRUE(enabled(ui::kCmdEditService));
    EXPECT_TRUE(enabled(ui::kCmdMoveServiceDown));
    EXPECT_FALSE(enabled(ui::kCmdMoveServiceUp)) << "the first row";
    press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(m_frame->currentViewId(), ui::kViewSatellite);
}

TEST_F(KeyboardOnlyTest, ShiftF10AndTheMenuKeyOpenThePagesContextMenu)
{
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Each key runs both checks: on the satellite page from the focused TP list, then on the TV
    // page.
    for (const Key& key : {Key{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}, Key{"Menu", Qt::Key_Menu, {}}}) {
        SCOPED_TRACE(key.name);
        // Ctrl+1 comes first, since the previous pass ended on the service page.
        press(Qt::Key_1, Qt::ControlModifier);
        tabTo(control<QTreeView>(Sat::kIdcTpList));
        EXPECT_EQ(menuOpenedBy(key.key, key.modifiers), "Sat_Popup");
        press(Qt::Key_2, Qt::ControlModifier);
        EXPECT_EQ(menuOpenedBy(key.key, key.modifiers), "Serv_Popup");
    }
}

TEST_F(KeyboardOnlyTest, DeleteAndEnterActOnTheListRowsNotOnTypedText)
{
    // The TP count before the edits, to show that the later Delete removes exactly one.
    const int tps = control<QTreeView>(Sat::kIdcTpList)->model()->rowCount();
    // One Tab from where the open leaves the focus reaches the degree field.
    press(Qt::Key_Tab);
    ASSERT_EQ(focusWidget(), control<QLineEdit>(Sat::kIdcDegree));
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    // With the focus in a field, Delete edits its text. No confirmation box shows that it did not
    // reach Delete TP.
    press(Qt::Key_Delete); // text, not a TP
    EXPECT_EQ(m_boxes.texts(), QStringList());

    auto* list = control<QTreeView>(Sat::kIdcTpList);
    tabTo(list);
    selectFirstRow();
    // Queued before Return, which opens the TP dialog on the selected row; its first field gets
    // 11001.
    answerByKeys({QStringLiteral("11001")});
    press(Qt::Key_Return);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "11001");
    // The confirmation that Delete asks for is answered Yes in advance.
    m_boxes.answer(QMessageBox::Yes);
    press(Qt::Key_Delete);
    EXPECT_EQ(m_boxes.texts().size(), 1);
    EXPECT_EQ(list->model()->rowCount(), tps - 1);
}

TEST_F(KeyboardOnlyTest, TabOrderFollowsTheFormFromSatName)
{
    QStringList order;
    // Eleven stops, starting from where the focus is after the file opened.
    for (int i = 0; i < 11; ++i) {
        order << focusWidget()->objectName();
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"satCombo_1004", "degreeEdit_1005", "eastRadio_1006", "lnbLowCombo_1020",
                                  "lnbTypeCombo_1021", "lnbHighCombo_1022", "toneCombo_1023", "lnbPowerCombo_1025",
                                  "diseqcCombo_1026", "tpList_1001", "tvList_1002"}));
}

TEST_F(KeyboardOnlyTest, AfterASortTheSelectedServiceStaysSelectedAndInView)
{
    press(Qt::Key_2, Qt::ControlModifier);
    auto* list = control<QListView>(Serv::kIdcServList);
    // End selects the last TV service, so each sort has to move the selection to keep it current.
    press(Qt::Key_End);
    // A row reads "<number>. <name>". The part after ". " is the name, which the sort does not
    // change.
    const QString name = gui_test::currentServiceRow(list).section(QStringLiteral(". "), 1);
    for (int id : {ui::kCmdSortAlphabetic, ui::kCmdSortSatellite}) {
        command(id);
        ASSERT_TRUE(list->currentIndex().isValid()) << id;
        EXPECT_EQ(gui_test::currentServiceRow(list).section(QStringLiteral(". "), 1), name) << id;
        EXPECT_TRUE(list->selectionModel()->isSelected(list->currentIndex())) << id;
        // The current row's rectangle lies inside the viewport, so the sort scrolled to it.
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->currentIndex()))) << id;
        // The frame's selection follows the list as well, not only the view's current index.
        EXPECT_EQ(QString::fromStdString(m_frame->selection().serv->prog_name()), name) << id;
    }
}

TEST_F(KeyboardOnlyTest, TheFilterFieldCountsTheServicesItLetsThrough)
{
    press(Qt::Key_2, Qt::ControlModifier);
    auto* list = control<QListView>(Serv::kIdcServList);
    auto* count = m_frame->currentView()->findChild<QLabel*>(QStringLiteral("filterCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_FALSE(count->isVisible());
    // Ctrl+F puts the focus in the filter field, so the typed text goes there.
    press(Qt::Key_F, Qt::ControlModifier);
    type(QStringLiteral("sport"));
    const auto shown = gui_test::shownServiceRows(list).size();
    const auto all = gui_test::serviceRows(list).size();
    // Some rows pass and some do not, so the count reflects real filtering.
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, all);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->text(), QStringLiteral("%1 of %2").arg(shown).arg(all));
    // Escape clears the filter and hides the count again.
    press(Qt::Key_Escape);
    EXPECT_FALSE(count->isVisible());
}

// Add a satellite with its position, add two TPs, edit one, rename a
// service, move it with Ctrl+Down, sort, undo, save, reopen.
TEST_F(KeyboardOnlyTest, AWholeEditByKeysAlone)
{
    // A dialog's answer is set up once its menu is open: the menu bar's
    // key runs the event loop, which would start the answer too early.
    press(Qt::Key_S, Qt::AltModifier);
    // Queued while the Satellite menu is open; then A picks Add Satellite, and the dialog gets
    // Orbit.
    answerByKeys({QStringLiteral("Orbit")});
    press(Qt::Key_A); // Add Satellite...
    // After the add, the focus is in the new satellite's degree field.
    ASSERT_EQ(focusWidget(), control<QLineEdit>(Sat::kIdcDegree));
    type(QStringLiteral("39"));
    press(Qt::Key_Tab);
    for (const char* frequency : {"11111", "11222"}) {
        press(Qt::Key_S, Qt::AltModifier);
        // Each dialog gets a frequency and then, after a Tab, the symbol rate 27500.
        answerByKeys({QString::fromLatin1(frequency), QStringLiteral("27500")});
        press(Qt::Key_T); // Add Transponder...
    }
    auto* tps = control<QTreeView>(Sat::kIdcTpList);
    tabTo(tps);
    selectFirstRow();
    // F2 edits the first TP, 11111, to 11333.
    answerByKeys({QStringLiteral("11333")});
    press(Qt::Key_F2);
    EXPECT_EQ(tps->model()->index(0, 0).data().toString(), "11333");

    press(Qt::Key_2, Qt::ControlModifier);
    auto* services = control<QListView>(Serv::kIdcServList);
    const auto row = [services](int at) { return gui_test::serviceRows(services).value(at); };
    selectFirstRow();
    // The row that moves up when the renamed one moves down.
    const QString second = row(1);
    answerByKeys({QStringLiteral("Zz Renamed")});
    // Return on the selected service opens its edit dialog, and the new name is typed over the old
    // one.
    press(Qt::Key_Return);
    EXPECT_EQ(row(0), "1. Zz Renamed");
    // Ctrl+Down swaps the first two rows; the numbers stay with the positions.
    press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(row(1), "2. Zz Renamed");
    EXPECT_EQ(row(0), "1. " + second.section(QStringLiteral(". "), 1));
    // Alt+R, then O and A, as the mnemonics reach Sort and then Alphabetic.
    press(Qt::Key_R, Qt::AltModifier); // Service
    press(Qt::Key_O); // Sort
    press(Qt::Key_A); // Alphabetic
    EXPECT_TRUE(gui_test::currentServiceRow(services).endsWith(". Zz Renamed"))
        << gui_test::currentServiceRow(services).toStdString();
    // "Zz" sorts after the other names, so the renamed service leaves row 1 while staying current.
    EXPECT_NE(row(1), "2. Zz Renamed");
    // Ctrl+Z undoes only the sort, bringing back the order from before it.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(row(1), "2. Zz Renamed");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(m_frame->isModified());

    reopen();
    const SatRecord* orbit = satellite(m_frame->database(), "Orbit");
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->position(), east("39"));
    ASSERT_NE(orbit->firstTp, nullptr);
    ASSERT_NE(orbit->firstTp->next, nullptr);
    // The edited TP comes first, and the second added TP follows it.
    EXPECT_EQ(orbit->firstTp->frequency(), 11333);
    EXPECT_EQ(orbit->firstTp->next->frequency(), 11222);
    press(Qt::Key_2, Qt::ControlModifier);
    // After reopening, the TV list keeps the move, which the undone sort left in place.
    EXPECT_EQ(gui_test::serviceRows(control<QListView>(Serv::kIdcServList)).value(1), "2. Zz Renamed");
}

} // namespace
