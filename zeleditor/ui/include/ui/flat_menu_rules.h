#pragma once
// The rules of the editor's flat pop-up menus: colour shading, item
// measures, the colours of an item in each state and keyboard mnemonics.
// Plain C++, so they are checked without a display; flat_menu_style.h
// applies them to Qt menus.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ui::menu {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Moves a colour's lightness and saturation (HLS on 0-255 scales) by a
// percentage of the way to their ends: +100 is the top, -100 is zero.
Rgb ShadeColor(Rgb colour, int lightnessPercent, int saturationPercent);

// Where an item's parts go, in pixels from the item's edges.
constexpr int kStripWidth = 22;
constexpr int kLabelLeft = 30;
constexpr int kAcceleratorRightInset = 12;
constexpr int kSeparatorLeft = 30;
// Strip, gap and right margin around the two text columns.
constexpr int kItemExtraWidth = 42;
// The least room between an item's label and its accelerator text.
constexpr int kColumnGap = 12;

struct ItemHeights {
    int item = 0;
    int separator = 0;
};
// Heights from the character height of the default GUI font.
ItemHeights MenuItemHeights(int charHeight);

// An item's text is its label, optionally a tab and an accelerator text.
struct ItemText {
    std::u16string_view label;
    std::u16string_view accelerator;
};
ItemText SplitItemText(std::u16string_view text);
// The label as it is measured: without its first "&".
std::u16string MeasuredLabel(std::u16string_view label);

// One item's measures packed in 16-bit fields: height, the menu's widest
// accelerator text and its widest label. Wider values stop at 0xFFFF.
using ItemData = uint64_t;
ItemData PackItemData(int height, int acceleratorWidth, int labelWidth);

struct ItemSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ItemSize&, const ItemSize&) = default;
};
ItemSize MenuMeasureItem(ItemData data);

struct MenuItem {
    bool separator = false;
    std::u16string_view text;
    bool isDefault = false;
};
// Width of a text in the default GUI font, bold or normal.
using TextWidth = std::function<int(std::u16string_view text, bool bold)>;

// Every item of a menu shares the measures of its widest label and
// accelerator (widened where an item's two would come closer than
// kColumnGap); a separator is only its height.
struct MenuMeasures {
    ItemData item = 0;
    ItemData separator = 0;
    ItemData of(bool isSeparator) const { return isSeparator ? separator : item; }
};
MenuMeasures MenuPackItems(std::span<const MenuItem> items, ItemHeights heights, const TextWidth& textWidth);

// The answer to a typed character: the item's position in the low 16 bits
// and kMenuCharExecute above them, or 0 when no label has that mnemonic.
constexpr uint32_t kMenuCharExecute = 2;
uint32_t MenuChar(char16_t typed, std::span<const std::u16string_view> itemTexts);

// The platform colours the shades are taken from.
struct SystemColours {
    Rgb buttonFace;
    Rgb highlight;
    Rgb menuText;
};
struct ItemState {
    bool selected = false;
    bool disabled = false;
    bool checked = false;
};
// The background is the strip (the first kStripWidth pixels) and the row;
// a selected item is one fill, framed.
struct ItemColours {
    Rgb strip;
    Rgb row;
    bool framed = false;
    Rgb frame;
    Rgb text;
    Rgb separator;
    Rgb checkFrame;
    Rgb checkFill;
};
ItemColours MenuItemColours(const SystemColours& system, ItemState state);

} // namespace ui::menu
