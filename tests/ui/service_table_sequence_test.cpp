// The service table as an installer uses it, by keys and menu commands over
// a copy of the demo file: three services join the second favourite group,
// one is locked, a header sort becomes the channel order, two undos take the
// order and the lock back, the file is saved and opened again. What the table
// showed before the save is what it shows, and the file holds, after it.
#include "keyboard_fixture.h"

#include "ui/service_list_model.h"
#include "ui/zel_serv_view.h"

#include <QHeaderView>
#include <QTableView>

namespace {

using namespace gui_test;
using Model = ui::ServiceListModel;

class ServiceTableSequence : public KeyboardTest {
public:
    CZelServView* tvPage()
    {
        press(Qt::Key_2, Qt::ControlModifier);
        return qobject_cast<CZelServView*>(m_frame->currentView());
    }
    static QTableView* table(const CZelServView& page)
    {
        return page.findChild<QTableView*>(QStringLiteral("servTable"));
    }
    // Every row as the table shows it: number, name, the flags and groups.
    static QStringList shown(const CZelServView& page)
    {
        const QAbstractItemModel* model = table(page)->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column : {int(Model::kNumber), int(Model::kName), int(Model::kLock), int(Model::kSkip)})
                cells << model->index(row, column).data().toString();
            for (int g = 0; g < kFavGroupCount; ++g)
                cells << model->index(row, Model::kFirstFavourite + g).data().toString();
            rows << cells.join(u'|');
        }
        return rows;
    }
    static void clickHeader(const CZelServView& page, int column)
    {
        QHeaderView* header = table(page)->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
    }
    QString undoText() const { return m_frame->action(ui::kCmdEditUndo)->text(); }
};

TEST_F(ServiceTableSequence, GroupLockHeaderSortTwoUndosSaveAndReopenKeepWhatWasShown)
{
    constexpr int kSecondGroup = 1;
    CZelServView* page = tvPage();
    ASSERT_NE(page, nullptr);
    command(ui::kCmdViewDetails);
    ASSERT_TRUE(table(*page)->isVisible());
    table(*page)->setFocus();
    const QStringList opened = shown(*page);

    selectFirstRow();
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    const std::vector<ServRecord*> chosen = page->selectedServices();
    ASSERT_EQ(chosen.size(), 3U);
    std::vector<std::string> chosenNames;
    for (const ServRecord* serv : chosen)
        chosenNames.push_back(serv->prog_name());
    command(ui::kCmdAddToFavourites + kSecondGroup);
    EXPECT_EQ(undoText(), "&Undo Add to Favourites");
    EXPECT_EQ(page->selectedServices(), chosen);

    press(Qt::Key_Down);
    ASSERT_EQ(page->selectedServices().size(), 1U);
    const ServRecord* locked = page->selectedServices().front();
    command(ui::kCmdToggleLock);
    EXPECT_TRUE(locked->attr() & ServRecord::kAttrLock);
    const QStringList grouped = shown(*page);

    clickHeader(*page, Model::kName);
    EXPECT_NE(shown(*page), grouped) << "the names are not in order already";
    EXPECT_EQ(undoText(), "&Undo Lock Services") << "a header sorts the display only";
    command(ui::kCmdApplyThisOrder);
    EXPECT_EQ(undoText(), "&Undo Apply This Order");

    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undoText(), "&Undo Add to Favourites");
    EXPECT_FALSE(locked->attr() & ServRecord::kAttrLock);
    clickHeader(*page, Model::kNumber); // channel order, whatever the header showed
    if (table(*page)->horizontalHeader()->sortIndicatorOrder() != Qt::AscendingOrder)
        clickHeader(*page, Model::kNumber);
    const QStringList beforeSave = shown(*page);
    EXPECT_NE(beforeSave, opened) << "the group shows";
    for (qsizetype row = 3; row < beforeSave.size(); ++row)
        EXPECT_EQ(beforeSave[row], opened[row]) << "only the three rows changed";

    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(m_frame->isModified());
    reopen();
    page = tvPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(table(*page)->isVisible()) << "Details is kept";
    EXPECT_EQ(shown(*page), beforeSave);

    DbState& db = m_frame->database();
    for (const std::string& name : chosenNames) {
        const ServRecord* serv = service(db, name);
        ASSERT_NE(serv, nullptr) << name;
        EXPECT_TRUE(serv->attr() & ServRecord::favBit(kSecondGroup)) << name;
        EXPECT_FALSE(serv->attr() & ServRecord::kAttrLock) << name;
    }
}

} // namespace
