#pragma once
// The editor's flat pop-up menus: a proxy style that measures and paints
// the items of the menus it is given by the rules of flat_menu_rules.h and
// answers their keyboard mnemonics. Other widgets keep their own style.
#include "ui/flat_menu_rules.h"

#include <QProxyStyle>

class QMenu;
class QMenuBar;
class QPainter;
class QStyleOptionMenuItem;

namespace ui {

// Gives a context menu and its submenus (also those added later) the flat
// look; calling it again changes nothing.
void applyFlatMenu(QMenu* menu);
// The same for every drop-down menu of a menu bar.
void applyFlatMenus(QMenuBar* menuBar);

struct PopupMeasures {
    menu::MenuMeasures measures;
    // The shortcut column the menu adds to the widest item on its own.
    int shortcutColumn = 0;
};
// A menu's measures in the default GUI font, from its items as they are now.
PopupMeasures MenuInitPopup(const QMenu& menu);

// Paints one item (normal, default, submenu or separator) into its rectangle.
void MenuDrawItem(QPainter& painter, const QStyleOptionMenuItem& item);

class FlatMenuStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // One style serves every flat menu; the application owns it.
    static FlatMenuStyle* instance();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

protected:
    // Mnemonics and submenus added to a flat menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FlatMenuStyle() = default;
};

} // namespace ui
