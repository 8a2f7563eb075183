// Every text the editor shows comes through the catalog whole: a translator
// that brackets whatever it is asked for shows which texts a language could
// not reach (no brackets) and which were glued from pieces (brackets inside).
// Numbers the code reads back and what goes into files stay as they are.
#include "frame_fixture.h"
#include "gui_fixture.h"

#include "bracketing_translator.h"
#include "db_fixture.h"

#include "ui/command_ids.h"
#include "ui/compare_window.h"
#include "ui/main_frame.h"
#include "ui/printed_list.h"
#include "ui/recent_files.h"
#include "ui/zel_sat_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>

namespace {

using namespace gui_test;
using V = CZelSatView;

// True when the string begins with the opening mark and ends with the closing one, so one lookup
// whose arguments were themselves looked up, as in "⟦[⟦11034, 27500, ⟦Vertical⟧⟧]…⟧", still counts
// as whole.
bool translatedWhole(const QString& text)
{
    return text.startsWith(kOpen) && text.endsWith(kClose);
}

// Texts with a word in them that did not come whole from the catalog.
class UnmarkedTexts {
public:
    // Only texts with at least one letter are checked. Numbers, punctuation and empty strings
    // never count: "27500" is skipped, "Satellite" is recorded and "⟦Satellite⟧" is not.
    void add(const QString& text)
    {
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }) && !translatedWhole(text))
            m_texts << text;
    }
    // Labels, buttons and free-standing headers count only when visible relative to root, because
    // hidden ones never reach the user. Group titles and line-edit placeholders are checked
    // whether shown or not.
    void addWidgets(const QWidget* root)
    {
        for (const auto* label : root->findChildren<QLabel*>())
            if (label->isVisibleTo(root))
                add(label->text());
        for (const auto* group : root->findChildren<QGroupBox*>())
            add(group->title());
        for (const auto* button : root->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(root))
                add(button->text());
        for (const auto* edit : root->findChildren<QLineEdit*>())
            add(edit->placeholderText());
        // A tree's header is read through the tree, so its hidden state follows isHeaderHidden
        // rather than the header widget's own visibility.
        for (const auto* tree : root->findChildren<QTreeView*>())
            if (!tree->isHeaderHidden())
                addHeads(*tree->header());
        // A tree's header is also a QHeaderView child, so when it is visible an unmarked heading
        // there can be listed twice.
        for (const auto* header : root->findChildren<QHeaderView*>())
            if (header->isVisibleTo(root))
                addHeads(*header);
    }
    // Separators, entries whose text comes from the data, and actions whose object name starts
    // with "language_" are skipped. Because the check comes before the recursion, their submenus
    // are not walked either.
    void addMenu(const QList<QAction*>& actions, const QList<QAction*>& dataEntries)
    {
        for (const QAction* action : actions) {
            if (action->isSeparator() || dataEntries.contains(action) ||
                action->objectName().startsWith(QLatin1String("language_")))
                continue;
            add(action->text());
            if (const QMenu* sub = action->menu())
                addMenu(sub->actions(), dataEntries);
        }
    }
    const QStringList& texts() const { return m_texts; }

private:
    // Each non-hidden section's text is read from the model in the header's own orientation, so a
    // vertical header yields row headings.
    void addHeads(const QHeaderView& header)
    {
        for (int section = 0; section < header.count(); ++section)
            if (!header.isSectionHidden(section))
                add(header.model()->headerData(section, header.orientation()).toString());
    }
    QStringList m_texts;
};

class MarkedTextsTest : public EditorViewTest {
public:
    void SetUp() override
    {
        // Installed before the base SetUp, so texts set while the frame is built already pass
        // through the translator.
        QCoreApplication::installTranslator(&m_bracketing);
        EditorViewTest::SetUp();
    }
    void TearDown() override
    {
        // The base TearDown runs first, so the frame is torn down while the translator is still
        // installed.
        EditorViewTest::TearDown();
        QCoreApplication::removeTranslator(&m_bracketing);
    }

    void openDemo()
    {
        // The demo image is copied into the test folder so the command opens, and may change, only
        // the copy.
        writeBytes(path("doc.bin"), readBytes(demoImagePath()));
        run(ui::kCmdFileOpen, path("doc.bin"));
        ASSERT_EQ(m_frame->documentName(), path("doc.bin"));
    }
    // A command as the user gives it; a file dialog it opens gets `file`.
    void run(int command, const QString& file = {})
    {
        QAction* action = m_frame->action(command);
        // An ASSERT in a void helper leaves only the helper; the test that called it carries on.
        ASSERT_TRUE(action->isEnabled()) << command;
        // The file is queued before the trigger, because the open dialog runs inside trigger().
        if (!file.isEmpty())
            m_files.chooseOpen(file);
        action->trigger();
    }
    // Entries named by the data: recent files, favourite groups.
    QList<QAction*> dataEntries() const
    {
        QList<QAction*> entries;
        // Takes every recent-file slot from kCmdRecentFile1 onward, plus the add and remove
        // commands of each favourite group; each range relies on its ids being consecutive.
        for (int i = 0; i < ui::RecentFiles::kMaxEntries; ++i)
            entries << m_frame->action(ui::kCmdRecentFile1 + i);
        for (int g = 0; g < kFavGroupCount; ++g)
            entries << m_frame->action(ui::kCmdAddToFavourites + g)
                    << m_frame->action(ui::kCmdRemoveFromFavourites + g);
        return entries;
    }
    template <typename T>
    T* control(int id) const
    {
        // Looks up a control by its id in whichever page is current, so the result changes after a
        // page switch.
        return findControl<T>(m_frame->currentView(), id);
    }

