#include "ui/compare_window.h"

#include "ui_compare_window.h"

#include <QFileInfo>

CompareWindow::CompareWindow(const std::vector<db::Difference>& differences, const QString& document,
                             const QString& file, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CompareWindow>())
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Compare With %1").arg(QFileInfo(file).fileName()));
    if (differences.empty())
        m_ui->summary->setText(tr("%1 holds the same channel database as %2.").arg(document, file));
    else
        m_ui->summary->setText(tr("%1 %2: what %3 adds (+), removes (-) and changes (~) against %4.")
                                   .arg(differences.size())
                                   .arg(differences.size() == 1 ? tr("difference") : tr("differences"))
                                   .arg(document, file));
    QList<QTreeWidgetItem*> rows;
    for (const db::Difference& difference : differences)
        rows.append(new QTreeWidgetItem({QString(QChar(difference.kind)), QString::fromLatin1(difference.item),
                                         QString::fromLatin1(difference.detail)}));
    m_ui->differences->addTopLevelItems(rows);
    for (int column = 0; column < m_ui->differences->columnCount(); ++column)
        m_ui->differences->resizeColumnToContents(column);
}

CompareWindow::~CompareWindow() = default;

QTreeWidget* CompareWindow::list() const
{
    return m_ui->differences;
}
