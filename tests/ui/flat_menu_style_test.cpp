// The flat menus on the offscreen platform, left to right and mirrored:
// item sizes as the menu lays them out, the colours it paints, typed
// mnemonics, submenus, and the main frame's drop-down menus.
#include "gui_fixture.h"
#include "interface_language.h"

#include "ui/command_ids.h"
#include "ui/flat_menu_style.h"
#include "ui/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace gui_test;
using namespace ui;

// Runs the rules' ShadeColor on a palette colour, so an expected pixel is the same shade the style
// computes; the returned QColor is opaque.
QColor shade(const QColor& colour, int lightness, int saturation)
{
    const menu::Rgb shaded = menu::ShadeColor({colour.red(), colour.green(), colour.blue()}, lightness, saturation);
    return QColor(shaded.red, shaded.green, shaded.blue);
}

// Width of the widest text in the given font, or 0 for an empty list. Callers pass labels as
// shown, with the mnemonic & dropped and && written as a single &.
int widest(const QFontMetrics& metrics, std::initializer_list<const char*> texts)
{
    int width = 0;
    for (const char* text : texts)
        width = std::max(width, metrics.horizontalAdvance(QString::fromLatin1(text)));
    return width;
}

// Lightness under 110 on Qt's 0-255 scale counts as ink, so text and the arrow count while the
// light backgrounds expected here do not.
bool isDark(const QColor& colour)
{
    return colour.lightness() < 110;
}

// Dark pixels (text) in a part of a picture.
int darkPixels(const QImage& image, const QRect& area)
{
    // Both bounds are inclusive, because QRect::right() and bottom() name the last pixel inside.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isDark(image.pixelColor(x, y));
    return count;
}

void openMenu(QMenu& menu)
{
    // popup returns before the menu is shown, so this waits for it to become visible.
    menu.popup(QPoint(40, 40));
    ASSERT_TRUE(waitUntil([&] { return menu.isVisible(); }));
}

QImage picture(QMenu& menu)
{
    // grab paints the whole menu into a pixmap, so its pixels use the menu's own coordinates, the
    // same ones actionGeometry gives.
    return menu.grab().toImage();
}

// Runs each test with the menu left to right and mirrored. The items cover a mnemonic with an
// accelerator, a plain label, a separator, a literal &, a checked item and a disabled one.
class FlatMenuTest : public ::testing::TestWithParam<Qt::LayoutDirection> {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        m_menu.setLayoutDirection(GetParam());
        m_open = m_menu.addAction(QStringLiteral("&Open...\tCtrl+O"));
        m_saveAs = m_menu.addAction(QStringLiteral("Save &As..."));
        m_separator = m_menu.addSeparator();
        m_rd = m_menu.addAction(QStringLiteral("R&&D"));
        m_statusBar = m_menu.addAction(QStringLiteral("&Status Bar"));
        m_statusBar->setCheckable(true);
        m_statusBar->setChecked(true);
        m_gone = m_menu.addAction(QStringLiteral("&Gone"));
        m_gone->setEnabled(false);
        // Styles the menu once its items exist; the tests check the sizes and pictures this gives.
        applyFlatMenu(&m_menu);
    }

    // Expected colours come from the menu's own palette in the Active group, so they follow
    // whatever the platform supplies.
    QColor colour(QPalette::ColorRole role) const { return m_menu.palette().color(QPalette::Active, role); }

    // An x counted from an item's left edge, where a mirrored item has it.
    int at(const QRect& item, int x) const
    {
        // Mirrors x within the item: for an item spanning 0..199, x = 3 maps to 196 right to left
        // and stays 3 left to right.
        return GetParam() == Qt::RightToLeft ? item.left() + item.right() - x : x;
    }
    QRect at(const QRect& item, const QRect& area) const
    {
        const int from = at(item, area.left());
        const int to = at(item, area.right());
        // Mirrors both edges and puts the smaller first so the rectangle stays valid; 0..29 in a
        // 0..199 item becomes 170..199.
        return QRect(QPoint(std::min(from, to), area.top()), QPoint(std::max(from, to), area.bottom()));
    }

    QMenu m_menu;
    // The actions are created by addAction with m_menu as their parent, so the menu owns them.
    QAction* m_open = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_separator = nullptr;
    QAction* m_rd = nullptr;
    QAction* m_statusBar = nullptr;
    QAction* m_gone = nullptr;
};

