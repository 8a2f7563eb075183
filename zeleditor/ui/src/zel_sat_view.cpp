#include "ui/zel_sat_view.h"

#include "ui/ask_to_delete.h"
#include "ui/command_ids.h"
#include "ui/dialog_units.h"
#include "ui/edit_history.h"
#include "ui/field_exchange.h"
#include "ui/flat_menu_style.h"
#include "ui/main_frame.h"
#include "ui/name_dlg.h"
#include "ui/scan_table_dlg.h"
#include "ui/table_import_texts.h"
#include "ui/tp_dlg.h"
#include "ui_zel_sat_view.h"

#include "db/database.h"
#include "edit/position_text.h"
#include "edit/scan_table_edits.h"
#include "edit/selection.h"
#include "edit/tp_edits.h"
#include "link/com_port.h"
#include "platform/qt/message_boxes.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

using edit::Lnb;
using edit::Refusal;
using edit::SwitchField;
using platform::qt::MessageBoxes;

namespace {

// The list columns' widths, in dialog units of the form's font (80 and 200
// pixels at the font the form was drawn for).
constexpr int kTpColumnUnits = 53;
constexpr int kServiceColumnUnits = 133;
constexpr int kLnbDigits = 5;

QString polarText(const TpRecord& tp)
{
    return tp.polarisation() ? QStringLiteral("Horizontal") : QStringLiteral("Vertical");
}

void setTpRowTexts(QTreeWidgetItem& row, const TpRecord& tp)
{
    row.setText(0, QString::number(tp.frequency()));
    row.setText(1, QString::number(tp.symbol_rate()));
    row.setText(2, polarText(tp));
}

QTreeWidgetItem* newTpRow(const TpRecord& tp)
{
    auto* row = new QTreeWidgetItem;
    setTpRowTexts(*row, tp);
    return row;
}

bool allDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

void putCaretAtEnd(QLineEdit* edit)
{
    edit->setCursorPosition(int(edit->text().size()));
}

// The row of the TP in the satellite's list; -1 when it is not there.
int tpRowOf(const SatRecord* sat, const TpRecord* tp)
{
    int row = 0;
    for (const TpRecord* t = sat ? sat->firstTp : nullptr; t; t = t->next, ++row)
        if (t == tp)
            return row;
    return -1;
}

QString duplicatePositionMessage(uint16_t code)
{
    const QString side = db::orbitalIsWest(code) ? QStringLiteral("West") : QStringLiteral("Eest");
    const int tenths = db::orbitalTenths(code);
    if (tenths)
        return QStringLiteral("[%1 %2.%3] has been exist !").arg(side).arg(db::orbitalDegrees(code)).arg(tenths);
    return QStringLiteral("[%1 %2] has been exist !").arg(side).arg(db::orbitalDegrees(code));
}

} // namespace

CZelSatView::CZelSatView(CMainFrame& frame, QWidget* parent)
    : ui::FormView(parent), m_frame(frame), m_ui(std::make_unique<Ui::ZelSatView>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("view%1").arg(ui::kViewSatellite));
    setUpLists();
    createPopupMenu();
    connectControls();
    initialUpdate();
    connect(&frame.history(), &ui::EditHistory::replayed, this, &CZelSatView::followReplay);
}

