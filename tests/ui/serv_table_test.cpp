// The service page's table (View > Details): its columns against the
// database, a header click that sorts the display only, Apply This Order
// as one step through undo, redo, save and reopen, the filter, the keys and
// drops in the table, and the layout kept in the INI file.
#include "frame_fixture.h"
#include "gui_fixture.h"

#include "db_fixture.h"

#include "edit/service_edits.h"

#include "ui/command_ids.h"
#include "ui/edit_history.h"
#include "ui/editor_views.h"
#include "ui/main_frame.h"
#include "ui/service_list_model.h"
#include "ui/zel_serv_view.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace {

using namespace gui_test;
using dbtest::addSat;
using dbtest::addServ;
using dbtest::addTp;
using dbtest::tableNames;
using Model = ui::ServiceListModel;
using Names = std::vector<std::string>;

// The page of the frame's TV services and its table.
class TablePage {
public:
    // The page holds a reference to the frame, so it must be rebuilt whenever the fixture replaces
    // `m_frame`.
    explicit TablePage(CMainFrame& frame) : m_frame(frame) {}

    CZelServView* showTv()
    {
        QAction* tv = m_frame.action(ui::kCmdViewTv);
        // The TV command is enabled first so that the trigger switches to the TV page whatever
        // state the document left the command in.
        tv->setEnabled(true);
        tv->trigger();
        return view();
    }
    CZelServView* view() const { return qobject_cast<CZelServView*>(m_frame.currentView()); }
    // The table is found by its object name, and the list as the view's only `QListView`.
    QTableView* table() const { return view()->findChild<QTableView*>(QStringLiteral("servTable")); }
    QListView* list() const { return view()->findChild<QListView*>(); }
    // This is the page the stacked widget currently shows. Tests compare it with `table()` or
    // `list()` to tell which layout is active.
    QWidget* shownLayout() const { return view()->findChild<QStackedWidget*>()->currentWidget(); }
    // One column of the table, rows in the order it shows them.
    QStringList column(int column) const
    {
        QStringList cells;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            cells << table()->model()->index(row, column).data().toString();
        return cells;
    }
    QStringList cells(int shownRow) const
    {
        QStringList cells;
        // Cells are gathered from `kNumber` onward, so index 0 of the result is the number column.
        // The offset is subtracted again when the header list is indexed.
        for (int column = Model::kNumber; column < Model::kColumnCount; ++column)
            cells << table()->model()->index(shownRow, column).data().toString();
        return cells;
    }
    QStringList headers() const
    {
        QStringList texts;
        for (int column = Model::kNumber; column < Model::kColumnCount; ++column)
            texts << table()->model()->headerData(column, Qt::Horizontal).toString();
        return texts;
    }
    void chooseLayout(int command) const
    {
        QAction* layout = m_frame.action(command);
        ASSERT_TRUE(layout->isEnabled());
        layout->trigger();
    }
    // A click on the header of `column`, as the user sorts the display.
    void clickHeader(int column) const
    {
        QHeaderView* header = table()->horizontalHeader();
        // The click lands in the middle of the section, in viewport coordinates, so the header
        // sees it as a click on that column.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    void selectShownRows(const std::vector<int>& rows) const
    {
        // The selection is cleared first so that only the given shown rows end up selected. The
        // `Rows` flag selects each whole row.
        table()->clearSelection();
        for (int row : rows)
            table()->selectionModel()->select(table()->model()->index(row, Model::kNumber),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QStringList selectedNames() const
    {
        QStringList names;
        // This reads the view's own idea of the selection, which the moves, drops and layout
        // switches must keep in step with the table.
        for (const ServRecord* serv : view()->selectedServices())
            names << QString::fromLatin1(serv->prog_name());
        return names;
    }

private:
    CMainFrame& m_frame;
};

template <typename Base>
class WithTablePage : public Base {
public:
    void SetUp() override
    {
        // The base fixture's SetUp creates `m_frame`, so the page can only be built after it runs.
        // The `this->` is needed because `Base` is a dependent base class.
        Base::SetUp();
        m_page = std::make_unique<TablePage>(*this->m_frame);
    }
    void showFrame() const
    {
        this->m_frame->show();
        // The frame must be shown and exposed, so that header positions and `visualRect` values
        // are real screen geometry.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this->m_frame.get()));
    }
    QAction* apply() const { return this->m_frame->action(ui::kCmdApplyThisOrder); }

    std::unique_ptr<TablePage> m_page;
};

using ServTableTest = WithTablePage<EditorViewTest>;
using DemoTableTest = WithTablePage<DemoDocumentTest>;

TEST_F(ServTableTest, DetailsShowsEveryFieldOwnerFlagAndGroupOfTheServices)
{
    DbState& db = m_frame->database();
    TpRecord* hotBird = addTp(db, addSat(db, "Hot Bird", 1), 11034, TpRecord::kHorizontal);
    TpRecord* astra = addTp(db, addSat(db, "Astra", 2), 12603, TpRecord::kVertical);
    // The last argument of `addServ` shows up in the VID column. The "Radio" service, given 0, is
    // left out of the TV table.
    ServRecord* first = addServ(db, astra, "Das Erste", 601);
    first->set_sid(28106);
    first->set_aid(602);
    first->set_pcr(601);
    first->set_pmt(60000);
    // Lock, the CAS flag and groups 0 and 5; bits the table does not show stay set.
    first->set_attr(ServRecord::kAttrLock | ServRecord::kAttrCas | ServRecord::favBit(0) | ServRecord::favBit(5) | 1u);
    addServ(db, hotBird, "Radio", 0);
    ServRecord* second = addServ(db, hotBird, "Rai 1", 512);
    second->set_attr(ServRecord::kAttrSkip | ServRecord::favBit(2));
    const char* groups[] = {"Sport", "News", "Kids", "Music", "Film", "Doku"};
    // These are the six group names, in the order the group columns appear in the header.
    for (int g = 0; g < kFavGroupCount; ++g)
        db.favGroups[g].set_name(groups[g]);

    m_page->showTv();
    EXPECT_EQ(m_page->shownLayout(), m_page->list()) << "the list is the default";
    m_page->chooseLayout(ui::kCmdViewDetails);
    ASSERT_EQ(m_page->shownLayout(), m_page->table());
    EXPECT_TRUE(m_frame->action(ui::kCmdViewDetails)->isChecked());
    EXPECT_FALSE(m_frame->action(ui::kCmdViewList)->isChecked());
    EXPECT_TRUE(m_page->table()->isColumnHidden(Model::kTitle));

    EXPECT_EQ(m_page->headers(),
              QStringList({"No.", "Name", "Satellite", "TP", "SID", "VID", "AID", "PCR", "PMT", "CAS", "Lock", "Skip",
                           "Sport", "News", "Kids", "Music", "Film", "Doku"}));
    const QString on = QStringLiteral("\u2713");
    // The checkmark columns for Das Erste come from its attributes. CAS and Lock are set, Skip is
    // not, and Sport and Doku are marked from `favBit(0)` and `favBit(5)`.
    EXPECT_EQ(m_page->cells(0), QStringList({"1", "Das Erste", "Astra", "12603 V", "28106", "601", "602", "601",
                                             "60000", on, on, "", on, "", "", "", "", on}));
    // For Rai 1, Skip is set and Kids is marked from `favBit(2)`. Fields never set show as 0.
    EXPECT_EQ(m_page->cells(1), QStringList({"2", "Rai 1", "Hot Bird", "11034 H", "0", "512", "0", "0", "0", "", "", on,
                                             "", "", on, "", "", ""}));
    EXPECT_EQ(m_page->table()->model()->rowCount(), 2) << "TV services only";

    // The header reads a group's name as it stands.
    db.favGroups[1].set_name("Nachrichten");
    QAction* down = m_frame->action(ui::kCmdMoveServiceDown);
    // Das Erste is shown first and is moved down one row. The group renamed just above is read
    // afresh once the model lists again after the move.
    m_page->selectShownRows({0});
    const int nameWidth = m_page->table()->columnWidth(Model::kName);
    ASSERT_TRUE(down->isEnabled());
    down->trigger();
    EXPECT_EQ(m_page->table()->columnWidth(Model::kName), nameWidth) << "the columns keep their widths";
    // Group 1's header sits at `kFirstFavourite + 1`. `kNumber` is subtracted because `headers()`
    // starts at that column.
    EXPECT_EQ(m_page->headers()[Model::kFirstFavourite + 1 - Model::kNumber], "Nachrichten");
    EXPECT_EQ(m_page->column(Model::kName), QStringList({"Rai 1", "Das Erste"}));
    EXPECT_EQ(m_page->selectedNames(), QStringList{"Das Erste"}) << "the selection follows the move in the table";
    EXPECT_TRUE(m_page->table()->isColumnHidden(Model::kTitle)) << "after the model listed anew";
}

// The TV services' names in channel order, and as a stable sort by SID puts them.
QStringList channelNames(const DbState& db)
{
    QStringList names;
    for (const std::string& name : tableNames(db))
        names << QString::fromLatin1(name);
    return names;
}

std::vector<const ServRecord*> tvServices(const DbState& db)
{
    std::vector<const ServRecord*> tv;
    // Services are taken in `servTable` order, which is the channel order, and radio services are
    // skipped.
    for (int i = 0; i < db.servCount; ++i)
        if (!db.servTable[i]->isRadio())
            tv.push_back(db.servTable[i]);
    return tv;
}

QStringList namesOf(const std::vector<const ServRecord*>& services)
{
    QStringList names;
    for (const ServRecord* serv : services)
        names << QString::fromLatin1(serv->prog_name());
    return names;
}

TEST_F(DemoTableTest, AHeaderSortsTheDisplayOnlyAndApplyThisOrderMakesItTheChannelOrder)
{
    DbState& db = m_frame->database();
    const QStringList opened = channelNames(db);
    std::vector<const ServRecord*> bySid = tvServices(db);
    // The sort is stable, so services with equal SIDs keep their channel order. This gives exactly
    // the order the SID column sort is expected to show.
    std::stable_sort(bySid.begin(), bySid.end(), [](const ServRecord* a, const ServRecord* b) {
        return edit::serviceNumber(a, edit::ServiceNumber::Sid) < edit::serviceNumber(b, edit::ServiceNumber::Sid);
    });
    // If the demo were already in SID order, the sort and the apply would change nothing and the
    // test would prove nothing.
    ASSERT_NE(namesOf(bySid), namesOf(tvServices(db))) << "the demo's TV services are not in SID order";

    m_page->showTv();
    m_page->chooseLayout(ui::kCmdViewDetails);
    showFrame();
    // With no display sort, the table already shows the channel order, so there is nothing to
    // apply.
    EXPECT_FALSE(apply()->isEnabled()) << "the table shows the channel order";
    m_page->clickHeader(Model::kSid);
    // Numbers sort as numbers: SID 51 before 900 before 10301.
    EXPECT_EQ(m_page->column(Model::kName), namesOf(bySid));
    EXPECT_EQ(channelNames(db), opened) << "the display alone";
    EXPECT_FALSE(m_frame->isModified());
    // Dragging is off while the display is sorted. Drops are only allowed while the rows show the
    // channel order.
    EXPECT_FALSE(m_page->table()->dragEnabled()) << "no drops between rows of another order";

    m_page->selectShownRows({0, 2});
    const QStringList selected = m_page->selectedNames();
    ASSERT_EQ(selected.size(), 2);
    ASSERT_TRUE(apply()->isEnabled());
    apply()->trigger();
    // An indicator of -1 means no section is sorted. After the apply, the shown order is the
    // channel order itself.
    EXPECT_EQ(m_page->table()->horizontalHeader()->sortIndicatorSection(), -1) << "the display sort is cleared";
    EXPECT_EQ(m_page->column(Model::kName), namesOf(bySid)) << "the order shown stays";
    EXPECT_EQ(namesOf(tvServices(db)), namesOf(bySid));
    // Once applied, the shown first row carries channel number 1.
    EXPECT_EQ(m_page->column(Model::kNumber).first(), "1");
    EXPECT_TRUE(m_page->table()->dragEnabled());
    EXPECT_FALSE(apply()->isEnabled());
    QStringList stillSelected = m_page->selectedNames();
    std::sort(stillSelected.begin(), stillSelected.end());
    QStringList wasSelected = selected;
    std::sort(wasSelected.begin(), wasSelected.end());
    EXPECT_EQ(stillSelected, wasSelected) << "the selection survives";
    // The radio services keep their slots in the table.
    const QStringList applied = channelNames(db);
    // Only TV services were reordered, so each radio service must sit in the same `servTable` slot
    // as when the file was opened.
    for (int slot = 0; slot < db.servCount; ++slot) {
        if (db.servTable[slot]->isRadio()) {
            EXPECT_EQ(applied[slot], opened[slot]) << slot;
        }
    }

    QAction* undo = m_frame->action(ui::kCmdEditUndo);
    EXPECT_EQ(undo->text(), "&Undo Apply This Order");
    EXPECT_EQ(m_frame->history().count(), 1) << "one step";
    undo->trigger();
    EXPECT_EQ(channelNames(db), opened);
    // Undoing the single step returns to the opened state, so the document is no longer modified.
    EXPECT_FALSE(m_frame->isModified());
    EXPECT_EQ(m_page->column(Model::kName), namesOf(tvServices(db)));
    m_frame->action(ui::kCmdEditRedo)->trigger();
    EXPECT_EQ(channelNames(db), applied);

    QAction* save = m_frame->action(ui::kCmdFileSave);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    EXPECT_FALSE(m_frame->isModified());
    m_frame->onFileClose();
    // The document is closed and opened again, so the new order has to come from the saved file
    // and not from memory.
    openDocument();
    EXPECT_EQ(channelNames(m_frame->database()), applied) << "saved and read back";
}

TEST_F(DemoTableTest, TheFilterWorksInTheTableAndKeepsApplyThisOrderOff)
{
    m_page->showTv();
    m_page->chooseLayout(ui::kCmdViewDetails);
    showFrame();
    // The table is sorted by name before filtering, to show that the filter keeps the display
    // sort.
    m_page->clickHeader(Model::kName);
    auto* filter = m_page->view()->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    filter->setFocus();
    QTest::keyClicks(filter, "zdf");
    const QStringList shown = m_page->column(Model::kName);
    ASSERT_FALSE(shown.isEmpty());
    for (const QString& name : shown)
        EXPECT_TRUE(name.contains("zdf", Qt::CaseInsensitive)) << name.toStdString();
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    })) << "still sorted by name";
    auto* count = m_page->view()->findChild<QLabel*>(QStringLiteral("filterCount"));
    EXPECT_TRUE(count->isVisible());
    // The count label starts with the number of rows shown, followed by " of ".
    EXPECT_TRUE(count->text().startsWith(QString::number(shown.size()) + " of "));
    EXPECT_FALSE(apply()->isEnabled()) << "the filter hides services";
    // The view's popup menu entry is found by the command's object name. It must be disabled along
    // with the frame's action.
    EXPECT_FALSE(
        m_page->view()->popupMenu()->findChild<QAction*>(ui::commandObjectName(ui::kCmdApplyThisOrder))->isEnabled());

