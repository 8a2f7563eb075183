// A value typed into a field and seen on screen reaches the saved file, or
// is refused before any command runs: each sequence typed as the user
// types it into the demo file, saved, and read back by opening the file
// again. Also the document state after an import and the window's size
// when the blank form comes back.
#include "keyboard_fixture.h"
#include "service_list_probe.h"

#include "ui/dialog_units.h"
#include "ui/main_frame.h"
#include "ui/zel_editor_view.h"
#include "ui/zel_sat_view.h"
#include "ui/zel_serv_view.h"

#include "edit/selection.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStatusBar>
#include <QToolBar>

#include <functional>

namespace {

using namespace gui_test;
using Sat = CZelSatView;
using Serv = CZelServView;

const QString kJsonType = QStringLiteral("JSON channel database (*.json)");

// Keyboard-driven fixture: each test types into m_frame as a user would, then calls reopen() to
// read the document back from disk, so only values that reached the saved bytes pass.
class TypedValuesTest : public KeyboardTest {
public:
    // Looked up by control id on each call, so after a view switch that rebuilds the page the new
    // Degree field is found, not a stale pointer.
    QLineEdit* degree() const { return control<QLineEdit>(Sat::kIdcDegree); }
    void clickToolbar(int id) const
    {
        // Clicks the button the toolbar shows for the command's action, as a user would, instead
        // of triggering the action directly; the ASSERT ends only this helper when the toolbar has
        // no button for that action.
        QWidget* button = m_frame->toolBar()->widgetForAction(m_frame->action(id));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // From Sat Name, where the page starts, to Degree, typing over it.
    void typePosition(const QString& text) const
    {
        // Ctrl+A selects the whole field, so the typed text replaces the stored value instead of
        // being inserted into it.
        press(Qt::Key_A, Qt::ControlModifier);
        type(text);
    }
};

TEST_F(TypedValuesTest, APositionTypedAfterAddSatelliteIsStoredByTabEnterOrSave)
{
    // One way of ending a typed position; each ending types a different value, so after reopening
    // every satellite is checked against its own number.
    struct Ending {
        const char* name; // also the satellite's
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* position;
    };
    // Each ending adds its own satellite named after it; for example "Enter" adds a satellite
    // called Enter and stores 24.5 by pressing Return.
    const Ending endings[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "23.5"},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "24.5"},
        {"Save", Qt::Key_S, Qt::ControlModifier, "25.5"},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // Queued before the command so the Add Satellite name dialog is answered with the ending's
        // name as soon as it opens.
        answerByKeys({QString::fromLatin1(ending.name)});
        command(ui::kCmdAddSatellite);
        // Add Satellite must leave focus on Degree with "0" selected, so the typed digits replace
        // it rather than follow it.
        ASSERT_EQ(focusWidget(), degree());
        ASSERT_EQ(degree()->selectedText(), "0");
        type(QString::fromLatin1(ending.position));
        press(ending.key, ending.modifiers);
        EXPECT_EQ(degree()->text(), ending.position);
        // The position is its own history step on top of the add, whichever key ended it.
        EXPECT_EQ(m_frame->action(ui::kCmdEditUndo)->text(), "&Undo Satellite Position");
    }
    // The last ending saved with Ctrl+S, which must also carry the positions ended by Tab and
    // Enter into the file.
    EXPECT_FALSE(m_frame->isModified());

    reopen();
    for (const Ending& ending : endings) {
        const SatRecord* sat = satellite(m_frame->database(), ending.name);
        ASSERT_NE(sat, nullptr) << ending.name;
        EXPECT_EQ(sat->position(), east(ending.position)) << ending.name;
    }
}

TEST_F(TypedValuesTest, APositionTypedBeforeAToolbarViewSwitchIsStored)
{
    press(Qt::Key_Tab);
    ASSERT_EQ(focusWidget(), degree());
    typePosition(QStringLiteral("45"));
    // Leaving the satellite page by toolbar must commit the typed 45 before the page goes away;
    // coming back shows it kept.
    clickToolbar(ui::kCmdViewTv);
    ASSERT_EQ(m_frame->currentViewId(), ui::kViewService);
    clickToolbar(ui::kCmdViewSatellite);
    EXPECT_EQ(degree()->text(), "45");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(m_frame->isModified());

    reopen();
    EXPECT_EQ(satellite(m_frame->database(), "Astra 19.2E")->position(), east("45"));
}

