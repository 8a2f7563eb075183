/*
 * Lets the user pick a scan-table file, either to add a satellite or to update TPs, depending on
 * the mode. The constructor lists every file in the table folders as a row with name, orbital
 * position and folder, and each row keeps its full path. The filter box hides rows whose name and
 * position both miss the text, and arrow and page keys typed in it move through the list. accept
 * reads the chosen table into m_table and closes only if that read succeeds. The searched folders
 * are shared by all dialogs for the run.
 */
#include "ui/scan_table_dlg.h"

#include "ui/core_message.h"
#include "ui/field_exchange.h"
#include "ui/ok_cancel.h"
#include "ui_scan_table_dlg.h"

#include "edit/position_text.h"
#include "edit/scan_table_edits.h"
#include "interchange/import_error.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/message_boxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>

using platform::qt::MessageBoxes;

namespace {

enum Column : int { kName = 0, kPosition = 1, kFolder = 2 };
// The full path of each row's file is stored on the name column under this role.
constexpr int kPathRole = Qt::UserRole;

// Holds the folders set by setTableFolders, shared by every instance. Empty means the default
// folders are used.
QStringList& chosenFolders()
{
    static QStringList folders;
    return folders;
}

QString positionText(const std::optional<uint16_t>& code)
{
    // A file name without a position gives an empty cell.
    if (!code)
        return QString();
    const QString degrees = QString::fromStdString(edit::positionText(*code));
    //: %1 is an orbital position in degrees; W for west.
    return db::orbitalIsWest(*code) ? CScanTableDlg::tr("%1 W").arg(degrees)
                                    //: %1 is an orbital position in degrees; E for east.
                                    : CScanTableDlg::tr("%1 E").arg(degrees);
}

// Matching ignores case and tries both the name and the position text, so typing part of a
// position finds its row.
bool rowMatches(const QTreeWidgetItem& row, const QString& filter)
{
    return row.text(kName).contains(filter, Qt::CaseInsensitive) ||
           row.text(kPosition).contains(filter, Qt::CaseInsensitive);
}

} // namespace

CScanTableDlg::CScanTableDlg(Mode mode, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ScanTableDlg>()), m_mode(mode)
{
    m_ui->setupUi(this);
    ui::connectOkCancel(*this, *m_ui->buttonBox);
    const bool adding = mode == kAddSatellite;
    setWindowTitle(adding ? tr("Add Satellite from Scan Table") : tr("Update TPs from Scan Table"));
    m_ui->nameLabel->setVisible(adding);
    m_ui->nameEdit->setVisible(adding);
    m_ui->nameEdit->setMaxLength(int(SatRecord::kNameSize - 1));
    connect(m_ui->filterEdit, &QLineEdit::textChanged, this, &CScanTableDlg::onFilterChanged);
    connect(m_ui->tableList, &QTreeWidget::currentItemChanged, this, &CScanTableDlg::onTableChosen);
    // A double-click goes through accept, with all its checks and the file read.
    connect(m_ui->tableList, &QTreeWidget::itemDoubleClicked, this, &CScanTableDlg::accept);
    connect(m_ui->browseButton, &QPushButton::clicked, this, &CScanTableDlg::onOtherFile);
    // Up and Down in the filter walk the list, so the keyboard never leaves it.
    m_ui->filterEdit->installEventFilter(this);
    listFolders();
    m_ui->filterEdit->setFocus();
}

CScanTableDlg::~CScanTableDlg()
{
    // The filter is detached while m_ui still points at live widgets, so eventFilter does not run
    // during the rest of destruction.
    m_ui->filterEdit->removeEventFilter(this);
}

QStringList CScanTableDlg::tableFolders()
{
    if (!chosenFolders().isEmpty())
        return chosenFolders();
    // These defaults apply only when no folders were chosen. They are the folders the hint below
    // names.
    return {QStringLiteral("/usr/share/dvb/dvb-s"), QStringLiteral("/usr/share/dvb/dvb-legacy/dvb-s")};
}

void CScanTableDlg::setTableFolders(const QStringList& folders)
{
    chosenFolders() = folders;
}

