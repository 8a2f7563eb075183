/*
 * Maps each label and its buddy into window coordinates and keeps only pairs whose rectangles
 * share a line. It then compares their horizontal centres, taking the window's layout direction
 * into account, and reports each label that the reader meets after its field.
 */
#include "reading_order.h"

#include <QLabel>
#include <QRect>

namespace zel_test {
namespace {

// Uses the widget's top-left corner mapped into the window with its own size, so widgets nested at
// any depth compare in one coordinate space.
QRect inWindow(const QWidget& widget, const QWidget& window)
{
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

bool onOneLine(const QRect& a, const QRect& b)
{
    return a.top() <= b.center().y() && b.center().y() <= a.bottom();
}

} // namespace

QStringList labelsAfterTheirFields(const QWidget& window)
{
    QStringList after;
    const bool rightToLeft = window.layoutDirection() == Qt::RightToLeft;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QWidget* field = label->buddy();
        if (!field || !label->isVisibleTo(&window) || !field->isVisibleTo(&window))
            continue;
        const QRect labelRect = inWindow(*label, window);
        const QRect fieldRect = inWindow(*field, window);
        if (!onOneLine(labelRect, fieldRect))
            continue;
        // In right-to-left windows the item read first is the one further right.
        const bool first = rightToLeft ? labelRect.center().x() > fieldRect.center().x()
                                       : labelRect.center().x() < fieldRect.center().x();
        if (!first)
            after << QStringLiteral("'%1' \"%2\" after '%3'")
                         .arg(label->objectName(), label->text(), field->objectName());
    }
    return after;
}

} // namespace zel_test