CZelSatView::~CZelSatView()
{
    // Children outlive this part of the object: nothing of theirs may call back.
    m_ui->degreeEdit_1005->removeEventFilter(this);
    m_ui->tpList_1001->removeEventFilter(this);
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

QSize CZelSatView::sizeHint() const
{
    return ui::dialogUnitsToPixels(kFormUnits, font());
}

void CZelSatView::setUpLists()
{
    const int tpColumn = ui::dialogUnitsToPixelsX(kTpColumnUnits, font());
    for (int column = 0; column < m_ui->tpList_1001->columnCount(); ++column)
        m_ui->tpList_1001->setColumnWidth(column, tpColumn);
    const int serviceColumn = ui::dialogUnitsToPixelsX(kServiceColumnUnits, font());
    m_ui->tvList_1002->setColumnWidth(0, serviceColumn);
    m_ui->radioList_1003->setColumnWidth(0, serviceColumn);
    // A typed frequency is taken as typed, never completed to a listed one.
    m_ui->lnbLowCombo_1020->setCompleter(nullptr);
    m_ui->lnbHighCombo_1022->setCompleter(nullptr);
    // Only the TP list and the background open the view's menu.
    m_ui->tvList_1002->setContextMenuPolicy(Qt::PreventContextMenu);
    m_ui->radioList_1003->setContextMenuPolicy(Qt::PreventContextMenu);
}

void CZelSatView::createPopupMenu()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("Sat_Popup"));
    // Each entry runs the frame's command of its id, as its menu bar item does.
    const auto add = [this](int id, const QString& text) {
        QAction* action = m_popup->addAction(text);
        action->setObjectName(ui::commandObjectName(id));
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { m_frame.action(id)->trigger(); });
    };
    add(ui::kCmdAddSatellite, tr("Add Satellite"));
    add(ui::kCmdDeleteSatellite, tr("Delete Satellite"));
    add(ui::kCmdRenameSatellite, tr("Rename Satellite"));
    m_popup->addSeparator();
    add(ui::kCmdAddSatelliteFromScanTable, tr("Add Satellite from Scan Table..."));
    add(ui::kCmdUpdateTpsFromScanTable, tr("Update TPs from Scan Table..."));
    m_popup->addSeparator();
    add(ui::kCmdAddTp, tr("Add Transponder"));
    add(ui::kCmdDeleteTp, tr("Delete Transponder"));
    add(ui::kCmdEditTp, tr("Edit Transponder"));
    ui::applyFlatMenu(m_popup);
}

void CZelSatView::connectControls()
{
    connect(m_ui->satCombo_1004, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_exchanging)
            showSatellite();
    });
    connect(m_ui->tpList_1001, &QTreeWidget::itemSelectionChanged, this, &CZelSatView::onTpSelectionChanged);
    connect(m_ui->tpList_1001, &QTreeWidget::itemDoubleClicked, this, &CZelSatView::onEditTp);
    m_ui->tpList_1001->installEventFilter(this);

    connect(m_ui->degreeEdit_1005, &QLineEdit::textChanged, this, &CZelSatView::onPositionTextChanged);
    m_ui->degreeEdit_1005->installEventFilter(this);
    connect(m_ui->eastRadio_1006, &QRadioButton::clicked, this, &CZelSatView::commitPosition);
    connect(m_ui->westRadio_1007, &QRadioButton::clicked, this, &CZelSatView::commitPosition);

    for (Lnb which : {Lnb::Low, Lnb::High}) {
        QComboBox* box = lnbCombo(which);
        connect(box, &QComboBox::editTextChanged, this,
                [this, which](const QString& text) { onLnbTextChanged(which, text); });
        connect(box, &QComboBox::activated, this, [this, which](int index) { onLnbChosen(which, index); });
    }
    connect(m_ui->lnbTypeCombo_1021, &QComboBox::activated, this, &CZelSatView::onLnbTypeChosen);
    const std::pair<QComboBox*, SwitchField> switches[] = {
        {m_ui->toneCombo_1023, SwitchField::Tone},
        {m_ui->v12Combo_1024, SwitchField::V12},
        {m_ui->lnbPowerCombo_1025, SwitchField::LnbPower},
        {m_ui->diseqcCombo_1026, SwitchField::Diseqc},
    };
    for (const auto& [box, field] : switches)
        connect(box, &QComboBox::activated, this, [this, field](int index) { onSwitchChosen(field, index); });

    addMenuKeys(m_ui->tpList_1001);
}

void CZelSatView::initialUpdate()
{
    {
        ui::ExchangeGuard guard(m_exchanging);
        for (const SatRecord* sat = m_frame.database().satList; sat; sat = sat->next)
            m_ui->satCombo_1004->addItem(ui::fromRecordText(sat->name()));
        m_ui->satCombo_1004->setCurrentIndex(m_ui->satCombo_1004->count() ? 0 : -1);
    }
    writeSatCaption();
    showSatellite();
    m_ui->satCombo_1004->setFocus();
}

bool CZelSatView::commitTypedValue()
{
    const SatRecord* sat = m_frame.selection().sat;
    if (!sat || m_ui->degreeEdit_1005->text() == QString::fromStdString(edit::positionText(sat->position())))
        return true;
    return commitPosition();
}

