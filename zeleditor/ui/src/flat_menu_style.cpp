/*
 * Gives Qt menus a flat look and their own item layout by putting one shared proxy style on each
 * menu and its submenus. applyFlatMenu sets the style, installs it as an event filter and hooks
 * aboutToShow so that the menu lays itself out again each time it opens. ActionAdded events extend
 * the style to submenus added later. Sizes come from MenuInitPopup, which turns the menu's visible
 * actions into menu::MenuItem records for menu::MenuPackItems. Painting goes through MenuDrawItem,
 * which takes its colours from menu::MenuItemColours for the item's state, and key presses go to
 * menu::MenuChar so that a typed character picks an item.
 */
#include "ui/flat_menu_style.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

std::u16string_view view(const QString& text)
{
    // Points at the QString's own UTF-16 buffer. The view is valid only while that QString lives
    // unchanged, which is why callers keep the strings in a vector next to the views.
    return {reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())};
}

QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QColor toQColor(menu::Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

menu::Rgb toRgb(const QColor& colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

menu::SystemColours systemColours(const QPalette& palette)
{
    // Reads the Active colour group only, so menus of an inactive window are coloured exactly like
    // those of the active one.
    return {toRgb(palette.color(QPalette::Active, QPalette::Button)),
            toRgb(palette.color(QPalette::Active, QPalette::Highlight)),
            toRgb(palette.color(QPalette::Active, QPalette::WindowText))};
}

QFont defaultGuiFont(bool bold)
{
    // Starts from the application font rather than the menu's own font and changes only the
    // weight. Measuring in MenuInitPopup and painting in MenuDrawItem both use this font, so the
    // widths that are measured match what is painted.
    QFont font = QApplication::font();
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// The text the menu shows for an action, built the way the menu builds it:
// a drop-down menu always shows the shortcut, a context menu when the
// action asks for it. The menu marks itself a drop-down before it opens.
QString shownText(const QAction& action, const QMenu& menu)
{
    QString text = action.text();
    const bool dropDown = menu.testAttribute(Qt::WA_X11NetWmWindowTypeDropDownMenu);
    // A text that already holds a tab keeps the shortcut it carries. For example, "&Open" with a
    // Ctrl+O shortcut in a drop-down menu becomes "&Open", a tab, then the shortcut in the
    // platform's native spelling.
    if (!text.contains(u'\t') && !action.shortcut().isEmpty() && (dropDown || action.isShortcutVisibleInContextMenu()))
        text += u'\t' + action.shortcut().toString(QKeySequence::NativeText);
    return text;
}

bool drawnHere(const QStyleOptionMenuItem& item)
{
    // Only these four item types are measured and painted by this style. Every other type, such as
    // a scroller or tear-off item, falls through to the base style in both sizeFromContents and
    // drawControl.
    switch (item.menuItemType) {
    case QStyleOptionMenuItem::Normal:
    case QStyleOptionMenuItem::DefaultItem:
    case QStyleOptionMenuItem::Separator:
    case QStyleOptionMenuItem::SubMenu: return true;
    default: return false;
    }
}

// An item is laid out left to right and mirrored whole when its menu runs
// right to left.
QRect placed(const QStyleOptionMenuItem& item, const QRect& logical)
{
    return QStyle::visualRect(item.direction, item.rect, logical);
}

void fillBackground(QPainter& painter, const QStyleOptionMenuItem& item, const menu::ItemColours& colours)
{
    const QRect& rect = item.rect;
    // Clamped so that the row rect below never gets a negative width when an item is narrower than
    // the strip.
    const int strip = std::min(menu::kStripWidth, rect.width());
    painter.fillRect(placed(item, QRect(rect.left(), rect.top(), strip, rect.height())), toQColor(colours.strip));
    // The row takes the rest of the rect. Both fills go through placed, so in a right-to-left menu
    // the strip sits at the right edge.
    painter.fillRect(placed(item, rect.adjusted(strip, 0, 0, 0)), toQColor(colours.row));
    if (colours.framed) {
        painter.setPen(toQColor(colours.frame));
        painter.setBrush(Qt::NoBrush);
        // Drawn on the unmirrored rect, which is symmetric anyway. Shrinking by one pixel keeps a
        // one-pixel outline inside the item, because drawRect covers width plus one pixels.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

void drawSeparator(QPainter& painter, const QStyleOptionMenuItem& item, const menu::ItemColours& colours)
{
    const QRect& rect = item.rect;
    // Integer half of the height. For example, a 7 px tall rect starting at y=10 gives a middle of
    // 13.
    const int middle = rect.top() + rect.height() / 2;
    // Spans from kSeparatorLeft to one pixel short of the right edge and is mirrored as a span.
    // Only its left and right ends are used, while the y stays at middle.
    const QRect line =
        placed(item, QRect(QPoint(rect.left() + menu::kSeparatorLeft, middle), QPoint(rect.right() - 1, middle)));
    painter.setPen(toQColor(colours.separator));
    painter.drawLine(line.left(), middle, line.right(), middle);
}

// The tick is not a directional sign: it keeps its shape in a mirrored box.
void drawCheckBox(QPainter& painter, const QStyleOptionMenuItem& item, const menu::ItemColours& colours)
{
    const QRect& rect = item.rect;
    // A fixed box 19 px wide, inset one pixel from the item's top, bottom and leading edge.
    const QRect box = placed(item, QRect(rect.left() + 1, rect.top() + 1, 19, rect.height() - 2));
    painter.fillRect(box, toQColor(colours.checkFill));
    painter.setPen(toQColor(colours.checkFrame));
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    // Offsets are taken from the box's top-left after mirroring, so the tick runs from
    // origin+(1,6) down to (4,9) and up to (10,3) in both directions, always inside the box.
    const QPoint origin = box.topLeft() + QPoint(4, 2);
    const QPoint mark[] = {origin + QPoint(1, 6), origin + QPoint(4, 9), origin + QPoint(10, 3)};
    painter.setPen(QPen(toQColor(colours.text), 2));
    painter.drawPolyline(mark, 3);
}

// Points away from the label, towards where the submenu opens. Filled
// column by column, so the mirrored arrow is the exact mirror image.
void drawSubmenuArrow(QPainter& painter, const QStyleOptionMenuItem& item, const menu::ItemColours& colours)
{
    const QRect& rect = item.rect;
    const int middle = rect.center().y();
    // Five one-pixel columns whose heights run 9, 7, 5, 3 and 1, each centred on middle. They span
    // x = right-9 to right-5, so the tip is at right-5, and placed mirrors each column on its own.
    for (int step = 0; step < 5; ++step)
        painter.fillRect(placed(item, QRect(rect.right() - 9 + step, middle - 4 + step, 1, 9 - 2 * step)),
                         toQColor(colours.text));
}

// Alignment and text direction follow the menu's, so a mirrored label ends
// where a plain one starts.
int textFlags(const QStyleOptionMenuItem& item, Qt::AlignmentFlag logical)
{
    // visualAlignment swaps left and right for a right-to-left item. For example, the
    // accelerator's AlignRight becomes AlignLeft in a mirrored menu.
    return int(QStyle::visualAlignment(item.direction, logical | Qt::AlignVCenter)) | Qt::TextSingleLine;
}

void drawTexts(QPainter& painter, const QStyleOptionMenuItem& item, const menu::ItemText& text)
{
    const QRect& rect = item.rect;
    // Makes drawText lay out bidirectional text in the menu's direction, not the application's.
    painter.setLayoutDirection(item.direction);
    // The label starts kLabelLeft in from the leading edge. TextShowMnemonic hides the ampersand
    // and underlines the letter after it.
    painter.drawText(placed(item, rect.adjusted(menu::kLabelLeft, 0, 0, 0)),
                     textFlags(item, Qt::AlignLeft) | Qt::TextShowMnemonic, toQString(text.label));
    // The accelerator is drawn only when SplitItemText found one, in its own rect inset from the
    // trailing edge.
    if (!text.accelerator.empty())
        painter.drawText(placed(item, rect.adjusted(0, 0, -menu::kAcceleratorRightInset, 0)),
                         textFlags(item, Qt::AlignRight), toQString(text.accelerator));
}

bool answerMnemonic(QMenu& menu, const QKeyEvent& key)
{
    // Ctrl and Meta combinations are left to QMenu and the application's shortcuts.
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString typed = key.text();
    // Only one printable, non-space character is answered here. Arrows, Return, Space and composed
    // multi-character input keep QMenu's own handling.
    if (typed.size() != 1 || !typed[0].isPrint() || typed[0].isSpace())
        return false;

    const QList<QAction*> actions = menu.actions();
    std::vector<QString> texts;
    texts.reserve(size_t(actions.size()));
    // Hidden actions and separators get an empty text, so that views keeps exactly one entry per
    // action and the index MenuChar returns maps straight back into actions.
    for (const QAction* action : actions)
        texts.push_back(action->isVisible() && !action->isSeparator() ? action->text() : QString());
    // Taken only once texts is complete, so no later push_back can move a string that a view
    // already points into.
    std::vector<std::u16string_view> views(texts.size());
    std::transform(texts.begin(), texts.end(), views.begin(), view);

    // The high 16 bits carry what to do and the low 16 the action's index. For example,
    // (kMenuCharExecute << 16) | 2 activates actions[2]. Any other answer still consumes the key,
    // because true is returned either way.
    const uint32_t answer = menu::MenuChar(typed[0].unicode(), views);
    if (answer >> 16 == menu::kMenuCharExecute) {
        // Return runs the menu's own path, so exec() reports the choice and
        // a submenu opens.
        menu.setActiveAction(actions[qsizetype(answer & 0xFFFF)]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &enter);
    }
    return true;
}

} // namespace

void applyFlatMenu(QMenu* menu)
{
    FlatMenuStyle* style = FlatMenuStyle::instance();
    // Null is accepted, since action->menu() is null for plain actions. The style check ends the
    // recursion and keeps a menu from getting the filter and the aboutToShow connection twice, for
    // example when a submenu is reached again.
    if (!menu || menu->style() == style)
        return;
    menu->setStyle(style);
    menu->installEventFilter(style);
    // The menu keeps its layout until it hears that its style changed; the
    // default item or the font may have changed since it last opened.
    QObject::connect(menu, &QMenu::aboutToShow, style, [menu] {
        QEvent measuresChanged(QEvent::StyleChange);
        QCoreApplication::sendEvent(menu, &measuresChanged);
    });
    // Recurses into every submenu present now. Submenus added later are caught by the ActionAdded
    // filter.
    for (const QAction* action : menu->actions())
        applyFlatMenu(action->menu());
}

void applyFlatMenus(QMenuBar* menuBar)
{
    // The bar itself gets no filter, so menus added to the bar after this call are not styled by
    // it.
    for (const QAction* action : menuBar->actions())
        applyFlatMenu(action->menu());
}

PopupMeasures MenuInitPopup(const QMenu& menu)
{
    // The same normal and bold fonts MenuDrawItem paints with, so a default item's bold label gets
    // the width it is drawn at.
    const QFontMetrics normal(defaultGuiFont(false));
    const QFontMetrics bold(defaultGuiFont(true));
    const QFontMetrics menuFont = menu.fontMetrics();

    PopupMeasures popup;
    std::vector<QString> texts;
    std::vector<menu::MenuItem> items;
    const QList<QAction*> actions = menu.actions();
    // Reserved to the full action count, so no push_back reallocates while the views taken from
    // earlier strings are in use.
    texts.reserve(size_t(actions.size()));
    for (const QAction* action : actions) {
        if (!action->isVisible())
            continue;
        const bool separator = action->isSeparator();
        texts.push_back(separator ? QString() : shownText(*action, menu));
        const QString& text = texts.back();
        // The third field marks the menu's default action, which MenuDrawItem draws bold.
        items.push_back({separator, view(text), action == menu.defaultAction()});
        // The menu measures what follows the tab in its own font.
        if (const qsizetype tab = text.indexOf(u'\t'); tab >= 0)
            popup.shortcutColumn = std::max(popup.shortcutColumn, menuFont.horizontalAdvance(text.mid(tab + 1)));
    }
    const auto textWidth = [&](std::u16string_view text, bool isBold) {
        return (isBold ? bold : normal).horizontalAdvance(toQString(text));
    };
    // The packer gets the normal font's line height and a width callback, so it measures labels
    // without knowing Qt. The widest shortcut is kept apart in shortcutColumn.
    popup.measures = menu::MenuPackItems(items, menu::MenuItemHeights(normal.height()), textWidth);
    return popup;
}

void MenuDrawItem(QPainter& painter, const QStyleOptionMenuItem& item)
{
    const bool separator = item.menuItemType == QStyleOptionMenuItem::Separator;
    // A separator never counts as selected, so hovering it keeps its plain colours. Checked needs
    // a checkable item, so a stale checked flag on a plain item draws no box.
    const menu::ItemState state{!separator && item.state.testFlag(QStyle::State_Selected),
                                !item.state.testFlag(QStyle::State_Enabled),
                                item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked};
    const menu::ItemColours colours = menu::MenuItemColours(systemColours(item.palette), state);

    // Saved so that the pen, font and layout direction set below do not reach the menu's other
    // painting. The separator path restores before its early return.
    painter.save();
    fillBackground(painter, item, colours);
    if (separator) {
        drawSeparator(painter, item, colours);
        painter.restore();
        return;
    }

    const menu::ItemText text = menu::SplitItemText(view(item.text));
    // An item with an empty label gets only its background: no text, check box or arrow.
    if (!text.label.empty()) {
        // Default items are bold, matching the bold width MenuInitPopup measured for them.
        painter.setFont(defaultGuiFont(item.menuItemType == QStyleOptionMenuItem::DefaultItem));
        painter.setPen(toQColor(colours.text));
        drawTexts(painter, item, text);
        // Drawn after the text, over the strip at the leading edge.
        if (state.checked)
            drawCheckBox(painter, item, colours);
        if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
            drawSubmenuArrow(painter, item, colours);
    }
    painter.restore();
}

FlatMenuStyle* FlatMenuStyle::instance()
{
    // The style is parented to the application so that it is deleted with it. QPointer turns null
    // on that deletion, and a later call then builds a new style instead of returning a dangling
    // pointer.
    static QPointer<FlatMenuStyle> style;
    if (!style) {
        style = new FlatMenuStyle;
        style->setParent(qApp);
    }
    return style;
}

int FlatMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
    // Zero margins let items reach the 1 px panel frame that drawPrimitive paints.
    case PM_MenuVMargin: return 0;
    case PM_MenuPanelWidth: return 1;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize FlatMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                      const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const auto* menu = qobject_cast<const QMenu*>(widget);
    // Other content types, widgets that are not menus and item types that drawnHere refuses keep
    // the base style's sizes.
    if (type != CT_MenuItem || !item || !menu || !drawnHere(*item))
        return QProxyStyle::sizeFromContents(type, option, size, widget);

    // Measured afresh for every layout, so a text an update handler changed
    // just before the menu opened is never measured stale.
    const PopupMeasures popup = MenuInitPopup(*menu);
    // The result depends only on whether the item is a separator, so every separator gets one size
    // and every other item another.
    const menu::ItemSize measured =
        menu::MenuMeasureItem(popup.measures.of(item->menuItemType == QStyleOptionMenuItem::Separator));
    // The shortcut column is taken off because the menu measures that column itself. For example,
    // a packed width of 180 with a 40 px column gives 140, and the max keeps the width at least 1.
    return {std::max(1, measured.width - popup.shortcutColumn), measured.height};
}

void FlatMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Uses the same test as sizeFromContents, so an item is painted here exactly when it was
    // measured here.
    if (element == CE_MenuItem && item && drawnHere(*item)) {
        MenuDrawItem(*painter, *item);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (element != PE_PanelMenu && element != PE_FrameMenu) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // An empty state means unselected, enabled and unchecked, so the panel gets the plain row
    // colour and the frame gets the separator colour.
    const menu::ItemColours colours = menu::MenuItemColours(systemColours(option->palette), {});
    if (element == PE_PanelMenu) {
        painter->fillRect(option->rect, toQColor(colours.row));
        return;
    }
    painter->save();
    painter->setPen(toQColor(colours.separator));
    painter->setBrush(Qt::NoBrush);
    // Shrunk by one pixel so that the outline fits the 1 px panel width set in pixelMetric.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

bool FlatMenuStyle::eventFilter(QObject* watched, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    // Non-menu objects are never filtered.
    if (!menu)
        return false;
    // Styles a submenu added after applyFlatMenu ran. The event is still passed on to the menu.
    if (event->type() == QEvent::ActionAdded)
        applyFlatMenu(static_cast<QActionEvent*>(event)->action()->menu());
    else if (event->type() == QEvent::KeyPress)
        return answerMnemonic(*menu, *static_cast<QKeyEvent*>(event));
    return false;
}

} // namespace ui
