// The flat menus' rules as tables: shading, heights, packing and measuring,
// mnemonics and the colours of each item state.
#include "ui/flat_menu_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ui::menu {
// Readable failures.
std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    // Google Test finds these printers by argument-dependent lookup, so they sit in ui::menu
    // beside Rgb and ItemSize; a failed comparison then shows a colour as (r,g,b).
    return out << '(' << c.red << ',' << c.green << ',' << c.blue << ')';
}
// A size prints as width x height, e.g. 172x20.
std::ostream& operator<<(std::ostream& out, const ItemSize& size)
{
    return out << size.width << 'x' << size.height;
}
} // namespace ui::menu

namespace {

using namespace ui::menu;

// Black, white, a mid grey, the pure channels and mixed values, so both ShadeColor loops run over
// a spread of lightness and saturation.
const Rgb kSamples[] = {{0, 0, 0},       {255, 255, 255}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0},
                        {0, 0, 255},     {212, 208, 200}, {10, 36, 106},   {49, 106, 197}, {0, 120, 215},
                        {240, 240, 240}, {123, 45, 200},  {1, 254, 3}};

// With no lightness or saturation change, each channel must come back within 2 of the input; that
// is the slack left for rounding.
TEST(ShadeColor, NoChangeGivesTheColourUpToRounding)
{
    for (const Rgb& colour : kSamples) {
        const Rgb shaded = ShadeColor(colour, 0, 0);
        EXPECT_NEAR(shaded.red, colour.red, 2) << colour;
        EXPECT_NEAR(shaded.green, colour.green, 2) << colour;
        EXPECT_NEAR(shaded.blue, colour.blue, 2) << colour;
    }
}

TEST(ShadeColor, FullLightnessIsWhiteAndNoneIsBlack)
{
    for (const Rgb& colour : kSamples) {
        // At +100 lightness every sample turns white, and at -100 black, whatever the colour. The
        // third check shows that a saturation change does not move full lightness off white.
        EXPECT_EQ(ShadeColor(colour, 100, 0), (Rgb{255, 255, 255})) << colour;
        EXPECT_EQ(ShadeColor(colour, -100, 0), (Rgb{0, 0, 0})) << colour;
        EXPECT_EQ(ShadeColor(colour, 100, -57), (Rgb{255, 255, 255})) << colour;
    }
}

TEST(ShadeColor, IntegerStepsOnTheScale)
{
    // One ShadeColor call: a colour, lightness and saturation steps in percent, and the exact
    // result.
    struct Case {
        Rgb colour;
        int lightness;
        int saturation;
        Rgb expected;
    };
    const Case cases[] = {
        // Grey 128: +20 adds 127*20/100 = 25, +75 adds 95, -18 keeps 128*82/100 = 104.
        {{128, 128, 128}, 20, 0, {153, 153, 153}},
        {{128, 128, 128}, 75, 0, {223, 223, 223}},
        {{128, 128, 128}, -18, 0, {104, 104, 104}},
        // Red: L 128, S 255; -57 leaves S 109, which reads back as (182, 73, 73).
        {{255, 0, 0}, 0, -57, {182, 73, 73}},
        // -100 saturation is the grey of the lightness.
        {{255, 0, 0}, 0, -100, {128, 128, 128}},
    };
    // Exact equality pins the integer truncation; for example 128*82/100 = 104.96 must give 104,
    // not 105.
    for (const Case& c : cases)
        EXPECT_EQ(ShadeColor(c.colour, c.lightness, c.saturation), c.expected)
            << c.colour << " by " << c.lightness << ", " << c.saturation;
}

// The cases fit item = max(20, charHeight + 6) and separator = charHeight / 2 + 2 in integer
// division. So 13 gives 19, raised to 20, and 6 + 2 = 8, while 15 gives 21 and 7 + 2 = 9.
TEST(MenuItemHeights, FromTheCharacterHeight)
{
    struct Case {
        int charHeight;
        int item;
        int separator;
    };
    const Case cases[] = {{13, 20, 8}, {16, 22, 10}, {14, 20, 9}, {15, 21, 9}, {8, 20, 6}};
    for (const Case& c : cases) {
        const ItemHeights heights = MenuItemHeights(c.charHeight);
        EXPECT_EQ(heights.item, c.item) << c.charHeight;
        EXPECT_EQ(heights.separator, c.separator) << c.charHeight;
    }
}

// SplitItemText cuts at the first tab only, so any later tab stays inside the accelerator; with no
// tab the accelerator is empty. MeasuredLabel gives the text whose width counts, without the
// mnemonic marker.
TEST(ItemText, LabelBeforeTheFirstTabAcceleratorAfterIt)
{
    const ItemText open = SplitItemText(u"&Open...\tCtrl+O");
    EXPECT_EQ(open.label, u"&Open...");
    EXPECT_EQ(open.accelerator, u"Ctrl+O");
    EXPECT_EQ(MeasuredLabel(open.label), u"Open...");
    EXPECT_EQ(SplitItemText(u"A\tB\tC").accelerator, u"B\tC");
    EXPECT_TRUE(SplitItemText(u"Save &As...").accelerator.empty());
    // Only the first "&" goes: the second of "&&" is the literal shown.
    EXPECT_EQ(MeasuredLabel(u"R&&D"), u"R&D");
}

