/*
 * Computes colours, sizes and mnemonic matches for flat owner-drawn menus. Colours are shaded by
 * converting RGB to a 0..255 HLS triple, moving lightness and saturation by a percentage toward
 * their ends, and converting back. MenuPackItems measures all non-separator items with the
 * caller's textWidth, and packs the widest label, the widest accelerator and the row height into
 * one 64-bit value that MenuMeasureItem unpacks into a width.
 */
#include "ui/flat_menu_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui::menu {

namespace {

// Colour channels and HLS components use 0..255; packed widths and heights are 16-bit fields.
constexpr int kTop = 255;
constexpr uint64_t kFieldMask = 0xFFFF;

struct Hls {
    int hue = 0;
    int lightness = 0;
    int saturation = 0;
};

int toScale(double fraction)
{
    return static_cast<int>(std::lround(fraction * kTop));
}

// Hue is a fraction of a turn scaled to 0..255, and greys get zero hue and saturation; e.g. red
// (255,0,0) gives hue 0, lightness lround(127.5) = 128 and saturation 255.
Hls toHls(Rgb colour)
{
    const double red = std::clamp(colour.red, 0, kTop) / double(kTop);
    const double green = std::clamp(colour.green, 0, kTop) / double(kTop);
    const double blue = std::clamp(colour.blue, 0, kTop) / double(kTop);
    const double high = std::max({red, green, blue});
    const double low = std::min({red, green, blue});
    const double lightness = (high + low) / 2;
    if (high == low)
        return {0, toScale(lightness), 0};

    const double range = high - low;
    const double saturation = lightness <= 0.5 ? range / (high + low) : range / (2 - high - low);
    double sector = high == red     ? (green - blue) / range
                    : high == green ? 2 + (blue - red) / range
                                    : 4 + (red - green) / range;
    if (sector < 0)
        sector += 6;
    return {toScale(sector / 6), toScale(lightness), toScale(saturation)};
}

// One channel's value at a point on the hue circle wrapped into 0..1: rising over the first sixth,
// high until half, falling until two-thirds, then low.
double hueChannel(double low, double high, double turn)
{
    turn -= std::floor(turn);
    if (turn < 1.0 / 6)
        return low + (high - low) * 6 * turn;
    if (turn < 0.5)
        return high;
    if (turn < 2.0 / 3)
        return low + (high - low) * (2.0 / 3 - turn) * 6;
    return low;
}

// Truncates like the integer conversion it stands for; the epsilon keeps a
// value that is whole in exact arithmetic from dropping by one.
int toChannel(double fraction)
{
    return std::clamp(static_cast<int>(fraction * kTop + 1e-9), 0, kTop);
}

Rgb toRgb(Hls hls)
{
    if (hls.saturation == 0)
        return {hls.lightness, hls.lightness, hls.lightness};
    const double lightness = hls.lightness / double(kTop);
    const double saturation = hls.saturation / double(kTop);
    const double turn = hls.hue / double(kTop);
    const double high =
        lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double low = 2 * lightness - high;
    return {toChannel(hueChannel(low, high, turn + 1.0 / 3)), toChannel(hueChannel(low, high, turn)),
            toChannel(hueChannel(low, high, turn - 1.0 / 3))};
}

// Positive percents move the value toward 255 by that share of the remaining distance, negative
// ones toward 0; e.g. shade(100, 50) = 100 + 155*50/100 = 177 and shade(100, -50) = 50.
int shade(int value, int percent)
{
    percent = std::clamp(percent, -100, 100);
    if (percent > 0)
        return value + (kTop - value) * percent / 100;
    return value * (100 + percent) / 100;
}

// Negative values become 0 and values above 65535 are clipped, so one field cannot spill into the
// next.
uint64_t field(int value)
{
    return std::min<uint64_t>(static_cast<uint64_t>(std::max(value, 0)), kFieldMask);
}

char16_t upper(char16_t c)
{
    // The editor's labels are ASCII.
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

// Every single & is tried, not just the first; a trailing & has no letter and the loop bound skips
// it, and the match ignores ASCII case.
bool hasMnemonic(std::u16string_view label, char16_t typed)
{
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != u'&')
            continue;
        if (label[i + 1] == u'&') {
            ++i; // "&&" is a literal "&"
            continue;
        }
        if (upper(label[i + 1]) == upper(typed))
            return true;
    }
    return false;
}

} // namespace

Rgb ShadeColor(Rgb colour, int lightnessPercent, int saturationPercent)
{
    Hls hls = toHls(colour);
    hls.lightness = shade(hls.lightness, lightnessPercent);
    hls.saturation = shade(hls.saturation, saturationPercent);
    return toRgb(hls);
}