bool CZelSatView::canRun(int commandId) const
{
    switch (commandId) {
    case ui::kCmdAddSatellite:
    case ui::kCmdDeleteSatellite:
    case ui::kCmdRenameSatellite:
    case ui::kCmdAddTp:
    case ui::kCmdAddSatelliteFromScanTable: return true;
    case ui::kCmdUpdateTpsFromScanTable: return m_frame.selection().sat != nullptr;
    case ui::kCmdDeleteTp:
    case ui::kCmdEditTp: return m_tpRow >= 0;
    default: return false;
    }
}

void CZelSatView::run(int commandId)
{
    switch (commandId) {
    case ui::kCmdAddSatellite: onAddSatellite(); break;
    case ui::kCmdDeleteSatellite: onDeleteSatellite(); break;
    case ui::kCmdRenameSatellite: onRenameSatellite(); break;
    case ui::kCmdAddTp: onAddTp(); break;
    case ui::kCmdDeleteTp: onDeleteTp(); break;
    case ui::kCmdEditTp: onEditTp(); break;
    case ui::kCmdAddSatelliteFromScanTable: onAddSatelliteFromScanTable(); break;
    case ui::kCmdUpdateTpsFromScanTable: onUpdateTpsFromScanTable(); break;
    default: break;
    }
}

// ---- showing

void CZelSatView::showSatellite()
{
    edit::Selection& sel = m_frame.selection();
    {
        ui::ExchangeGuard guard(m_exchanging);
        m_ui->tpList_1001->clear();
    }
    m_tpRow = -1;
    sel.tp = nullptr;
    // The entries stand in list order: the entry chosen is the satellite,
    // whatever its name.
    sel.sat = edit::satelliteAt(m_frame.database(), m_ui->satCombo_1004->currentIndex());
    setPositionMark(false);
    // Not the user's edit: the document stays as it was.
    if (sel.sat)
        edit::settleLnbType(sel.sat);
    pushSatellite(sel.sat);
    if (sel.sat) {
        QList<QTreeWidgetItem*> rows;
        for (const TpRecord* tp = sel.sat->firstTp; tp; tp = tp->next)
            rows.append(newTpRow(*tp));
        ui::ExchangeGuard guard(m_exchanging);
        m_ui->tpList_1001->addTopLevelItems(rows);
    }
    writeTpCaption();
    fillServiceLists();
}

void CZelSatView::pushSatellite(const SatRecord* sat)
{
    // Without a satellite the fields are empty and the lists unselected.
    const auto text = [sat](auto value) { return sat ? QString::number(value(*sat)) : QString(); };
    const auto index = [sat](SwitchField field) { return sat ? edit::switchFieldIndex(sat, field) : -1; };
    m_positionText = sat ? QString::fromStdString(edit::positionText(sat->position())) : QString();
    m_lnbLowText = text([](const SatRecord& s) { return s.lnb_low(); });
    m_lnbHighText = text([](const SatRecord& s) { return s.lnb_high(); });

    ui::ExchangeGuard guard(m_exchanging);
    m_ui->degreeEdit_1005->setText(m_positionText);
    const bool west = sat && db::orbitalIsWest(sat->position());
    (west ? m_ui->westRadio_1007 : m_ui->eastRadio_1006)->setChecked(true);
    m_ui->lnbLowCombo_1020->setEditText(m_lnbLowText);
    m_ui->lnbHighCombo_1022->setEditText(m_lnbHighText);
    m_ui->lnbTypeCombo_1021->setCurrentIndex(sat ? sat->lnb_type() : -1);
    // An index past a list's entries leaves it without a selection.
    m_ui->toneCombo_1023->setCurrentIndex(index(SwitchField::Tone));
    m_ui->v12Combo_1024->setCurrentIndex(index(SwitchField::V12));
    m_ui->lnbPowerCombo_1025->setCurrentIndex(index(SwitchField::LnbPower));
    m_ui->diseqcCombo_1026->setCurrentIndex(index(SwitchField::Diseqc));
}

void CZelSatView::onTpSelectionChanged()
{
    if (m_exchanging)
        return;
    const QModelIndexList rows = m_ui->tpList_1001->selectionModel()->selectedRows();
    m_tpRow = -1;
    for (const QModelIndex& row : rows)
        if (m_tpRow < 0 || row.row() < m_tpRow)
            m_tpRow = row.row();
    fillServiceLists();
}

