/*
 * Converts dialog units to pixels for a font: a quarter of the horizontal base unit per x unit, an
 * eighth of the font height per y unit.
 */
#include "ui/dialog_units.h"

#include <QFontMetrics>

namespace ui {
namespace {

struct BaseUnits {
    int x;
    int y;
};

BaseUnits baseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Example: 52 letters 1040 px wide give 1040/26 = 40, then (40+1)/2 = 20 pixels per base unit.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

int scaled(int units, int base, int perBase)
{
    // Adding half the divisor rounds to nearest: 10 units at base 10 give (100+2)/4 = 25.
    return (units * base + perBase / 2) / perBase;
}

} // namespace

QSize dialogUnitsToPixels(QSize units, const QFont& font)
{
    const BaseUnits base = baseUnits(font);
    return {scaled(units.width(), base.x, 4), scaled(units.height(), base.y, 8)};
}

int dialogUnitsToPixelsX(int units, const QFont& font)
{
    return scaled(units, baseUnits(font).x, 4);
}

} // namespace ui
