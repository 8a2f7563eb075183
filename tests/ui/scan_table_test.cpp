// Satellites and TPs from scan tables in the satellite view on the offscreen
// platform, driven as a user does: the commands through their actions, keys
// into the dialog, message boxes answered by the test. Adding a satellite is
// undone, redone, saved and reopened; an update deletes the TPs the table
// lacks only when asked; the same table twice adds nothing.
#include "frame_fixture.h"
#include "gui_fixture.h"
#include "source_tree.h"

#include "bracketing_translator.h"
#include "core_wordings.h"
#include "db_fixture.h"

#include "ui/command_ids.h"
#include "ui/edit_history.h"
#include "ui/scan_table_dlg.h"
#include "ui/zel_sat_view.h"

#include "case_name.h"
#include "db/image.h"
#include "interchange/scan_table.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

using namespace gui_test;

using Sat = CZelSatView;

// Joins the scan tables directory and `name` with '/', so `tablePath("dvb-s/TKSat-1-87.2W")` names
// one table file inside the `dvb-s` folder.
QString tablePath(const QString& name)
{
    return QString::fromStdString(testsupport::scanTablesDir()) + u'/' + name;
}

constexpr int kAdd = ui::kCmdAddSatelliteFromScanTable;
constexpr int kUpdate = ui::kCmdUpdateTpsFromScanTable;

class ScanTableTest : public EditorViewTest {
public:
    void SetUp() override
    {
        EditorViewTest::SetUp();
        // Both folders are listed, so the dialog offers tables in either format. The setter is
        // static, so TearDown empties the list again before the next test runs.
        CScanTableDlg::setTableFolders({tablePath("dvb-s"), tablePath("dvb-legacy")});
    }
    void TearDown() override
    {
        CScanTableDlg::setTableFolders({});
        EditorViewTest::TearDown();
    }

    Sat* satView()
    {
        // Switches to the satellite view on every call. `qobject_cast` yields null when the
        // current view is not a `CZelSatView`, and the update test checks for that.
        m_frame->switchView(ui::kViewSatellite);
        return qobject_cast<Sat*>(m_frame->currentView());
    }
    QAction* command(int id)
    {
        // The Satellite menu's item, as the user reaches it.
        QAction* action = m_frame->action(id);
        // `ADD_FAILURE` is used rather than an ASSERT because gtest's fatal assertions can only
        // return from functions that return void. The null is handed back for the caller to check.
        if (!action)
            ADD_FAILURE() << "no action for command " << id;
        return action;
    }
    // The user runs the command: it must be on offer.
    void run(int id)
    {
        QAction* action = command(id);
        // A fatal assertion here only leaves `run` and not the calling test. A missing or disabled
        // action is recorded as a failure, and the test goes on without triggering it.
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
    }
    template <typename T>
    T* control(int id) const
    {
        // Looks the control up by its id in whatever view is current. Callers use the pointer
        // straight away, so the satellite view must be shown first.
        return findControl<T>(m_frame->currentView(), id);
    }
    QStringList tpRows() const
    {
        QStringList texts;
        // Reads through the view's model, so the rows come in the order the list shows them.
        const QAbstractItemModel* model = control<QTreeView>(Sat::kIdcTpList)->model();
        const auto cell = [model](int row, int column) { return model->index(row, column).data().toString(); };
        for (int i = 0; i < model->rowCount(); ++i)
            texts << QStringLiteral("%1 %2 %3").arg(cell(i, 0), cell(i, 2).left(1), cell(i, 1));
        return texts;
    }
    QStringList satelliteNames() const
    {
        QStringList names;
        // Walks the database's satellite chain through `next`, so the names come in chain order.
        // The tests rely on an added satellite appearing last.
        for (const SatRecord* sat = m_frame->database().satList; sat; sat = sat->next)
            names << QString::fromStdString(sat->name());
        return names;
    }
    QAction* undo() const { return m_frame->action(ui::kCmdEditUndo); }
    QAction* redo() const { return m_frame->action(ui::kCmdEditRedo); }
    std::vector<uint8_t> image() const
    {
        // The image is rebuilt from the database before it is read, so the bytes reflect the
        // current edits. `EXPECT` is used because this function returns a value.
        EXPECT_EQ(m_frame->document().buildImage(), DB_OK);
        return m_frame->image();
    }