void CScanTableDlg::listFolders()
{
    // Folders are listed in order and files by name within each. A folder that does not exist adds
    // nothing.
    for (const QString& folder : tableFolders())
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
            addRow(file.filePath());
    const bool none = m_ui->tableList->topLevelItemCount() == 0;
    m_ui->hintLabel->setVisible(none);
    if (none)
        m_ui->hintLabel->setText(tr("No scan tables are installed in %1. On Debian and Ubuntu they come with the "
                                    "package dtv-scan-tables (sudo apt install dtv-scan-tables); a table saved "
                                    "elsewhere opens with Other File…")
                                     .arg(tableFolders().join(tr(" or "))));
    // For an empty list, topLevelItem(0) is null, so no row becomes current.
    m_ui->tableList->setCurrentItem(m_ui->tableList->topLevelItem(0));
}

QTreeWidgetItem* CScanTableDlg::addRow(const QString& path)
{
    const QFileInfo file(path);
    // The name and position are parsed from the file name after converting it to record text.
    const interchange::NamedPosition named = interchange::nameAndPositionOf(ui::toRecordText(file.fileName()));
    auto* row = new QTreeWidgetItem(m_ui->tableList);
    row->setText(kName, ui::fromRecordText(named.name));
    row->setText(kPosition, positionText(named.position));
    row->setText(kFolder, file.path());
    row->setData(kName, kPathRole, path);
    row->setToolTip(kName, path);
    return row;
}

void CScanTableDlg::onFilterChanged(const QString& filter)
{
    QTreeWidget* list = m_ui->tableList;
    QTreeWidgetItem* firstShown = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        // An empty filter shows every row, because each string contains the empty string.
        row->setHidden(!rowMatches(*row, filter));
        if (!firstShown && !row->isHidden())
            firstShown = row;
    }
    // A current row that is still shown stays current. Otherwise the first shown row takes its
    // place, or none.
    if (!list->currentItem() || list->currentItem()->isHidden())
        list->setCurrentItem(firstShown);
}

void CScanTableDlg::onTableChosen(QTreeWidgetItem* row)
{
    // Only the add-satellite mode fills in the name. The suggestion is derived from the chosen
    // table's name and overwrites anything typed.
    if (row && m_mode == kAddSatellite)
        m_ui->nameEdit->setText(ui::fromRecordText(edit::satelliteNameFor(ui::toRecordText(row->text(kName)))));
}

void CScanTableDlg::onOtherFile()
{
    // The browse dialog opens in the folder of the current shown row.
    const QString folder = QFileInfo(chosenPath()).path();
    const QString path =
        platform::qt::FileDialogs::instance().openFileName(this, tr("Open Scan Table"), folder, tr("Scan tables (*)"));
    if (path.isEmpty())
        return;
    // Clearing the filter first shows all rows, so the new row cannot be hidden and can become
    // current.
    m_ui->filterEdit->clear();
    QTreeWidgetItem* row = addRow(path);
    m_ui->tableList->setCurrentItem(row);
    m_ui->tableList->scrollToItem(row);
}

QString CScanTableDlg::chosenPath() const
{
    const QTreeWidgetItem* row = m_ui->tableList->currentItem();
    // A current row hidden by the filter counts as no choice.
    return row && !row->isHidden() ? row->data(kName, kPathRole).toString() : QString();
}

QString CScanTableDlg::satelliteName() const
{
    return m_ui->nameEdit->text();
}

void CScanTableDlg::accept()
{
    const QString path = chosenPath();
    if (path.isEmpty()) {
        MessageBoxes::show(this, tr("Please choose a scan table."));
        m_ui->filterEdit->setFocus();
        return;
    }
    if (m_mode == kAddSatellite && satelliteName().isEmpty()) {
        MessageBoxes::show(this, tr("Satellite name can not be empty !"));
        m_ui->nameEdit->setFocus();
        return;
    }
    try {
        // m_table is set only when the read succeeds. A failed read keeps the dialog open with
        // focus on the list.
        m_table = interchange::readScanTableFile(QFile::encodeName(path).toStdString());
    } catch (const interchange::ImportError& e) {
        MessageBoxes::show(this, ui::coreMessage(e.message));
        m_ui->tableList->setFocus();
        return;
    }
    QDialog::accept();
}

bool CScanTableDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->filterEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The key goes to the list instead, and returning true keeps the line edit from
            // handling it too.
            QCoreApplication::sendEvent(m_ui->tableList, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