void CZelSatView::fillServiceLists()
{
    edit::Selection& sel = m_frame.selection();
    sel.tp = edit::tpAt(sel.sat, m_tpRow);
    // Last first: each service goes on top of its list.
    QList<QTreeWidgetItem*> tv;
    QList<QTreeWidgetItem*> radio;
    for (const ServRecord* serv = sel.tp ? sel.tp->firstServ : nullptr; serv; serv = serv->next) {
        auto* item = new QTreeWidgetItem(QStringList(ui::fromRecordText(serv->prog_name())));
        (serv->isRadio() ? radio : tv).prepend(item);
    }
    m_ui->tvList_1002->clear();
    m_ui->radioList_1003->clear();
    m_ui->tvList_1002->addTopLevelItems(tv);
    m_ui->radioList_1003->addTopLevelItems(radio);
    writeServCaption(int(tv.size()), int(radio.size()));
    emit commandsChanged();
}

void CZelSatView::selectTpRow(int row)
{
    QTreeWidgetItem* item = m_ui->tpList_1001->topLevelItem(row);
    if (!item) {
        m_ui->tpList_1001->clearSelection();
        onTpSelectionChanged();
        return;
    }
    m_ui->tpList_1001->setCurrentItem(item);
    m_ui->tpList_1001->scrollToItem(item);
}

void CZelSatView::writeSatCaption()
{
    m_ui->satGroup_1016->setTitle(QStringLiteral("Satellite Info - [%1]").arg(m_ui->satCombo_1004->count()));
}

void CZelSatView::writeTpCaption()
{
    m_ui->tpGroup_1017->setTitle(QStringLiteral("TP List - [%1]").arg(m_ui->tpList_1001->topLevelItemCount()));
}

void CZelSatView::writeServCaption(int tvCount, int radioCount)
{
    m_ui->servGroup_1018->setTitle(QStringLiteral("Serives List - [TV:%1] - [Radio:%2]").arg(tvCount).arg(radioCount));
}

void CZelSatView::noteEdit(const edit::EditResult& result)
{
    m_frame.history().record(result);
}

void CZelSatView::followReplay(const edit::EditResult& touched)
{
    // Steps drop the selection of what they take out: what is left is there.
    const SatRecord* shown = m_frame.selection().sat;
    const int shownRow = m_tpRow;
    int index = edit::satelliteIndex(m_frame.database(), touched.sat);
    if (index < 0)
        index = touched.sat ? touched.index : edit::satelliteIndex(m_frame.database(), shown);
    {
        ui::ExchangeGuard guard(m_exchanging);
        QComboBox* box = m_ui->satCombo_1004;
        box->clear();
        for (const SatRecord* sat = m_frame.database().satList; sat; sat = sat->next)
            box->addItem(ui::fromRecordText(sat->name()));
        box->setCurrentIndex(std::min(std::max(index, 0), box->count() - 1));
    }
    writeSatCaption();
    showSatellite();
    const SatRecord* sat = m_frame.selection().sat;
    int row = tpRowOf(sat, touched.tp);
    if (row < 0 && sat == touched.sat && touched.change == edit::Change::TpDeleted)
        row = touched.index;
    else if (row < 0 && sat == shown)
        row = shownRow;
    if (row >= 0)
        selectTpRow(std::min(row, m_ui->tpList_1001->topLevelItemCount() - 1));
}

// ---- satellites

void CZelSatView::onAddSatellite()
{
    CNameDlg dialog(this);
    dialog.m_nMode = CNameDlg::kAddSatellite;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const edit::EditResult result = edit::addSatellite(m_frame.database(), ui::toRecordText(dialog.m_strName));
    if (result.refusedFor(Refusal::EmptyName)) {
        MessageBoxes::show(this, QStringLiteral("Satellite name can not be empty !"));
        return;
    }
    noteEdit(result);
    {
        ui::ExchangeGuard guard(m_exchanging);
        m_ui->satCombo_1004->addItem(ui::fromRecordText(result.sat->name()));
        m_ui->satCombo_1004->setCurrentIndex(m_ui->satCombo_1004->count() - 1);
    }
    writeSatCaption();
    showSatellite();
    m_ui->degreeEdit_1005->selectAll();
    m_ui->degreeEdit_1005->setFocus();
}