    // Types `filter` into the dialog, walks `down` rows further, types
    // `name` over the preset one when given, and presses Enter.
    static void chooseTable(const QString& filter, int down = 0, const QString& name = {})
    {
        // This only registers a handler for the next modal dialog, so it must be called before the
        // command that opens it. Every key goes to whichever widget has focus at that moment.
        whenModalOpens([=](QDialog* dialog) {
            QTest::keyClicks(dialog->focusWidget(), filter);
            for (int i = 0; i < down; ++i)
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Down);
            if (!name.isNull()) {
                // The two Tabs rely on the dialog's focus order going from the filter to the list
                // and then to the name.
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab); // the list
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab); // the name
                // Ctrl+A selects the preset name, so the typed text replaces it instead of being
                // appended.
                QTest::keyClick(dialog->focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(dialog->focusWidget(), name);
            }
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
    }
};

TEST_F(ScanTableTest, AddedSatelliteUndoesRedoesAndSurvivesSaveAndReopen)
{
    m_frame->openFile(demoImagePath());
    // Save As writes a baseline copy first. After undo, the rebuilt image must equal these bytes,
    // which shows the add left nothing behind.
    m_files.chooseSave(path("saved.bin"));
    m_frame->onFileSaveAs();
    const std::vector<uint8_t> saved = readBytes(path("saved.bin"));
    ASSERT_FALSE(saved.empty());
    satView();
    const QStringList satellites = satelliteNames();
    const interchange::ScanTable table = interchange::readScanTableFile(tablePath("dvb-s/TKSat-1-87.2W").toStdString());
    // The expected TP count comes from parsing the same table file, so the report and the row
    // count are checked against the table itself.
    const auto tps = static_cast<int>(table.transponders.size());

    chooseTable("tksat", 0, "TK Sat 1");
    run(kAdd);
    EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("%1 TPs added, 0 already present, 0 skipped").arg(tps)});
    EXPECT_EQ(control<QComboBox>(Sat::kIdcSatCombo)->currentText(), "TK Sat 1");
    // The degree and the West side are expected to come from the table, whose file name ends in
    // 87.2W.
    EXPECT_EQ(control<QLineEdit>(Sat::kIdcDegree)->text(), "87.2");
    EXPECT_TRUE(control<QRadioButton>(Sat::kIdcWest)->isChecked());
    EXPECT_EQ(control<QComboBox>(Sat::kIdcLnbLow)->currentText(), "9750");
    EXPECT_EQ(control<QComboBox>(Sat::kIdcLnbHigh)->currentText(), "10600");
    EXPECT_EQ(tpRows().size(), tps);
    EXPECT_EQ(undo()->text(), "&Undo Add Satellite from Scan Table");
    // The image after the add is kept so that redo can be checked to restore exactly these bytes.
    const std::vector<uint8_t> added = image();

    undo()->trigger();
    EXPECT_EQ(satelliteNames(), satellites);
    EXPECT_TRUE(image() == saved);
    // Undoing back to the saved state must also clear the modified flag, not just restore the
    // bytes.
    EXPECT_FALSE(m_frame->isModified());
    redo()->trigger();
    EXPECT_TRUE(image() == added);
    EXPECT_EQ(control<QComboBox>(Sat::kIdcSatCombo)->currentText(), "TK Sat 1");
    EXPECT_EQ(tpRows().size(), tps);

    // The reopened file must hold the new satellite, so Save has to write to the file that Save As
    // chose.
    m_frame->onFileSave();
    m_frame->openFile(path("saved.bin"));
    EXPECT_EQ(satelliteNames(), satellites + QStringList{"TK Sat 1"});
    const SatRecord* sat = m_frame->database().satList;
    // Walks to the last satellite in the chain, because the name check above expects the new one
    // to be appended at the end.
    while (sat && sat->next)
        sat = sat->next;
    ASSERT_NE(sat, nullptr);
    EXPECT_EQ(sat->position(), *table.position);
    int stored = 0;
    for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next)
        ++stored;
    EXPECT_EQ(stored, tps);
    dbtest::expectConsistent(m_frame->database());
}