TEST_F(TypedValuesTest, ARefusedPositionStopsEveryCommandAndEscPutsTheStoredOneBack)
{
    // One stored step first, so that Undo has something to take back.
    press(Qt::Key_Tab);
    // Stores 20 with Return as one undoable step; the file on disk still holds the position as
    // opened.
    typePosition(QStringLiteral("20"));
    press(Qt::Key_Return);
    ASSERT_TRUE(m_frame->action(ui::kCmdEditUndo)->isEnabled());
    // Snapshot of the file on disk, compared after all routes to prove none of them wrote it.
    const std::vector<uint8_t> original = readBytes(m_document);

    // A command that would leave the field; the refusal must stop each one before it runs.
    struct Route {
        const char* name;
        std::function<void()> go;
    };
    const Route routes[] = {
        {"Save", [this] { press(Qt::Key_S, Qt::ControlModifier); }},
        {"Close", [this] { press(Qt::Key_W, Qt::ControlModifier); }},
        {"TV page by key", [this] { press(Qt::Key_2, Qt::ControlModifier); }},
        {"TV page by toolbar", [this] { clickToolbar(ui::kCmdViewTv); }},
        {"Undo", [this] { command(ui::kCmdEditUndo); }},
        {"Export", [this] { command(ui::kCmdFileExport); }},
        {"close box", [this] { m_frame->close(); }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        ASSERT_EQ(focusWidget(), degree());
        typePosition(QStringLiteral("28.2")); // Astra 28.2E's
        // Clears earlier boxes so texts() holds only what this route raised.
        m_boxes.forgetShown();
        route.go();
        EXPECT_EQ(m_boxes.texts(), QStringList{"[Eest 28.2] has been exist !"});
        // The frame is still open on the satellite page with the same document, and no file dialog
        // was asked for, so the command did not run.
        EXPECT_TRUE(m_frame->isVisible());
        EXPECT_EQ(m_frame->currentViewId(), ui::kViewSatellite);
        EXPECT_EQ(m_frame->documentName(), m_document);
        EXPECT_EQ(m_files.captions().size(), 1) << "only the Open at the start asked for a file";
        ASSERT_EQ(focusWidget(), degree());
        // Escape puts the stored 20 back, so every route starts from the same state.
        press(Qt::Key_Escape);
        EXPECT_EQ(degree()->text(), "20");
    }
    EXPECT_EQ(readBytes(m_document), original);

    // Saving now stores the 20 from the earlier step, checked after reopening.
    press(Qt::Key_S, Qt::ControlModifier);
    reopen();
    EXPECT_EQ(satellite(m_frame->database(), "Astra 19.2E")->position(), east("20"));
}

TEST_F(TypedValuesTest, AVidTypedThroughZeroKeepsEditingTheSameService)
{
    press(Qt::Key_2, Qt::ControlModifier);
    auto* list = control<QListView>(Serv::kIdcServList);
    const auto rowCount = [&list] { return gui_test::serviceRows(list).size(); };
    ASSERT_EQ(focusWidget(), list);
    selectFirstRow();
    ASSERT_TRUE(list->currentIndex().isValid());
    const QString row = gui_test::currentServiceRow(list);
    // The service name is the row text after ". "; for a row "3. News" it is "News".
    const std::string name = row.section(QStringLiteral(". "), 1).toStdString();
    const auto tvRows = rowCount();
    auto* vid = control<QLineEdit>(Serv::kIdcVid);
    for (int i = 0; i < 4; ++i) // back past the group chooser, the filter and CAS
        press(Qt::Key_Backtab);
    ASSERT_EQ(focusWidget(), vid);

    // After Ctrl+A and typing "100", Home then Delete removes the 1 and leaves "00", a zero VID:
    // the service drops out of the TV list, yet the SID field still shows that same service.
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("100"));
    press(Qt::Key_Home);
    press(Qt::Key_Delete);
    EXPECT_EQ(vid->text(), "00");
    EXPECT_EQ(rowCount(), tvRows - 1) << "a radio service now";
    EXPECT_EQ(control<QLineEdit>(Serv::kIdcSid)->text().toInt(), service(m_frame->database(), name)->sid());
    // Typing 7 at the start gives "700": the service returns to the TV list at the same row and
    // stays current.
    type(QStringLiteral("7"));
    EXPECT_EQ(vid->text(), "700");
    EXPECT_EQ(service(m_frame->database(), name)->vid(), 700);
    EXPECT_EQ(rowCount(), tvRows);
    EXPECT_EQ(gui_test::currentServiceRow(list), row);
    press(Qt::Key_S, Qt::ControlModifier);

    reopen();
    ASSERT_NE(service(m_frame->database(), name), nullptr);
    EXPECT_EQ(service(m_frame->database(), name)->vid(), 700);

    // Through 0 again, then a click on the row that now stands first.
    press(Qt::Key_2, Qt::ControlModifier);
    list = control<QListView>(Serv::kIdcServList);
    selectFirstRow();
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Backtab);
    press(Qt::Key_A, Qt::ControlModifier);
    // A zero VID again removes the selected service from the list; the row that then stands first
    // is clicked, and the form must switch to that service rather than keep editing the removed
    // one.
    type(QStringLiteral("0"));
    ASSERT_EQ(rowCount(), tvRows - 1);
    const QString first = gui_test::serviceRows(list).value(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_NE(m_frame->selection().serv, nullptr);
    EXPECT_EQ(QString::fromStdString(m_frame->selection().serv->prog_name()), first.section(QStringLiteral(". "), 1));
    EXPECT_EQ(control<QLineEdit>(Serv::kIdcVid)->text().toInt(), m_frame->selection().serv->vid());
}