// MenuMeasureItem gives width = label + accelerator + 42 and the packed height, e.g. 90 + 40 + 42
// = 172; a separator with both widths 0 is 42 wide. Widths are held to 0..0xFFFF, so -5 and -1
// measure as 0 and 70000 as 0xFFFF.
TEST(ItemData, PacksAndMeasures)
{
    struct Case {
        const char* what;
        int height;
        int accelerator;
        int label;
        ItemSize expected;
    };
    const Case cases[] = {
        {"widest label 90, accelerator 40", 20, 40, 90, {172, 20}},
        {"separator: its height only", 8, 0, 0, {42, 8}},
        {"accelerator wider than 255 keeps its width", 22, 300, 90, {432, 22}},
        {"widths beyond 16 bits stop at 0xFFFF", 20, 0, 70000, {0xFFFF + 42, 20}},
        {"negative widths count as 0", 20, -5, -1, {42, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuMeasureItem(PackItemData(c.height, c.accelerator, c.label)), c.expected) << c.what;
    // Each value takes 16 bits: height 20 = 0x14 lowest, accelerator 40 = 0x28 next, label 90 =
    // 0x5A above them, and the top 16 bits stay zero. That is why an accelerator of 300 keeps its
    // whole width.
    EXPECT_EQ(PackItemData(20, 40, 90), 0x0000'005A'0028'0014u);
}

// Gives MenuPackItems a text-width function backed by m_widths; a test may add entries before it
// packs.
class MenuPackItemsTest : public ::testing::Test {
protected:
    // Only the texts a menu should measure have a width; any other text
    // (a label still holding its "&", say) is far too wide.
    TextWidth widths()
    {
        // Captures this rather than a copy of the map, so entries a test adds after calling
        // widths() still count. Unknown text measures 1000 and bold adds 20, e.g. Open... is 70
        // plain and 90 bold.
        return [this](std::u16string_view text, bool bold) {
            const auto it = m_widths.find(std::u16string(text));
            const int width = it == m_widths.end() ? 1000 : it->second;
            return bold ? width + 20 : width;
        };
    }
    std::map<std::u16string, int> m_widths{
        {u"Open...", 70}, {u"Ctrl+O", 40}, {u"Save As...", 90}, {u"Exit", 30}, {u"R&D", 35}};
};

// The widest label is Save As... at 90 and the widest accelerator is Ctrl+O at 40; they are on
// different items, so no gap is added: 90 + 40 + 42 = 172, with height 20 from a 13-pixel
// character. The separator shares that width with its own height of 8.
TEST_F(MenuPackItemsTest, EveryItemGetsTheWidestLabelAndAccelerator)
{
    // The first flag marks a separator and the third the default item, as the of(true) check and
    // the bold test show.
    const MenuItem items[] = {{false, u"&Open...\tCtrl+O", false},
                              {false, u"Save &As...", false},
                              {true, u"", false},
                              {false, u"R&&D", false},
                              {false, u"E&xit", false}};
    // of(false) holds the packed data every ordinary item gets, and of(true) the data separators
    // get.
    const MenuMeasures measures = MenuPackItems(items, MenuItemHeights(13), widths());
    EXPECT_EQ(MenuMeasureItem(measures.of(false)), (ItemSize{172, 20}));
    EXPECT_EQ(MenuMeasureItem(measures.of(true)), (ItemSize{42, 8}));
}

// The extra width brings the distance between an item's label end and the accelerator column up to
// kColumnGap. In the partly apart case, Undo already ends 4 short of the label column, so only 8
// more is added.
TEST_F(MenuPackItemsTest, ALabelAndAcceleratorThatWouldTouchAreKeptApart)
{
    // Widths for the texts these cases use; without them each text would measure 1000.
    m_widths[u"Redo"] = 90;
    m_widths[u"Ctrl+Shift+Z"] = 60;
    m_widths[u"Undo"] = 86;
    m_widths[u"Ctrl+Z"] = 40;
    struct Case {
        const char* name;
        std::vector<MenuItem> items;
        int width;
    };
    const Case cases[] = {
        // Redo has both widest texts: the whole gap is added.
        {"one item has both",
         {{false, u"&Undo\tCtrl+Z", false}, {false, u"&Redo\tCtrl+Shift+Z", false}},
         90 + 60 + kColumnGap + 42},
        // Save As... is widest without an accelerator: Open... keeps 20 apart.
        {"room enough", {{false, u"&Open...\tCtrl+O", false}, {false, u"Save &As...", false}}, 90 + 40 + 42},
        // Undo's label is 4 short of Redo's, which has no accelerator: 8 more.
        {"partly apart", {{false, u"&Undo\tCtrl+Z", false}, {false, u"&Redo", false}}, 90 + 40 + 8 + 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuMeasureItem(MenuPackItems(c.items, MenuItemHeights(13), widths()).of(false)).width, c.width)
            << c.name;
}

// A 16-pixel character gives an item height of 22.
TEST_F(MenuPackItemsTest, TheDefaultItemIsMeasuredBold)
{
    const MenuItem items[] = {{false, u"&Open...\tCtrl+O", true}, {false, u"Save &As...", false}};
    const MenuMeasures measures = MenuPackItems(items, MenuItemHeights(16), widths());
    // Bold adds 20 here: label 70+20 = 90, accelerator 40+20 = 60; both
    // widest on one item, so the columns keep their gap.
    EXPECT_EQ(MenuMeasureItem(measures.of(false)), (ItemSize{90 + 60 + kColumnGap + 42, 22}));
}

// MenuChar returns kMenuCharExecute in the high 16 bits and the matched text's index in the low
// 16, or 0 when nothing matches. The index counts every text, the empty separator too. Matching
// ignores case and the first match wins, so o picks index 0 over &Open again at 6.
TEST(MenuChar, ChoosesTheFirstItemWhoseLabelHasTheMnemonic)
{
    const std::vector<std::u16string_view> texts = {u"&Open...\tCtrl+O", u"Save &As...", u"",           u"R&&D",
                                                    u"E&xit\t&Q",        u"&&&Dial",     u"&Open again"};
    struct Case {
        char16_t typed;
        int position; // -1: none
    };
    const Case cases[] = {
        {u'o', 0},  {u'O', 0},  {u'a', 1},
        {u'A', 1},  {u'd', 5}, // "R&&D" has no mnemonic; "&&&Dial" has D after the literal "&"
        {u'x', 4},  {u'q', -1}, // an "&" in the accelerator text does not count
        {u'&', -1}, {u'z', -1}, {u'.', -1},
    };
    for (const Case& c : cases) {
        // For example, a at index 1 expects kMenuCharExecute << 16 | 1.
        const uint32_t expected = c.position < 0 ? 0 : (kMenuCharExecute << 16 | uint32_t(c.position));
        EXPECT_EQ(MenuChar(c.typed, texts), expected) << char(c.typed);
    }
    const std::vector<std::u16string_view> rd = {u"R&&D"};
    EXPECT_EQ(MenuChar(u'd', rd), 0u);
    // An empty list matches nothing.
    EXPECT_EQ(MenuChar(u'a', std::vector<std::u16string_view>{}), 0u);
}

// MenuItemColours maps each state to shades of the button face and highlight. Unselected rows keep
// face +20 for the strip and +75 for the row. A selected row takes highlight +70/-57 for both and
// gets a frame, unless it is disabled, which takes face +73. Disabled text and the separator share
// face -18.
TEST(MenuItemColours, EachStateTakesItsShades)
{
    const SystemColours system{{212, 208, 200}, {10, 36, 106}, {0, 0, 0}};
    const Rgb face = system.buttonFace;
    const Rgb highlight = system.highlight;
    const Rgb selectedFill = ShadeColor(highlight, 70, -57);
    const Rgb disabledFill = ShadeColor(face, 73, 0);
    const Rgb grey = ShadeColor(face, -18, 0);

    struct Case {
        const char* what;
        ItemState state;
        Rgb strip;
        Rgb row;
        bool framed;
        Rgb text;
        Rgb checkFill;
    };
    // ItemState reads {selected, disabled, checked}, as the case names show; {} is a plain item.
    const Case cases[] = {
        {"plain", {}, ShadeColor(face, 20, 0), ShadeColor(face, 75, 0), false, system.menuText, selectedFill},
        {"selected",
         {true, false, false},
         selectedFill,
         selectedFill,
         true,
         system.menuText,
         ShadeColor(highlight, 50, -50)},
        {"selected, disabled", {true, true, false}, disabledFill, disabledFill, true, grey, disabledFill},
        {"disabled", {false, true, false}, ShadeColor(face, 20, 0), ShadeColor(face, 75, 0), false, grey, disabledFill},
        {"checked, selected",
         {true, false, true},
         selectedFill,
         selectedFill,
         true,
         system.menuText,
         ShadeColor(highlight, 50, -50)},
    };
    for (const Case& c : cases) {
        const ItemColours colours = MenuItemColours(system, c.state);
        EXPECT_EQ(colours.strip, c.strip) << c.what;
        EXPECT_EQ(colours.row, c.row) << c.what;
        EXPECT_EQ(colours.framed, c.framed) << c.what;
        EXPECT_EQ(colours.text, c.text) << c.what;
        EXPECT_EQ(colours.checkFill, c.checkFill) << c.what;
        // The separator and the check box frame do not change with the state.
        EXPECT_EQ(colours.separator, grey) << c.what;
        EXPECT_EQ(colours.checkFrame, highlight) << c.what;
        // The frame colour is checked only where a frame is drawn.
        if (c.framed) {
            EXPECT_EQ(colours.frame, highlight) << c.what;
        }
    }
}

} // namespace