struct UpdateCase {
    const char* name;
    // The answer is given in advance to the question the update asks about deleting TPs that the
    // table lacks.
    QMessageBox::StandardButton answer; // to deleting the TP the table lacks
    // These are the expected `tpRows` after the update.
    QStringList rows;
    // This is the expected text of the report box. Its first line counts 3 added plus 2 present,
    // which covers all 5 TPs in the table.
    const char* report;
};

// The satellite has 11479 V and, 2 MHz off the table's 11503 H, 11505 H;
// the table lacks 12000 H.
const UpdateCase kUpdateCases[] = {
    {"Delete",
     QMessageBox::Yes,
     {"11479 V 15000", "11505 H 2000", "11816 V 2600", "12486 V 21702", "12544 V 30000"},
     "3 TPs added, 2 already present, 0 skipped\ndeleted: 12000 H 27500 kS/s"},
    {"Keep",
     QMessageBox::No,
     {"11479 V 15000", "11505 H 2000", "12000 H 27500", "11816 V 2600", "12486 V 21702", "12544 V 30000"},
     "3 TPs added, 2 already present, 0 skipped\nnot in the table: 12000 H 27500 kS/s"},
};

// gtest calls this to print a parameter, so failure messages show "Delete" or "Keep" instead of
// raw bytes.
void PrintTo(const UpdateCase& c, std::ostream* out)
{
    *out << c.name;
}

class UpdateFromTable : public ScanTableTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateFromTable, AddsWhatTheSatelliteLacksAndDeletesOnlyWhenTold)
{
    const UpdateCase& c = GetParam();
    // Astra is added first so that TKSat sits at index 1, which the combo box selects below.
    dbtest::addSat(m_frame->database(), "Astra", 1)->set_position(db::encodeOrbital(19, 2, false));
    SatRecord* sat = dbtest::addSat(m_frame->database(), "TKSat", 2);
    sat->set_position(db::encodeOrbital(87, 2, true));
    dbtest::addTp(m_frame->database(), sat, 11479, TpRecord::kVertical, 15000);
    // 11505 H lies 2 MHz from the table's 11503 H. The report counts it among the 2 already
    // present, together with 11479 V, and keeps its own row.
    dbtest::addTp(m_frame->database(), sat, 11505, TpRecord::kHorizontal, 2000);
    dbtest::addTp(m_frame->database(), sat, 12000, TpRecord::kHorizontal, 27500);
    Sat* view = satView();
    ASSERT_NE(view, nullptr);
    control<QComboBox>(Sat::kIdcSatCombo)->setCurrentIndex(1);
    // The rows before the update are kept so that a single undo can be compared against them.
    const QStringList before = tpRows();

    // The answer must be queued before the command runs, because the question box appears while
    // the command is running.
    m_boxes.answer(c.answer);
    chooseTable("87.2");
    run(kUpdate);
    // There are exactly two boxes: the delete question, which must name 12000 H, and then the
    // report.
    ASSERT_EQ(m_boxes.texts().size(), 2) << m_boxes.texts().join('|').toStdString();
    EXPECT_TRUE(m_boxes.texts()[0].contains("12000 H 27500 kS/s")) << m_boxes.texts()[0].toStdString();
    EXPECT_EQ(m_boxes.texts()[1], c.report);
    EXPECT_EQ(control<QComboBox>(Sat::kIdcSatCombo)->currentText(), "TKSat");
    EXPECT_EQ(tpRows(), c.rows);
    dbtest::expectConsistent(m_frame->database());

    // The whole update, with its adds and the optional delete, is a single history step, so one
    // undo restores `before`.
    EXPECT_EQ(m_frame->history().count(), 1) << "one step";
    undo()->trigger();
    EXPECT_EQ(tpRows(), before);
    redo()->trigger();
    EXPECT_EQ(tpRows(), c.rows);
}

// The empty prefix and `CaseName` give each instance a readable name.
INSTANTIATE_TEST_SUITE_P(, UpdateFromTable, ::testing::ValuesIn(kUpdateCases), testsupport::CaseName());