TEST_F(TypedValuesTest, AfterAnImportTheNextFileOpensAndClosesUnchanged)
{
    // Exports the open document to list.json and imports it back, leaving the document modified
    // with the import's totals in the status bar.
    m_files.chooseSave(path(QStringLiteral("list.json")), kJsonType);
    command(ui::kCmdFileExport);
    m_files.chooseOpen(path(QStringLiteral("list.json")), kJsonType);
    command(ui::kCmdFileImport);
    EXPECT_TRUE(m_frame->isModified());
    EXPECT_TRUE(m_frame->statusBar()->currentMessage().startsWith(QStringLiteral("Imported list.json: the document "
                                                                                 "now holds 5 satellites")))
        << m_frame->statusBar()->currentMessage().toStdString();

    // The imported list is dropped; the file opened after it is as saved.
    m_boxes.answer(QMessageBox::No);
    // The No answer drops the import at the save prompt; exactly one box is expected, and the file
    // opened afterwards is unmodified, so Close then raises no box.
    m_files.chooseOpen(m_document);
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(m_boxes.shown().size(), 1U);
    EXPECT_FALSE(m_frame->isModified());
    m_boxes.forgetShown();
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(m_boxes.texts(), QStringList());

    // The same after an import that is closed unsaved.
    m_files.chooseOpen(m_document);
    press(Qt::Key_O, Qt::ControlModifier);
    m_files.chooseOpen(path(QStringLiteral("list.json")), kJsonType);
    command(ui::kCmdFileImport);
    m_boxes.answer(QMessageBox::No);
    press(Qt::Key_W, Qt::ControlModifier);
    m_boxes.forgetShown();
    m_files.chooseOpen(m_document);
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(m_boxes.texts(), QStringList());
    EXPECT_EQ(m_frame->documentName(), m_document);
}

TEST_F(TypedValuesTest, TheBlankFormComesBackAtItsSizeInDialogUnits)
{
    m_frame->resize(1180, 984);
    // Resizing may happen asynchronously on the window system, so the test waits until the frame
    // reports the new size.
    ASSERT_TRUE(waitUntil([this] { return m_frame->size() == QSize(1180, 984); }));
    // Pixel size of the form's dialog units in the frame's font; the ASSERT rejects a font so
    // small that one unit is under a pixel.
    const QSize form = ui::dialogUnitsToPixels(CZelEditorView::kFormUnits, m_frame->font());
    ASSERT_GT(form.width(), CZelEditorView::kFormUnits.width()) << "a font this small shows nothing";

    press(Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(m_frame->currentViewId(), ui::kViewBlank);
    // After Ctrl+W the blank view's central widget takes the form size, clipped to the 1180x984
    // window, and the frame does not grow past it.
    EXPECT_TRUE(waitUntil([&] { return m_frame->centralWidget()->size() == form.boundedTo(QSize(1180, 984)); }))
        << m_frame->centralWidget()->width() << "x" << m_frame->centralWidget()->height();
    EXPECT_LE(m_frame->width(), 1180);
    EXPECT_LE(m_frame->height(), 984);
}

} // namespace
