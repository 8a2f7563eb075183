/*
 * Builds the texts for scan-table imports: a report of what an import did, made from the edit
 * layer's messages, and a question asking whether to delete TPs the table lacks. Both lists go
 * through firstLines, so a message box shows at most twenty lines plus one line that counts the
 * rest.
 */
#include "ui/table_import_texts.h"

#include "ui/core_message.h"

#include <QCoreApplication>
#include <QStringList>

namespace ui {
namespace {

constexpr qsizetype kShownLines = 20;

QString tr(const char* text)
{
    return QCoreApplication::translate("ui::TableImportTexts", text);
}

// The list arrives by value, so cutting it leaves the caller's list alone. With 25 lines, more is
// 5: the first 20 stay and "… and 5 more" follows, 21 lines in all. With 20 or fewer, more is zero
// or negative and nothing is cut.
QString firstLines(QStringList lines)
{
    const qsizetype more = lines.size() - kShownLines;
    if (more > 0) {
        lines.resize(kShownLines);
        lines << tr("… and %1 more").arg(more);
    }
    return lines.join('\n');
}

} // namespace

QString tableImportReport(const edit::TableImport& import, const interchange::ScanTable& table)
{
    return firstLines(coreMessages(edit::tableImportMessages(import, table)));
}

QString notInTableQuestion(const std::vector<TpRecord*>& tps)
{
    QStringList lines;
    // Vertical takes the V text; any other polarisation takes the H text.
    for (const TpRecord* tp : tps)
        //: A TP: %1 its frequency, V for vertical, %2 its symbol rate.
        lines << (tp->polarisation() == TpRecord::kVertical
                      ? tr("%1 V %2 kS/s")
                      //: A TP: %1 its frequency, H for horizontal, %2 its symbol rate.
                      : tr("%1 H %2 kS/s"))
                     .arg(tp->frequency())
                     .arg(tp->symbol_rate());
    return tr("The scan table does not have these TPs:\n%1\n\nDelete them ?").arg(firstLines(lines));
}

} // namespace ui