    // Escape in the table clears the filter. With no rows hidden, the sorted display can be
    // applied again.
    QTest::keyClick(m_page->table(), Qt::Key_Escape);
    EXPECT_TRUE(filter->text().isEmpty()) << "Escape in the table clears the filter";
    EXPECT_TRUE(apply()->isEnabled());
}

TEST_F(ServTableTest, KeysMovesAndDropsWorkInTheTable)
{
    DbState& db = m_frame->database();
    TpRecord* tp = addTp(db, addSat(db, "Hot Bird", 1), 11034);
    for (const char* name : {"T1", "T2", "T3", "T4"})
        addServ(db, tp, name);
    m_page->showTv();
    m_page->chooseLayout(ui::kCmdViewDetails);
    showFrame();
    QTableView* table = m_page->table();
    m_page->selectShownRows({1, 3});

    // A drop in the lower half of row 1 puts the rows after it.
    std::unique_ptr<QMimeData> data(table->model()->mimeData({table->model()->index(1, Model::kNumber)}));
    const QRect cell = table->visualRect(table->model()->index(0, Model::kName));
    // Aiming at `bottom() - 1` puts the drop in the lower half of row 0, which means "after this
    // row".
    QDropEvent drop(QPointF(cell.center().x(), cell.bottom() - 1), Qt::MoveAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QObject* filter = m_page->view();
    // The view filters its table's viewport events, so the drop is handed straight to its
    // `eventFilter`. True means the drop was taken.
    EXPECT_TRUE(filter->eventFilter(table->viewport(), &drop));
    EXPECT_EQ(tableNames(db), (Names{"T1", "T2", "T4", "T3"}));
    EXPECT_EQ(m_page->selectedNames(), QStringList({"T2", "T4"}));

    QAction* up = m_frame->action(ui::kCmdMoveServiceUp);
    ASSERT_TRUE(up->isEnabled());
    // Each selected row moves up one: T2 goes from 1 to 0 and T4 from 2 to 1. The selection
    // follows them to rows 0 and 1.
    up->trigger();
    EXPECT_EQ(tableNames(db), (Names{"T2", "T4", "T1", "T3"}));
    EXPECT_EQ(m_page->view()->selectedRows(), (std::vector<int>{0, 1}));

    m_page->selectShownRows({2});
    // Row 2 is T1. The Yes answers the delete confirmation that the Delete key brings up.
    m_boxes.answer(QMessageBox::Yes);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(tableNames(db), (Names{"T2", "T4", "T3"}));
    EXPECT_EQ(m_page->column(Model::kName), QStringList({"T2", "T4", "T3"}));

    // The layout switch carries the selection over.
    m_page->selectShownRows({0, 2});
    m_page->chooseLayout(ui::kCmdViewList);
    EXPECT_EQ(m_page->shownLayout(), m_page->list());
    EXPECT_EQ(m_page->view()->selectedRows(), (std::vector<int>{0, 2}));
    // After the switch, the list's current row is the first selected row, so the edit fields show
    // T2.
    EXPECT_EQ(m_page->view()->selectedRow(), 0);
    ASSERT_NE(m_frame->selection().serv, nullptr) << "the fields stay on the selected service";
    EXPECT_EQ(m_frame->selection().serv->prog_name(), "T2");
    QAction* edit = m_frame->action(ui::kCmdEditService);
    EXPECT_TRUE(edit->isEnabled());
}

TEST_F(ServTableTest, TheLayoutChoiceIsKeptForTheNextMainWindow)
{
    m_page->chooseLayout(ui::kCmdViewDetails);
    // A new frame built on the same INI file shows whether the Details choice was stored. The page
    // is rebuilt because the old one refers to the destroyed frame.
    m_frame = std::make_unique<CMainFrame>(path("zeleditor.ini"));
    ui::installEditorViews(*m_frame);
    m_page = std::make_unique<TablePage>(*m_frame);
    EXPECT_TRUE(m_frame->action(ui::kCmdViewDetails)->isChecked());
    m_page->showTv();
    EXPECT_EQ(m_page->shownLayout(), m_page->table());

    m_page->chooseLayout(ui::kCmdViewList);
    EXPECT_EQ(m_page->shownLayout(), m_page->list()) << "the page shown switches at once";
    // This frame is only used to read the checked states of its actions, so no views are installed
    // on it.
    m_frame = std::make_unique<CMainFrame>(path("zeleditor.ini"));
    EXPECT_TRUE(m_frame->action(ui::kCmdViewList)->isChecked());
    EXPECT_FALSE(m_frame->action(ui::kCmdViewDetails)->isChecked());
}

} // namespace