TEST_P(FlatMenuTest, ItemsTakeTheWidestLabelAndAcceleratorAndTheFontsHeight)
{
    openMenu(m_menu);
    const QFontMetrics normal(QApplication::font());
    const menu::ItemHeights heights = menu::MenuItemHeights(normal.height());
    const int accelerator = normal.horizontalAdvance(QStringLiteral("Ctrl+O"));
    const int label = widest(normal, {"Open...", "Save As...", "R&D", "Status Bar", "Gone"});
    // Every item, and the separator with its own height, gets the widest label plus Ctrl+O's width
    // plus 42. No kColumnGap appears, which holds while Open... is not the widest label.
    for (QAction* action : {m_open, m_saveAs, m_rd, m_statusBar, m_gone})
        EXPECT_EQ(m_menu.actionGeometry(action).size(), QSize(label + accelerator + 42, heights.item))
            << action->text().toStdString();
    EXPECT_EQ(m_menu.actionGeometry(m_separator).size(), QSize(label + accelerator + 42, heights.separator));

    // A default item is measured bold, also when it became the default
    // after the menu was first laid out.
    m_menu.hide();
    m_menu.setDefaultAction(m_saveAs);
    openMenu(m_menu);
    QFont boldFont = QApplication::font();
    boldFont.setWeight(QFont::Bold);
    // Only Save As... turns bold, so the widest label is the larger of its bold width and the
    // plain widest. The ASSERT makes sure bold really widens it, so the check below shows
    // something.
    const int boldLabel = std::max(label, QFontMetrics(boldFont).horizontalAdvance(QStringLiteral("Save As...")));
    ASSERT_GT(boldLabel, label);
    // Checked on another item, so the bold width must reach every item.
    EXPECT_EQ(m_menu.actionGeometry(m_open).width(), boldLabel + accelerator + 42);
}

TEST_P(FlatMenuTest, AnAcceleratorWiderThan255PixelsKeepsItsWholeWidth)
{
    QMenu menu;
    menu.setLayoutDirection(GetParam());
    // The ASSERT makes sure forty W's pass 255 pixels in the font used. The one item holds both
    // widest texts, hence the kColumnGap.
    const QString accelerator(40, u'W');
    QAction* wide = menu.addAction(QStringLiteral("&Wide\t") + accelerator);
    applyFlatMenu(&menu);
    openMenu(menu);
    const QFontMetrics normal(QApplication::font());
    ASSERT_GT(normal.horizontalAdvance(accelerator), 255);
    EXPECT_EQ(menu.actionGeometry(wide).width(), normal.horizontalAdvance(QStringLiteral("Wide")) +
                                                     normal.horizontalAdvance(accelerator) + menu::kColumnGap + 42);
}

