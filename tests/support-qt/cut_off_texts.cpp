/*
 * Finds texts a laid-out window shows only in part. It compares the room each visible widget's
 * text needs with the room the widget gives it. cutOffTexts walks the window's widgets and hands
 * each to the check for its kind. Each check appends one describe line to the shared list when its
 * text doesn't fit.
 */
#include "cut_off_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace zel_test {
namespace {

QString describe(const QWidget& widget, const QString& text, int needed, int has)
{
    // Gives, for example, QLabel 'title' "Name": needs 120 px, has 90 px.
    return QStringLiteral("%1 '%2' \"%3\": needs %4 px, has %5")
        .arg(QLatin1String(widget.metaObject()->className()), widget.objectName(), text)
        .arg(needed)
        .arg(has);
}

void checkLabel(const QLabel& label, QStringList& cut)
{
    // Labels showing a pixmap or no text are skipped.
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return;
    if (label.wordWrap()) {
        // A wrapped label trades width for lines, so it is measured by the height it needs at its
        // present width.
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height())
            cut << describe(label, label.text(), needed, label.height());
        return;
    }
    // An unwrapped label needs at least its minimum size hint's width.
    const int needed = label.minimumSizeHint().width();
    if (needed > label.width())
        cut << describe(label, label.text(), needed, label.width());
}

int pushButtonTextRoom(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

void checkButton(const QAbstractButton& button, QStringList& cut)
{
    if (button.text().isEmpty())
        return;
    // A push button's hint has a minimum width that is no text's need; a
    // check box's counts its indicator.
    const auto* push = qobject_cast<const QPushButton*>(&button);
    // A push button's text is measured with every & removed, so a shortcut marker adds no width.
    // That width is set against the contents rectangle the style leaves inside the button. Other
    // buttons compare their size hint with their width.
    const int needed =
        push ? push->fontMetrics().horizontalAdvance(push->text().remove(u'&')) : button.sizeHint().width();
    const int has = push ? pushButtonTextRoom(*push) : button.width();
    if (needed > has)
        cut << describe(button, button.text(), needed, has);
}

void checkGroupBox(const QGroupBox& box, QStringList& cut)
{
    if (box.title().isEmpty())
        return;
    // The title needs its own advance plus two average character widths.
    const int needed = box.fontMetrics().horizontalAdvance(box.title()) + 2 * box.fontMetrics().averageCharWidth();
    if (needed > box.width())
        cut << describe(box, box.title(), needed, box.width());
}

void checkComboBox(const QComboBox& combo, QStringList& cut)
{
    // An editable box shows what was typed, no text of the program's.
    if (combo.isEditable() || combo.currentText().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.currentText = combo.currentText();
    // The room is the style's edit field, the part of the box left for the text.
    const int has =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
    const int needed = combo.fontMetrics().horizontalAdvance(combo.currentText());
    if (needed > has)
        cut << describe(combo, combo.currentText(), needed, has);
}

void checkHeader(const QHeaderView& header, QStringList& cut)
{
    const QAbstractItemModel* model = header.model();
    // Only horizontal headers with a model are checked. Each visible section's text plus the
    // header margin on both sides must fit that section's size.
    if (!model || header.orientation() != Qt::Horizontal)
        return;
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section))
            continue;
        const QString text = model->headerData(section, Qt::Horizontal).toString();
        const int needed = header.fontMetrics().horizontalAdvance(text) +
                           2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        // An empty section text never counts as cut.
        if (!text.isEmpty() && needed > header.sectionSize(section))
            cut << describe(header, text, needed, header.sectionSize(section));
    }
}

} // namespace

QStringList cutOffTexts(const QWidget& window)
{
    QStringList cut;
    // findChildren returns all descendants, not just direct children.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A widget counts if it would show when the window does; widgets hidden inside the window
        // are left out.
        if (!widget->isVisibleTo(&window))
            continue;
        // Each widget gets at most one check, the first whose class it belongs to.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(*label, cut);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(*button, cut);
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            checkGroupBox(*box, cut);
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            checkHeader(*header, cut);
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            checkComboBox(*combo, cut);
    }
    return cut;
}

} // namespace zel_test
