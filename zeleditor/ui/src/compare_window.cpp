#include "ui/compare_window.h"

#include "ui_compare_window.h"

#include "ui/core_message.h"

#include <QFileInfo>

namespace {

QString summaryOf(int count)
{
    // English says one difference apart; either sentence takes every plural
    // form a language has.
    //: %1 is the document, %2 the file it is compared with.
    return count == 1 ? CompareWindow::tr("%n difference: what %1 adds (+), removes (-) and changes (~) against %2.",
                                          nullptr, count)
                      //: %1 is the document, %2 the file it is compared with.
                      : CompareWindow::tr("%n differences: what %1 adds (+), removes (-) and changes (~) against %2.",
                                          nullptr, count);
}

// The core keeps names as the box stores them, in Latin-1; the catalog and
// the filling work in UTF-8.
platform::Message inUtf8(platform::Message message)
{
    for (std::string& insert : message.inserts)
        insert = QString::fromLatin1(insert).toStdString();
    for (platform::Message& nested : message.nested)
        nested = inUtf8(std::move(nested));
    return message;
}

} // namespace

CompareWindow::CompareWindow(const std::vector<db::Difference>& differences, const QString& document,
                             const QString& file, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CompareWindow>())
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Compare With %1").arg(QFileInfo(file).fileName()));
    if (differences.empty())
        m_ui->summary->setText(tr("%1 holds the same channel database as %2.").arg(document, file));
    else
        m_ui->summary->setText(summaryOf(int(differences.size())).arg(document, file));
    QList<QTreeWidgetItem*> rows;
    for (const db::Difference& difference : differences)
        rows.append(new QTreeWidgetItem({QString(QChar(difference.kind)), ui::coreMessage(inUtf8(difference.item)),
                                         ui::coreMessage(inUtf8(difference.detail))}));
    m_ui->differences->addTopLevelItems(rows);
    for (int column = 0; column < m_ui->differences->columnCount(); ++column)
        m_ui->differences->resizeColumnToContents(column);
}

CompareWindow::~CompareWindow() = default;

QTreeWidget* CompareWindow::list() const
{
    return m_ui->differences;
}