TEST_P(FlatMenuTest, PaintsTheStripTheRowsTheSeparatorTheCheckBoxAndTheSubmenuArrow)
{
    // The strip, row and separator shades are the rules' plain state. The submenu is added before
    // opening so it is laid out with the other items.
    const QColor face = colour(QPalette::Button);
    const QColor highlight = colour(QPalette::Highlight);
    const QColor strip = shade(face, 20, 0);
    const QColor row = shade(face, 75, 0);
    const QColor line = shade(face, -18, 0);
    QAction* sort = m_menu.addMenu(QStringLiteral("So&rt"))->menuAction();
    openMenu(m_menu);
    const QImage image = picture(m_menu);
    const auto pixel = [&](const QRect& item, int x, int y) { return image.pixelColor(at(item, x), y); };
    const auto dark = [&](const QRect& item, const QRect& area) { return darkPixels(image, at(item, area)); };

    const QRect plain = m_menu.actionGeometry(m_saveAs);
    // The strip covers columns 0..21 and the row begins at 22. Every x goes through at(), so the
    // same offsets check the mirrored item from its right edge.
    EXPECT_EQ(pixel(plain, plain.left(), plain.top()), strip);
    EXPECT_EQ(pixel(plain, plain.left() + 21, plain.top()), strip);
    EXPECT_EQ(pixel(plain, plain.left() + 22, plain.top()), row);
    EXPECT_EQ(pixel(plain, plain.right(), plain.bottom()), row);
    // The label starts 30 pixels in; the strip stays clear of text.
    EXPECT_EQ(dark(plain, QRect(plain.left(), plain.top(), 30, plain.height())), 0);
    EXPECT_GT(dark(plain, QRect(plain.left() + 30, plain.top(), 4, plain.height())), 0);

    // The accelerator ends 12 pixels inside the far edge.
    const QRect open = m_menu.actionGeometry(m_open);
    const int acceleratorWidth = QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Ctrl+O"));
    // There must be ink within Ctrl+O's width ending at right - 12, and none in the last 11
    // columns.
    EXPECT_GT(dark(open, QRect(open.right() - 11 - acceleratorWidth, open.top(), acceleratorWidth, open.height())), 0);
    EXPECT_EQ(dark(open, QRect(open.right() - 10, open.top(), 11, open.height())), 0);

    const QRect separator = m_menu.actionGeometry(m_separator);
    const int middle = separator.top() + separator.height() / 2;
    // A 1-pixel line runs from 30 in to one short of the far edge, on the middle row only; the row
    // shade shows around it.
    EXPECT_EQ(pixel(separator, separator.left() + 29, middle), row);
    EXPECT_EQ(pixel(separator, separator.left() + 30, middle), line);
    EXPECT_EQ(pixel(separator, separator.right() - 1, middle), line);
    EXPECT_EQ(pixel(separator, separator.right(), middle), row);
    EXPECT_EQ(pixel(separator, separator.left() + 30, middle - 1), row);

    const QRect checked = m_menu.actionGeometry(m_statusBar);
    // The checked item's box has a highlight frame at (1,1) and (19, bottom - 1) and a fill of
    // highlight +70/-57 inside, as the rules give an unselected check box. Its outer corner keeps
    // the strip colour.
    EXPECT_EQ(pixel(checked, checked.left() + 1, checked.top() + 1), highlight);
    EXPECT_EQ(pixel(checked, checked.left() + 19, checked.bottom() - 1), highlight);
    EXPECT_EQ(pixel(checked, checked.left() + 2, checked.top() + 2), shade(highlight, 70, -57));
    EXPECT_EQ(pixel(checked, checked.left(), checked.top()), strip);

    // The arrow narrows from 9 pixels beside the label to a 1-pixel tip
    // 5 pixels inside the far edge.
    const QRect submenu = m_menu.actionGeometry(sort);
    std::vector<int> columns;
    for (int x = submenu.right() - 10; x <= submenu.right() - 4; ++x)
        columns.push_back(dark(submenu, QRect(x, submenu.top(), 1, submenu.height())));
    // The counts drop by 2 per column, from 9 down to 1: a triangle pointing at the far edge.
    EXPECT_EQ(columns, (std::vector<int>{0, 9, 7, 5, 3, 1, 0}));
}

// The selected row has a highlight frame on its outermost pixels and the selected fill 2 pixels in
// on both sides. A selected checked item's box takes highlight +50/-50 while its row keeps
// +70/-57.
TEST_P(FlatMenuTest, TheSelectedItemIsFramedAndFilled)
{
    const QColor highlight = colour(QPalette::Highlight);
    openMenu(m_menu);
    m_menu.setActiveAction(m_open);
    QImage image = picture(m_menu);
    const auto pixel = [&](const QRect& item, int x, int y) { return image.pixelColor(at(item, x), y); };
    const QRect open = m_menu.actionGeometry(m_open);
    EXPECT_EQ(pixel(open, open.left(), open.top()), highlight);
    EXPECT_EQ(pixel(open, open.right(), open.bottom()), highlight);
    EXPECT_EQ(pixel(open, open.left() + 2, open.top() + 2), shade(highlight, 70, -57));
    EXPECT_EQ(pixel(open, open.right() - 2, open.top() + 2), shade(highlight, 70, -57));

    m_menu.setActiveAction(m_statusBar);
    image = picture(m_menu);
    const QRect checked = m_menu.actionGeometry(m_statusBar);
    EXPECT_EQ(pixel(checked, checked.left() + 2, checked.top() + 2), shade(highlight, 50, -50));
    EXPECT_EQ(pixel(checked, checked.right() - 2, checked.top() + 2), shade(highlight, 70, -57));
}