void CZelSatView::onRenameSatellite()
{
    SatRecord* sat = m_frame.selection().sat;
    if (!sat)
        return;
    CNameDlg dialog(this);
    dialog.m_nMode = CNameDlg::kRenameSatellite;
    dialog.m_strName = ui::fromRecordText(sat->name());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const edit::EditResult result = edit::renameSatellite(sat, ui::toRecordText(dialog.m_strName));
    if (result.refusedFor(Refusal::EmptyName)) {
        MessageBoxes::show(this, QStringLiteral("Satellite name can not be empty !"));
        return;
    }
    noteEdit(result);
    ui::ExchangeGuard guard(m_exchanging);
    m_ui->satCombo_1004->setItemText(m_ui->satCombo_1004->currentIndex(), ui::fromRecordText(sat->name()));
}

void CZelSatView::onDeleteSatellite()
{
    SatRecord* sat = m_frame.selection().sat;
    if (sat && ui::askToDelete(this, ui::fromRecordText(sat->name()), QStringLiteral("Delete this Satellite ?"))) {
        noteEdit(edit::deleteSatellite(m_frame.database(), sat));
        {
            ui::ExchangeGuard guard(m_exchanging);
            QComboBox* box = m_ui->satCombo_1004;
            int index = box->currentIndex();
            box->removeItem(index);
            if (index >= box->count() && index > 0)
                --index;
            box->setCurrentIndex(index < box->count() ? index : -1);
        }
        showSatellite();
    }
    writeSatCaption();
}

// ---- scan tables