TEST_F(ScanTableTest, ALongListOfTpsNotInTheTableIsCutToFitTheScreen)
{
    SatRecord* sat = dbtest::addSat(m_frame->database(), "TKSat", 1);
    sat->set_position(db::encodeOrbital(87, 2, true));
    // This creates 23 TPs at 10000, 10010, … 10220 MHz, all vertical and none of them in the
    // table.
    for (int i = 0; i < 23; ++i)
        dbtest::addTp(m_frame->database(), sat, 10000 + 10 * i, TpRecord::kVertical, 27500);
    satView();

    m_boxes.answer(QMessageBox::No);
    chooseTable("tksat");
    run(kUpdate);
    // `value(0)` returns an empty string when no box was shown, so a missing box fails the checks
    // instead of crashing.
    const QStringList question = m_boxes.texts().value(0).split('\n');
    // The question lists 20 TPs, 10000 through 10190, and then "… and 3 more" for the rest: 20 + 3
    // = 23.
    EXPECT_TRUE(question.contains("10190 V 27500 kS/s"));
    EXPECT_FALSE(question.contains("10200 V 27500 kS/s"));
    EXPECT_TRUE(question.contains("… and 3 more")) << m_boxes.texts().value(0).toStdString();
    const QStringList report = m_boxes.texts().value(1).split('\n');
    EXPECT_EQ(report.size(), 21);
    EXPECT_EQ(report.value(20), "… and 4 more");
}