TEST_P(FlatMenuTest, TypedMnemonicsChooseTheirItem)
{
    // The spy records the QAction* that each triggered signal carries.
    QSignalSpy chosen(&m_menu, &QMenu::triggered);
    openMenu(m_menu);
    QTest::keyClick(&m_menu, 'd'); // "R&&D" shows a literal "&" and has no mnemonic
    QTest::keyClick(&m_menu, 'g'); // "&Gone" is disabled
    // z matches no item. None of these three keys may trigger an item or close the menu.
    QTest::keyClick(&m_menu, 'z');
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(m_menu.isVisible());

    // A matched mnemonic triggers its item and closes the menu.
    QTest::keyClick(&m_menu, 'a');
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).value<QAction*>(), m_saveAs);
    EXPECT_FALSE(m_menu.isVisible());

    openMenu(m_menu);
    // Uppercase O works as well, because matching ignores case.
    QTest::keyClick(&m_menu, 'O');
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).value<QAction*>(), m_open);
}

TEST_P(FlatMenuTest, AMnemonicEndsExecWithItsItem)
{
    // Queued with a 0 delay, the click runs inside exec's own event loop once it starts. The
    // 10-second timer closes the menu, so exec returns a null action and the check fails instead
    // of blocking. Both timers are parented to m_menu and go with it.
    QTimer::singleShot(0, &m_menu, [this] { QTest::keyClick(&m_menu, 'o'); });
    QTimer::singleShot(10000, &m_menu, &QMenu::close); // never hang the suite
    EXPECT_EQ(m_menu.exec(QPoint(40, 40)), m_open);
}

TEST_P(FlatMenuTest, SubmenusAddedLaterAreFlatAndDrawTheirOwnTexts)
{
    // Added after applyFlatMenu, the submenu must still get the flat style instance.
    QMenu* sort = m_menu.addMenu(QStringLiteral("So&rt"));
    sort->setLayoutDirection(GetParam());
    QAction* alphabetic = sort->addAction(QStringLiteral("&Alphabetic"));
    QAction* satellite = sort->addAction(QStringLiteral("&Satellite"));
    // One command id on both, as a reused id would be.
    alphabetic->setObjectName(commandObjectName(kCmdViewSatellite));
    satellite->setObjectName(commandObjectName(kCmdViewSatellite));
    EXPECT_EQ(sort->style(), FlatMenuStyle::instance());

    openMenu(m_menu);
    // r opens So&rt through its mnemonic.
    QTest::keyClick(&m_menu, 'r');
    ASSERT_TRUE(waitUntil([&] { return sort->isVisible(); }));
    const QImage image = picture(*sort);
    for (QAction* action : {alphabetic, satellite}) {
        QStyleOptionMenuItem item;
        // Each item is redrawn alone at the origin with MenuDrawItem, at its own size and in the
        // grabbed image's format. It is then compared pixel for pixel with its place in the
        // grabbed submenu.
        item.rect = QRect(QPoint(0, 0), sort->actionGeometry(action).size());
        item.palette = sort->palette();
        item.direction = GetParam();
        item.state = QStyle::State_Enabled;
        if (sort->activeAction() == action) // the keyboard opened it on its first item
            item.state |= QStyle::State_Selected;
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.checkType = QStyleOptionMenuItem::NotCheckable;
        item.text = action->text();
        QImage expected(item.rect.size(), image.format());
        QPainter painter(&expected);
        MenuDrawItem(painter, item);
        painter.end();
        EXPECT_EQ(image.copy(sort->actionGeometry(action)), expected) << action->text().toStdString();
    }
}