void CZelSatView::onAddSatelliteFromScanTable()
{
    CScanTableDlg dialog(CScanTableDlg::kAddSatellite, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const interchange::ScanTable& table = dialog.table();
    // No two satellites at one position: the one there may take the table instead.
    if (SatRecord* there = table.position ? edit::satelliteAtPosition(m_frame.database(), *table.position) : nullptr) {
        const QString question = tr("%1 sits at that position already.\n\nUpdate its TPs from the scan table ?")
                                     .arg(ui::fromRecordText(there->name()));
        if (MessageBoxes::show(this, question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes)
            updateFromTable(there, table);
        return;
    }
    const edit::TableImport import =
        edit::addSatelliteFromTable(m_frame.database(), table, ui::toRecordText(dialog.satelliteName()));
    if (import.result.refusedFor(Refusal::NoRoom)) {
        MessageBoxes::show(this, tr("The flash has no room for another satellite."));
        return;
    }
    m_frame.history().record(import.result, tr("Add Satellite from Scan Table"));
    followReplay(import.result);
    showTableImport(import, table);
}

void CZelSatView::onUpdateTpsFromScanTable()
{
    SatRecord* sat = m_frame.selection().sat;
    if (!sat)
        return;
    CScanTableDlg dialog(CScanTableDlg::kUpdateTps, this);
    if (dialog.exec() == QDialog::Accepted)
        updateFromTable(sat, dialog.table());
}

void CZelSatView::updateFromTable(SatRecord* sat, const interchange::ScanTable& table)
{
    const std::vector<TpRecord*> notInTable = edit::tpsNotInTable(sat, table);
    const bool deleting = !notInTable.empty() &&
                          ui::askToDelete(this, ui::fromRecordText(sat->name()), ui::notInTableQuestion(notInTable));
    const edit::TableImport import = edit::updateTpsFromTable(
        m_frame.database(), sat, table, deleting ? edit::NotInTable::Delete : edit::NotInTable::Keep);
    if (import.result.done()) {
        m_frame.history().record(import.result, tr("Update TPs from Scan Table"));
        followReplay(import.result);
    }
    showTableImport(import, table);
}

void CZelSatView::showTableImport(const edit::TableImport& import, const interchange::ScanTable& table)
{
    MessageBoxes::show(this, ui::tableImportReport(import, table), QMessageBox::Information);
}

// ---- position

bool CZelSatView::westChecked() const
{
    return m_ui->westRadio_1007->isChecked();
}

void CZelSatView::onPositionTextChanged(const QString& text)
{
    if (m_exchanging)
        return;
    if (text.isEmpty()) {
        m_positionText = text;
        ui::ExchangeGuard guard(m_exchanging);
        m_ui->eastRadio_1006->setChecked(true);
        return;
    }
    const std::string typed = ui::toRecordText(text);
    if (!edit::positionTextAcceptable(typed)) {
        restorePositionText();
        return;
    }
    m_positionText = text;
    // The typed position counts as a change before it is stored.
    m_frame.setModified(true);
    if (const SatRecord* sat = m_frame.selection().sat)
        setPositionMark(edit::positionTaken(m_frame.database(), sat, edit::positionCode(typed, westChecked())));
}

void CZelSatView::restorePositionText()
{
    ui::ExchangeGuard guard(m_exchanging);
    m_ui->degreeEdit_1005->setText(m_positionText);
    putCaretAtEnd(m_ui->degreeEdit_1005);
}

bool CZelSatView::commitPosition()
{
    // A commit already under way answers for this one.
    if (m_committing || m_exchanging)
        return !m_committing;
    ui::ExchangeGuard committing(m_committing);
    SatRecord* sat = m_frame.selection().sat;
    if (!sat)
        return true;
    QLineEdit* field = m_ui->degreeEdit_1005;
    const QString text = field->text();
    if (text.isEmpty()) {
        MessageBoxes::show(this, QStringLiteral("Degree can not be empty !"));
        putCaretAtEnd(field);
        field->setFocus();
        return false;
    }
    const uint16_t code = edit::positionCode(ui::toRecordText(text), westChecked());
    const edit::EditResult result = edit::setPosition(m_frame.database(), sat, code);
    if (result.refusedFor(Refusal::DuplicatePosition)) {
        MessageBoxes::show(this, duplicatePositionMessage(code));
        setPositionMark(true);
        putCaretAtEnd(field);
        field->setFocus();
        return false;
    }
    COM_Trace("satdegree %08X\r\n", unsigned(code));
    noteEdit(result);
    setPositionMark(false);
    return true;
}

void CZelSatView::revertPosition()
{
    const SatRecord* sat = m_frame.selection().sat;
    if (!sat)
        return;
    m_positionText = QString::fromStdString(edit::positionText(sat->position()));
    ui::ExchangeGuard guard(m_exchanging);
    m_ui->degreeEdit_1005->setText(m_positionText);
    (db::orbitalIsWest(sat->position()) ? m_ui->westRadio_1007 : m_ui->eastRadio_1006)->setChecked(true);
    m_ui->degreeEdit_1005->selectAll();
    setPositionMark(false);
}

void CZelSatView::setPositionMark(bool marked)
{
    m_positionMarked = marked;
    QPalette palette = m_ui->degreeEdit_1005->palette();
    palette.setColor(QPalette::Text, marked ? QColor(255, 0, 0) : this->palette().color(QPalette::Text));
    m_ui->degreeEdit_1005->setPalette(palette);
}

// ---- LNB and switch settings

QComboBox* CZelSatView::lnbCombo(Lnb which) const
{
    return which == Lnb::Low ? m_ui->lnbLowCombo_1020 : m_ui->lnbHighCombo_1022;
}

QString& CZelSatView::lnbText(Lnb which)
{
    return which == Lnb::Low ? m_lnbLowText : m_lnbHighText;
}

void CZelSatView::restoreLnbText(Lnb which)
{
    ui::ExchangeGuard guard(m_exchanging);
    lnbCombo(which)->setEditText(lnbText(which));
    putCaretAtEnd(lnbCombo(which)->lineEdit());
}

void CZelSatView::onLnbTextChanged(Lnb which, const QString& text)
{
    if (m_exchanging)
        return;
    if (text.size() > kLnbDigits || !allDigits(text)) {
        restoreLnbText(which);
        return;
    }
    SatRecord* sat = m_frame.selection().sat;
    if (!sat) {
        lnbText(which) = text;
        return;
    }
    // Empty reads as 0; what the stored field cannot hold is refused like bad text.
    const edit::EditResult result = edit::setLnbFrequency(sat, which, text.toInt());
    if (result.refusedFor(Refusal::OutOfRange)) {
        restoreLnbText(which);
        return;
    }
    lnbText(which) = text;
    noteEdit(result);
}

void CZelSatView::onLnbChosen(Lnb which, int index)
{
    const QString text = lnbCombo(which)->itemText(index);
    {
        ui::ExchangeGuard guard(m_exchanging);
        lnbCombo(which)->setEditText(text);
    }
    lnbText(which) = text;
    if (SatRecord* sat = m_frame.selection().sat)
        noteEdit(edit::setLnbFrequency(sat, which, text.toInt()));
}

void CZelSatView::onLnbTypeChosen(int index)
{
    if (SatRecord* sat = m_frame.selection().sat)
        noteEdit(edit::setLnbType(sat, index));
}

void CZelSatView::onSwitchChosen(SwitchField field, int index)
{
    if (SatRecord* sat = m_frame.selection().sat)
        noteEdit(edit::setSwitchField(sat, field, index));
}

// ---- transponders

void CZelSatView::onAddTp()
{
    SatRecord* sat = m_frame.selection().sat;
    if (!sat)
        return;
    CTpDlg dialog(this);
    dialog.m_bAdd = 1;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const edit::EditResult result =
        edit::addTp(m_frame.database(), sat, {dialog.m_nFrequency, dialog.m_nSymbolRate, dialog.m_nPolarity});
    if (result.refusedFor(Refusal::DuplicateTp)) {
        MessageBoxes::show(this, QStringLiteral("TP duplicate, please re-input!"));
        return;
    }
    noteEdit(result);
    {
        ui::ExchangeGuard guard(m_exchanging);
        m_ui->tpList_1001->addTopLevelItem(newTpRow(*result.tp));
    }
    selectTpRow(result.index);
    writeTpCaption();
}

void CZelSatView::onEditTp()
{
    const edit::Selection& sel = m_frame.selection();
    if (m_tpRow < 0 || !sel.tp)
        return;
    TpRecord* tp = sel.tp;
    CTpDlg dialog(this);
    dialog.m_bAdd = 0;
    dialog.m_nFrequency = tp->frequency();
    dialog.m_nSymbolRate = tp->symbol_rate();
    dialog.m_nPolarity = tp->polarisation();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const edit::EditResult result =
        edit::editTp(sel.sat, tp, {dialog.m_nFrequency, dialog.m_nSymbolRate, dialog.m_nPolarity});
    if (result.refusedFor(Refusal::DuplicateTp)) {
        MessageBoxes::show(this, QStringLiteral("TP duplicate, please re-input!"));
        return;
    }
    noteEdit(result);
    if (QTreeWidgetItem* row = m_ui->tpList_1001->topLevelItem(m_tpRow))
        setTpRowTexts(*row, *tp);
}

void CZelSatView::onDeleteTp()
{
    const edit::Selection& sel = m_frame.selection();
    TpRecord* tp = sel.tp;
    if (!tp)
        return;
    const QString what = QStringLiteral("%1, %2, %3").arg(tp->frequency()).arg(tp->symbol_rate()).arg(polarText(*tp));
    if (!ui::askToDelete(this, what, QStringLiteral("Delete this TP ?")) || !sel.sat || m_tpRow < 0)
        return;
    int row = m_tpRow;
    noteEdit(edit::deleteTp(m_frame.database(), sel.sat, tp));
    {
        ui::ExchangeGuard guard(m_exchanging);
        delete m_ui->tpList_1001->takeTopLevelItem(row);
    }
    if (row >= m_ui->tpList_1001->topLevelItemCount())
        --row;
    m_tpRow = -1;
    selectTpRow(row);
    writeTpCaption();
}

// ---- menu and keys

QMenu* CZelSatView::popupMenu()
{
    return withCommandsEnabled(m_popup);
}

void CZelSatView::contextMenuEvent(QContextMenuEvent* event)
{
    popupMenu()->exec(event->globalPos());
}

bool CZelSatView::eventFilter(QObject* watched, QEvent* event)
{
    // Focus taken by code, as when the frame takes the view down, is not the
    // user leaving the field: no commit, and no message box on the way out.
    if (watched == m_ui->degreeEdit_1005 && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason)
        commitPosition();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == m_ui->degreeEdit_1005 && key == Qt::Key_Escape) {
        revertPosition();
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == m_ui->degreeEdit_1005 && enter) {
        commitPosition();
        return true;
    }
    // The list's keys run the frame's commands, as their menu items do.
    int command = 0;
    if (key == Qt::Key_Delete)
        command = ui::kCmdDeleteTp;
    else if (enter)
        command = ui::kCmdEditTp;
    if (watched == m_ui->tpList_1001 && command && m_tpRow >= 0) {
        m_frame.action(command)->trigger();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