// The tables' positions and the TPs the question lists each come through
// the catalog whole, side and polarisation letters included.
TEST_F(ScanTableTest, PositionsAndTpsAreTranslatedWhole)
{
    BracketingTranslator bracketing;
    // The translator lives on the stack, so it is removed right after the run. It must not stay
    // installed after it goes out of scope.
    QCoreApplication::installTranslator(&bracketing);
    SatRecord* sat = dbtest::addSat(m_frame->database(), "TKSat", 1);
    sat->set_position(db::encodeOrbital(87, 2, true));
    dbtest::addTp(m_frame->database(), sat, 10000, TpRecord::kVertical, 27500);
    satView();

    QStringList positions;
    whenModalOpens([&positions](QDialog* dialog) {
        QTest::keyClicks(dialog->focusWidget(), "tksat");
        const auto* tables = dialog->findChild<QTreeWidget*>();
        // Only rows that the typed filter leaves visible are collected. Column 1 is the position
        // column.
        for (int i = 0; i < tables->topLevelItemCount(); ++i)
            if (!tables->topLevelItem(i)->isHidden())
                positions << tables->topLevelItem(i)->text(1);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    m_boxes.answer(QMessageBox::No);
    run(kUpdate);
    QCoreApplication::removeTranslator(&bracketing);

    ASSERT_FALSE(positions.isEmpty());
    for (const QString& position : positions)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^⟦[0-9.]+ [WE]⟧$")).match(position).hasMatch())
            << position.toStdString();
    EXPECT_TRUE(m_boxes.texts().value(0).split('\n').contains("⟦10000 V 27500 kS/s⟧"))
        << m_boxes.texts().value(0).toStdString();
}

TEST_F(ScanTableTest, TheSameTableTwiceOffersTheSatelliteThereAndAddsNothing)
{
    satView();
    chooseTable("tksat");
    run(kAdd);
    const QStringList rows = tpRows();
    ASSERT_EQ(rows.size(), 5);
    // Boxes from the first add are forgotten, so `texts()` below holds only the second run's
    // question and report.
    m_boxes.forgetShown();

    m_boxes.answer(QMessageBox::Yes); // update the one there
    // `down = 1` picks the second table that matches "tksat", the one in the one-line format.
    chooseTable("tksat", 1); // the same TPs in the one-line format
    run(kAdd);
    EXPECT_EQ(m_boxes.texts(),
              QStringList({"TKSat-1 sits at that position already.\n\nUpdate its TPs from the scan table ?",
                           "0 TPs added, 5 already present, 0 skipped"}));
    EXPECT_EQ(satelliteNames(), QStringList{"TKSat-1"});
    EXPECT_EQ(tpRows(), rows);
    // The count stays at 1, so an update that adds nothing leaves no further undo step.
    EXPECT_EQ(m_frame->history().count(), 1);
}

TEST_F(ScanTableTest, WithoutInstalledTablesTheDialogSaysHowToGetThemAndOpensAnyFile)
{
    // This points at a folder with no tables in it, so the list is empty and the dialog shows its
    // hint.
    CScanTableDlg::setTableFolders({path("no-tables")});
    satView();
    // With no satellite in the database, the update command is not on offer.
    EXPECT_FALSE(command(kUpdate)->isEnabled()) << "no satellite to update";
    writeBytes(path("notes.txt"), {'h', 'i', '\n'});
    // The two queued files are used in order by the two Browse clicks below: first the text file,
    // then the legacy table.
    m_files.chooseOpen(path("notes.txt"));
    m_files.chooseOpen(tablePath("dvb-legacy/Intelsat-35e-34.5W"));

    whenModalOpens([this](QDialog* dialog) {
        EXPECT_TRUE(dialog->findChild<QLabel*>("hintLabel")->text().contains("dtv-scan-tables"));
        EXPECT_TRUE(dialog->findChild<QLabel*>("hintLabel")->isVisible());
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        // Pressing Enter with no table chosen only brings up this message, and the dialog stays
        // open for the next steps.
        EXPECT_EQ(m_boxes.texts().value(0), "Please choose a scan table.");

        auto* other = dialog->findChild<QPushButton*>("browseButton");
        QTest::mouseClick(other, Qt::LeftButton);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(m_boxes.texts().value(1).contains("notes.txt")) << m_boxes.texts().value(1).toStdString();
        EXPECT_TRUE(dialog->isVisible()) << "a file that is not a table leaves the dialog open";

        QTest::mouseClick(other, Qt::LeftButton);
        auto* name = dialog->findChild<QLineEdit*>("nameEdit");
        // The preset name is taken from the file name, up to the part with the position.
        EXPECT_EQ(name->text(), "Intelsat-35e");
        name->setFocus();
        QTest::keyClicks(name, "ABC");
        // Only the "A" is accepted, because the name field holds at most 13 characters:
        // "Intelsat-35e" is 12, so one more fits.
        EXPECT_EQ(name->text(), "Intelsat-35eA") << "13 characters";
        QTest::keyClick(name, Qt::Key_Return);
    });
    run(kAdd);
    EXPECT_EQ(satelliteNames(), QStringList{"Intelsat-35eA"});
    EXPECT_EQ(control<QLineEdit>(Sat::kIdcDegree)->text(), "34.5");
    // Once a satellite exists, the update command becomes available.
    EXPECT_TRUE(command(kUpdate)->isEnabled());
}

// Why a table is refused or a line skipped is put together in the catalog's
// language at each level, the line number and the text in their places.
TEST_F(ScanTableTest, ARefusedTableAndASkippedLineAreToldInTheLanguage)
{
    // The object is kept alive for the whole test, and the German texts expected below come out
    // under it.
    CoreWordings language;
    satView();
    const std::string refused = "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = x\n";
    const std::string skipping = "S 10719000 V 27500000\nS 11000000 Q 27500000\n";
    writeBytes(path("Bad-34.5W"), {refused.begin(), refused.end()});
    writeBytes(path("Half-34.5W"), {skipping.begin(), skipping.end()});
    m_files.chooseOpen(path("Bad-34.5W"));
    m_files.chooseOpen(path("Half-34.5W"));

    whenModalOpens([this](QDialog* dialog) {
        auto* other = dialog->findChild<QPushButton*>("browseButton");
        QTest::mouseClick(other, Qt::LeftButton);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(m_boxes.texts().value(0),
                  "Keine Sendertabelle (Frequenz „x“ ist keine ganze Zahl (Zeile 3), kein lesbarer TP): Bad-34.5W");
        QTest::mouseClick(other, Qt::LeftButton);
        // Pressing Enter in the name field accepts the preset name and closes the dialog with the
        // second file.
        QTest::keyClick(dialog->findChild<QLineEdit*>("nameEdit"), Qt::Key_Return);
    });
    run(kAdd);
    EXPECT_EQ(satelliteNames(), QStringList{"Half"});
    EXPECT_TRUE(m_boxes.texts().value(1).split('\n').contains("Polarisation „Q“ ist weder H, V, L noch R: Zeile 2 "
                                                              "übersprungen"))
        << m_boxes.texts().value(1).toStdString();
}

} // namespace