    BracketingTranslator m_bracketing;
};

TEST_F(MarkedTextsTest, PagesMenusToolbarAndTotalsShowOnlyCatalogTexts)
{
    openDemo();
    // A fresh UnmarkedTexts for each page, so a failure lists only that page's texts and names the
    // page.
    for (int page : {ui::kCmdViewSatellite, ui::kCmdViewTv, ui::kCmdViewRadio}) {
        run(page);
        UnmarkedTexts unmarked;
        unmarked.addWidgets(m_frame->currentView());
        unmarked.addMenu(m_frame->menuBar()->actions(), dataEntries());
        // Toolbar buttons show icon text, not the action text, so that is what is checked.
        for (const QAction* button : m_frame->findChild<QToolBar*>()->actions())
            unmarked.add(button->iconText());
        unmarked.addWidgets(m_frame->statusBar());
        EXPECT_EQ(unmarked.texts(), QStringList()) << page;
    }
}

TEST_F(MarkedTextsTest, MessagesAreWholeSentencesForEachSideOfTheSky)
{
    DbState& db = m_frame->database();
    // One satellite at 19.2 east and one at 30 west; "Edited" gets a single TP so that row 0 of
    // its list is that TP.
    dbtest::addSat(db, "East", 1)->set_position(db::encodeOrbital(19, 2, false));
    dbtest::addSat(db, "West", 2)->set_position(db::encodeOrbital(30, 0, true));
    SatRecord* edited = dbtest::addSat(db, "Edited", 3);
    dbtest::addTp(db, edited, 11034, TpRecord::kVertical);
    m_frame->switchView(ui::kViewSatellite);
    auto* satellites = control<QComboBox>(V::kIdcSatCombo);
    // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction, so
    // the signal is emitted by hand to make the page load the third satellite.
    satellites->setCurrentIndex(2);
    emit satellites->activated(2);

    control<QTreeView>(V::kIdcTpList)->setCurrentIndex(control<QTreeView>(V::kIdcTpList)->model()->index(0, 0));
    // Answering No keeps the TP; only the question's text is checked.
    m_boxes.answer(QMessageBox::No);
    run(ui::kCmdDeleteTp);
    EXPECT_EQ(m_boxes.texts(), QStringList("⟦[⟦11034, 27500, ⟦Vertical⟧⟧]\n\n⟦Delete this TP ?⟧⟧"));

    // Clears the delete question so that only the position messages are compared next.
    m_boxes.forgetShown();
    QLineEdit* degree = control<QLineEdit>(V::kIdcDegree);
    // Typing an existing satellite's position into "Edited" and leaving the field is what makes
    // the page report the clash, once for each side.
    for (const auto& [west, typed] : {std::pair{false, "19.2"}, std::pair{true, "30"}}) {
        control<QAbstractButton>(west ? V::kIdcWest : V::kIdcEast)->setChecked(true);
        degree->setFocus();
        degree->setText(QString::fromLatin1(typed));
        // A FocusOut is sent directly and synchronously, so the check runs before the next pass of
        // the loop.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(degree, &out);
    }
    EXPECT_EQ(m_boxes.texts(), QStringList({"⟦[Eest 19.2] has been exist !⟧", "⟦[West 30] has been exist !⟧"}));
}

TEST_F(MarkedTextsTest, FileMessagesAndTheTotalsAreTranslatedWhole)
{
    run(ui::kCmdFileOpen, path("missing.bin"));
    // A file of 0x50000 bytes, all 0xFF, opens but is refused with the file-system message.
    writeBytes(path("erased.bin"), std::vector<uint8_t>(0x50000, 0xFF));
    run(ui::kCmdFileOpen, path("erased.bin"));
    const QStringList texts = m_boxes.texts();
    ASSERT_EQ(texts.size(), 2);
    // Only the start is fixed, because the reason after the colon comes from the system.
    EXPECT_TRUE(texts[0].startsWith("⟦Can not open " + path("missing.bin") + ": ")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], "⟦" + path("erased.bin") + "\n\nBad file system !⟧");
    // The first label in the status bar holds the totals, which must also be one lookup.
    EXPECT_TRUE(translatedWhole(m_frame->statusBar()->findChild<QLabel*>()->text()));
}