// Names the instances LeftToRight and RightToLeft instead of numbering them.
INSTANTIATE_TEST_SUITE_P(BothDirections, FlatMenuTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         [](const auto& direction) {
                             return std::string(direction.param == Qt::RightToLeft ? "RightToLeft" : "LeftToRight");
                         });

TEST(FlatMenuFrameTest, TheFramesDropDownMenusAreFlatAndShowShortcuts)
{
    ensureApplication();
    QTemporaryDir dir;
    // The settings file lives in a temporary folder.
    CMainFrame frame(dir.filePath(QStringLiteral("zeleditor.ini")));
    frame.show();
    const QList<QAction*> menus = frame.menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    // Every top-level menu of the real frame must use the single FlatMenuStyle instance.
    for (const QAction* action : menus)
        EXPECT_EQ(action->menu()->style(), FlatMenuStyle::instance()) << action->text().toStdString();

    QMenu* file = menus.first()->menu();
    // Making the File title active opens its drop-down, as a click would.
    frame.menuBar()->setActiveAction(file->menuAction());
    ASSERT_TRUE(waitUntil([&] { return file->isVisible(); }));
    const QFontMetrics normal(QApplication::font());
    const int label = widest(normal, {"Open...", "Save", "Save As...", "Close", "Export...", "Compare With...",
                                      "Apply Order from...", "Exit"});
    int accelerator = 0;
    // Shortcuts are measured as NativeText, the form the menu shows.
    for (int id : {kCmdFileOpen, kCmdFileSave, kCmdFileSaveAs, kCmdFileClose, kCmdAppExit})
        accelerator = std::max(
            accelerator, normal.horizontalAdvance(frame.action(id)->shortcut().toString(QKeySequence::NativeText)));
    EXPECT_EQ(file->actionGeometry(frame.action(kCmdFileOpen)).width(), label + accelerator + 42);

    const QImage image = picture(*file);
    const QRect exit = file->actionGeometry(frame.action(kCmdAppExit));
    const QColor face = file->palette().color(QPalette::Active, QPalette::Button);
    // Two pixels in from the left edge, the Exit row shows the strip shade.
    EXPECT_EQ(image.pixelColor(exit.left() + 2, exit.top()), shade(face, 20, 0));
    file->hide();
}

TEST(FlatMenuFrameTest, InARightToLeftApplicationTheDropDownsOpenUnderTheirTitleMirrored)
{
    ensureApplication();
    // Loads the Arabic interface; the ASSERTs confirm it loaded and turned the application right
    // to left.
    const zel_test::InterfaceLanguage arabic(QStringLiteral("zeleditor"), QStringLiteral("ar"));
    ASSERT_TRUE(arabic.loaded());
    ASSERT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    QTemporaryDir dir;
    CMainFrame frame(dir.filePath(QStringLiteral("zeleditor.ini")));
    frame.show();
    QMenu* file = frame.menuBar()->actions().first()->menu();
    frame.menuBar()->setActiveAction(file->menuAction());
    ASSERT_TRUE(waitUntil([&] { return file->isVisible(); }));
    EXPECT_TRUE(file->isRightToLeft());

    // Its right edge lines up with its title's, as a drop-down's left edge
    // does left to right.
    const QRect title = frame.menuBar()->actionGeometry(file->menuAction());
    const QPoint titleCorner = frame.menuBar()->mapToGlobal(title.bottomRight());
    // QRect's bottomRight is the title's last pixel row, so the + 1 puts the drop-down's top
    // directly under the title.
    EXPECT_EQ(file->geometry().topRight(), titleCorner + QPoint(0, 1));

    const QImage image = picture(*file);
    const QRect exit = file->actionGeometry(frame.action(kCmdAppExit));
    const QColor face = file->palette().color(QPalette::Active, QPalette::Button);
    // Mirrored, the strip sits at the right edge and the row shade at the left.
    EXPECT_EQ(image.pixelColor(exit.right() - 2, exit.top()), shade(face, 20, 0));
    EXPECT_EQ(image.pixelColor(exit.left() + 2, exit.top()), shade(face, 75, 0));
    file->hide();
}

} // namespace