// Rows are the character height plus 6 once it exceeds 14, else 20, and separators are half of it
// plus 2; e.g. 16 gives 22 and 10, 12 gives 20 and 8.
ItemHeights MenuItemHeights(int charHeight)
{
    return {charHeight + 2 > 16 ? charHeight + 6 : 20, charHeight / 2 + 2};
}

// The returned views point into text, which must outlive them.
ItemText SplitItemText(std::u16string_view text)
{
    const size_t tab = text.find(u'\t');
    if (tab == std::u16string_view::npos)
        return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

// Only the first & is removed, so "A&&B" is measured as "A&B".
std::u16string MeasuredLabel(std::u16string_view label)
{
    std::u16string measured(label);
    if (const size_t amp = measured.find(u'&'); amp != std::u16string::npos)
        measured.erase(amp, 1);
    return measured;
}

// The label width goes in bits 32-47, the accelerator width in 16-31 and the height in 0-15; e.g.
// 100, 40 and 20 pack to 100<<32 | 40<<16 | 20.
ItemData PackItemData(int height, int acceleratorWidth, int labelWidth)
{
    return field(labelWidth) << 32 | field(acceleratorWidth) << 16 | field(height);
}

ItemSize MenuMeasureItem(ItemData data)
{
    const int height = int(data & kFieldMask);
    const int accelerator = int(data >> 16 & kFieldMask);
    const int label = int(data >> 32 & kFieldMask);
    return {label + accelerator + kItemExtraWidth, height};
}

// Every item shares one size built from the menu's widest label and widest accelerator; separators
// are not measured and get their own height with zero widths.
MenuMeasures MenuPackItems(std::span<const MenuItem> items, ItemHeights heights, const TextWidth& textWidth)
{
    struct Widths {
        int label;
        int accelerator;
    };
    std::vector<Widths> measured;
    int widestLabel = 0;
    int widestAccelerator = 0;
    for (const MenuItem& item : items) {
        if (item.separator)
            continue;
        const ItemText text = SplitItemText(item.text);
        const Widths widths{textWidth(MeasuredLabel(text.label), item.isDefault),
                            text.accelerator.empty() ? 0 : textWidth(text.accelerator, item.isDefault)};
        widestLabel = std::max(widestLabel, widths.label);
        widestAccelerator = std::max(widestAccelerator, widths.accelerator);
        measured.push_back(widths);
    }
    // An item with the widest label and the widest accelerator would draw
    // them touching: the accelerator column widens to keep them apart.
    int shortfall = 0;
    // Example: with the widest label 100 and widest accelerator 40, an item with label 90 and
    // accelerator 40 has 10 pixels of slack, so it asks for kColumnGap - 10 more; items without an
    // accelerator ask nothing.
    for (const Widths& widths : measured)
        if (widths.accelerator > 0)
            shortfall = std::max(shortfall,
                                 kColumnGap - (widestLabel - widths.label) - (widestAccelerator - widths.accelerator));
    return {PackItemData(heights.item, widestAccelerator + shortfall, widestLabel),
            PackItemData(heights.separator, 0, 0)};
}

uint32_t MenuChar(char16_t typed, std::span<const std::u16string_view> itemTexts)
{
    // Only positions that fit the 16-bit low half of the result are searched.
    const size_t count = std::min<size_t>(itemTexts.size(), 0x10000);
    for (size_t position = 0; position < count; ++position) {
        if (hasMnemonic(SplitItemText(itemTexts[position]).label, typed))
            return kMenuCharExecute << 16 | uint32_t(position);
    }
    return 0;
}

// Every colour derives from the button face, the highlight or the menu text: selected rows are
// framed and highlight-tinted, or take the disabled fill; other rows get a light strip and a
// lighter row; disabled text uses the darkened separator colour.
ItemColours MenuItemColours(const SystemColours& system, ItemState state)
{
    const Rgb disabledFill = ShadeColor(system.buttonFace, 73, 0);
    const Rgb selectedFill = ShadeColor(system.highlight, 70, -57);
    ItemColours colours;
    if (state.selected) {
        colours.strip = colours.row = state.disabled ? disabledFill : selectedFill;
        colours.framed = true;
        colours.frame = system.highlight;
    } else {
        colours.strip = ShadeColor(system.buttonFace, 20, 0);
        colours.row = ShadeColor(system.buttonFace, 75, 0);
    }
    colours.separator = ShadeColor(system.buttonFace, -18, 0);
    colours.text = state.disabled ? colours.separator : system.menuText;
    colours.checkFrame = system.highlight;
    colours.checkFill = state.disabled   ? disabledFill
                        : state.selected ? ShadeColor(system.highlight, 50, -50)
                                         : selectedFill;
    return colours;
}

} // namespace ui::menu