TEST_F(MarkedTextsTest, PolarisationIsTranslatedOnScreenAndStaysEnglishInTheExport)
{
    openDemo();
    // Cells are joined with '|', so "|⟦Horizontal⟧" means a whole cell was translated as one.
    EXPECT_TRUE(itemViewContents(m_frame->currentView()).join('\n').contains(QStringLiteral("|⟦Horizontal⟧")));
    run(ui::kCmdViewTv);
    // On the TV page a TP shows as one lookup such as "⟦11494 H⟧": five digits starting with 1,
    // then H or V.
    EXPECT_TRUE(itemViewContents(m_frame->currentView())
                    .join('\n')
                    .contains(QRegularExpression(QStringLiteral("\\|⟦1[0-9]{4} [HV]⟧\\|"))));
    m_files.chooseSave(path("list.txt"));
    run(ui::kCmdFileExport);
    const std::vector<uint8_t> bytes = readBytes(path("list.txt"));
    const QString csv = QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    // The export holds the plain English word and no opening mark, so files stay the same whatever
    // language the screen uses.
    EXPECT_TRUE(csv.contains(QStringLiteral(",Horizontal,")));
    EXPECT_FALSE(csv.contains(kOpen));
}

TEST_F(MarkedTextsTest, CompareSummaryIsOneSentenceWithTheCount)
{
    openDemo();
    // Away from the satellite page, whose position field would put the old
    // position back before the command runs.
    run(ui::kCmdViewTv);
    QStringList summaries;
    int degrees = 2;
    // The changes add up: the first pass moves the first satellite to 2.3 east, and the second
    // also moves the next one to 3.3 east. Compared with doc.bin on disk, that makes 1 and then 2
    // differences.
    for (SatRecord* sat : {m_frame->database().satList, m_frame->database().satList->next}) {
        sat->set_position(db::encodeOrbital(degrees++, 3, false));
        m_frame->setModified(true);
        // The summary is read and the dialog rejected, so run() returns before the next pass.
        whenModalOpens([&summaries](QDialog* dialog) {
            summaries << dialog->findChild<QLabel*>(QStringLiteral("summary"))->text();
            dialog->reject();
        });
        run(ui::kCmdFileCompare, path("doc.bin"));
    }
    // The same sentence follows either count, so singular and plural must each be a whole catalog
    // entry with the number inside.
    const QString sentence = QStringLiteral("what %1 adds (+), removes (-) and changes (~) against %2.⟧");
    EXPECT_EQ(summaries, QStringList({("⟦1 difference: " + sentence).arg(path("doc.bin"), path("doc.bin")),
                                      ("⟦2 differences: " + sentence).arg(path("doc.bin"), path("doc.bin"))}));
}

TEST_F(MarkedTextsTest, PrintedHeadingsAreTranslatedWhole)
{
    DbState& db = m_frame->database();
    TpRecord* tp = dbtest::addTp(db, dbtest::addSat(db, "Sat", 1), 11034, TpRecord::kHorizontal);
    // favBit(0) places the one service in the first favourite group, which adds a third section.
    dbtest::addServ(db, tp, "Tv")->set_attr(ServRecord::favBit(0));
    QStringList headings;
    for (const ui::PrintedGroup& section : ui::printedListOfDatabase(db, QStringLiteral("List")).sections)
        headings << section.heading;
    ASSERT_EQ(headings.size(), 3);
    EXPECT_EQ(headings[0], "⟦TV services⟧");
    EXPECT_EQ(headings[1], "⟦Radio services⟧");
    // The group name sits inside the brackets, so the favourites heading is one lookup with the
    // name as its argument.
    EXPECT_TRUE(headings[2].startsWith("⟦Favourites: ") && translatedWhole(headings[2])) << headings[2].toStdString();
}

TEST_F(MarkedTextsTest, LnbFrequencyEntriesStayNumbersWhileTheOtherChoicesTranslate)
{
    openDemo();
    for (int id : {V::kIdcLnbLow, V::kIdcLnbHigh}) {
        const QComboBox* frequencies = control<QComboBox>(id);
        ASSERT_GT(frequencies->count(), 0);
        for (int i = 0; i < frequencies->count(); ++i)
            EXPECT_GT(frequencies->itemText(i).toInt(), 0) << frequencies->itemText(i).toStdString();
    }
    EXPECT_EQ(control<QComboBox>(V::kIdcLnbType)->itemText(0), "⟦UNIVERSAL⟧");
}

TEST_F(MarkedTextsTest, SortBySatelliteCanBeWordedApartFromTheSatelliteMenu)
{
    const QList<QAction*> menus = m_frame->menuBar()->actions();
    const auto satelliteMenu = std::find_if(menus.begin(), menus.end(), [](const QAction* menu) {
        return menu->text().startsWith(QStringLiteral("⟦&Satellite"));
    });
    ASSERT_NE(satelliteMenu, menus.end());
    EXPECT_EQ((*satelliteMenu)->text(), "⟦&Satellite⟧");
    // The text after '|' makes the sort command a different source text from the menu title, so a
    // language can word the two apart.
    EXPECT_EQ(m_frame->action(ui::kCmdSortSatellite)->text(), "⟦&Satellite|sort by satellite⟧");
}

} // namespace
