/*
 * Satellite page of the editor. A combo picks a satellite, whose position, LNB frequencies, LNB
 * type and switch settings fill the fields and whose TPs fill a list; the chosen TP's TV and radio
 * services fill two more lists. User edits go to edit:: functions that change the database and
 * return an EditResult, and record passes that result to the frame's history. The history's
 * changed signal comes back to followStep, which refreshes the lists and reselects a satellite and
 * TP row. m_exchanging, set by ExchangeGuard while code writes to controls, makes the change
 * handlers ignore those writes.
 */
#include "ui/zel_sat_view.h"

#include "ui/ask_to_delete.h"
#include "ui/command_ids.h"
#include "ui/dialog_units.h"
#include "ui/edit_history.h"
#include "ui/field_exchange.h"
#include "ui/flat_menu_style.h"
#include "ui/main_frame.h"
#include "ui/name_dlg.h"
#include "ui/satellite_list_model.h"
#include "ui/scan_table_dlg.h"
#include "ui/table_import_texts.h"
#include "ui/tp_dlg.h"
#include "ui/tp_list_model.h"
#include "ui/tp_services_model.h"
#include "ui_zel_sat_view.h"

#include "db/database.h"
#include "edit/lnb_text.h"
#include "edit/page_place.h"
#include "edit/position_text.h"
#include "edit/scan_table_edits.h"
#include "edit/selection.h"
#include "edit/tp_edits.h"
#include "link/com_port.h"
#include "platform/qt/message_boxes.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTreeView>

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

void putCaretAtEnd(QLineEdit* edit)
{
    edit->setCursorPosition(int(edit->text().size()));
}

// The column as wide as its units, or as its caption where a language needs more.
void widenToCaption(QTreeView* list, int column, int width)
{
    list->setColumnWidth(column, std::max(width, list->header()->sectionSizeHint(column)));
}

// A whole sentence for each side, so that a language words them its own way.
QString duplicatePositionMessage(uint16_t code)
{
    // A zero tenths value picks the whole-degree sentence, so no ".0" is shown.
    const bool west = db::orbitalIsWest(code);
    const int degrees = db::orbitalDegrees(code);
    if (const int tenths = db::orbitalTenths(code)) {
        //: %1.%2 is an orbital position west, in degrees and tenths.
        return (west ? CZelSatView::tr("[West %1.%2] has been exist !")
                     //: %1.%2 is an orbital position east, in degrees and tenths.
                     : CZelSatView::tr("[Eest %1.%2] has been exist !"))
            .arg(degrees)
            .arg(tenths);
    }
    //: %1 is an orbital position west, in whole degrees.
    return (west ? CZelSatView::tr("[West %1] has been exist !")
                 //: %1 is an orbital position east, in whole degrees.
                 : CZelSatView::tr("[Eest %1] has been exist !"))
        .arg(degrees);
}

} // namespace

CZelSatView::CZelSatView(CMainFrame& frame, QWidget* parent)
    : ui::FormView(parent), m_frame(frame), m_ui(std::make_unique<Ui::ZelSatView>())
{
    // setUpLists binds the models; connectControls must follow, because a tree view's selection
    // model exists only after setModel. initialUpdate comes last, so its writes meet handlers that
    // are already connected and guarded.
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("view%1").arg(ui::kViewSatellite));
    m_sats = new ui::SatelliteListModel(frame.database(), this);
    m_tps = new ui::TpListModel(this);
    m_tvServices = new ui::TpServicesModel(edit::ServiceKind::Tv, tr("TV Serives"), this);
    m_radioServices = new ui::TpServicesModel(edit::ServiceKind::Radio, tr("Radio Serives"), this);
    setUpLists();
    createPopupMenu();
    connectControls();
    initialUpdate();
    // Every recorded edit, made here or elsewhere, comes back through followStep, which redraws
    // the page.
    connect(&frame.history(), &ui::EditHistory::changed, this, &CZelSatView::followStep);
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
    m_ui->satCombo_1004->setModel(m_sats);
    m_ui->tpList_1001->setModel(m_tps);
    m_ui->tvList_1002->setModel(m_tvServices);
    m_ui->radioList_1003->setModel(m_radioServices);
    // Dialog units scale with the font, so the columns keep their proportions at any font size.
    const int tpColumn = ui::dialogUnitsToPixelsX(kTpColumnUnits, font());
    for (int column = 0; column < m_tps->columnCount(); ++column)
        widenToCaption(m_ui->tpList_1001, column, tpColumn);
    const int serviceColumn = ui::dialogUnitsToPixelsX(kServiceColumnUnits, font());
    widenToCaption(m_ui->tvList_1002, 0, serviceColumn);
    widenToCaption(m_ui->radioList_1003, 0, serviceColumn);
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
        // The frame's action for the id is looked up each time the entry is triggered.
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
    // Index changes made by code under m_exchanging do not reload the page; the code that made
    // them shows the satellite itself.
    connect(m_ui->satCombo_1004, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_exchanging)
            showSatellite();
    });
    // This must come after setUpLists: before setModel, the list has no selection model to connect
    // to.
    connect(m_ui->tpList_1001->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CZelSatView::onTpSelectionChanged);
    connect(m_ui->tpList_1001, &QAbstractItemView::doubleClicked, this, &CZelSatView::onEditTp);
    // The filter routes Delete and Enter on the list to eventFilter, which runs the TP commands.
    m_ui->tpList_1001->installEventFilter(this);

    connect(m_ui->degreeEdit_1005, &QLineEdit::textChanged, this, &CZelSatView::onPositionTextChanged);
    // Focus loss, Enter and Escape on the position field reach eventFilter through this filter.
    m_ui->degreeEdit_1005->installEventFilter(this);
    // The side is part of the position code, so clicking a side commits at once.
    connect(m_ui->eastRadio_1006, &QRadioButton::clicked, this, &CZelSatView::commitPosition);
    connect(m_ui->westRadio_1007, &QRadioButton::clicked, this, &CZelSatView::commitPosition);

    // editTextChanged follows each keystroke in a box, and activated follows only a pick from its
    // list. Both paths store the frequency.
    for (Lnb which : {Lnb::Low, Lnb::High}) {
        QComboBox* box = lnbCombo(which);
        connect(box, &QComboBox::editTextChanged, this,
                [this, which](const QString& text) { onLnbTextChanged(which, text); });
        connect(box, &QComboBox::activated, this, [this, which](int index) { onLnbChosen(which, index); });
    }
    // activated fires only for user picks, not for setCurrentIndex in pushSatellite, so showing a
    // satellite records no edits.
    connect(m_ui->lnbTypeCombo_1021, &QComboBox::activated, this, &CZelSatView::onLnbTypeChosen);
    const std::pair<QComboBox*, SwitchField> switches[] = {
        {m_ui->toneCombo_1023, SwitchField::Tone},
        {m_ui->v12Combo_1024, SwitchField::V12},
        {m_ui->lnbPowerCombo_1025, SwitchField::LnbPower},
        {m_ui->diseqcCombo_1026, SwitchField::Diseqc},
    };
    // The binding is copied into field because a lambda cannot capture a structured binding before
    // C++20.
    for (const auto& [box, switchField] : switches)
        connect(box, &QComboBox::activated, this,
                [this, field = switchField](int index) { onSwitchChosen(field, index); });

    addMenuKeys();
}

void CZelSatView::initialUpdate()
{
    {
        // The guard stops currentIndexChanged from loading the page; showSatellite below loads it
        // once, after the caption is written. An empty database gets -1, which leaves no entry
        // chosen.
        ui::ExchangeGuard guard(m_exchanging);
        m_ui->satCombo_1004->setCurrentIndex(m_sats->rowCount() ? 0 : -1);
    }
    writeSatCaption();
    showSatellite();
    m_ui->satCombo_1004->setFocus();
}

// If the field still shows the stored position's text, or no satellite is chosen, this counts as
// done and returns true. Otherwise it returns commitPosition's answer, which is false when the
// commit was refused.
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
    // TP commands need a selected row; m_tpRow is -1 when none is selected.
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
    // A newly chosen satellite clears the red duplicate mark and starts with no TP selected (row
    // -1).
    setPositionMark(false);
    showChosenSatellite(-1);
}

void CZelSatView::showChosenSatellite(int tpRow)
{
    edit::Selection& sel = m_frame.selection();
    // The entries stand in list order: the entry chosen is the satellite,
    // whatever its name.
    sel.sat = edit::satelliteAt(m_frame.database(), m_ui->satCombo_1004->currentIndex());
    // Not the user's edit: the document stays as it was.
    if (sel.sat)
        edit::settleLnbType(sel.sat);
    // The satellite's fields are filled before its TP list, so both show the same satellite.
    pushSatellite(sel.sat);
    m_tps->show(sel.sat);
    writeTpCaption();
    // selectTpRow always ends in takeTpSelection, which loads the service lists for the row.
    selectTpRow(tpRow);
}

void CZelSatView::pushSatellite(const SatRecord* sat)
{
    // Without a satellite the fields are empty and the lists unselected.
    const auto index = [sat](SwitchField field) { return sat ? edit::switchFieldIndex(sat, field) : -1; };
    pushPosition(sat);
    pushLnb(Lnb::Low, sat);
    pushLnb(Lnb::High, sat);
    // Combo writes below happen under the guard, but they would not record anyway: the edit
    // handlers listen only to activated.
    ui::ExchangeGuard guard(m_exchanging);
    m_ui->lnbTypeCombo_1021->setCurrentIndex(sat ? sat->lnb_type() : -1);
    // An index past a list's entries leaves it without a selection.
    m_ui->toneCombo_1023->setCurrentIndex(index(SwitchField::Tone));
    m_ui->v12Combo_1024->setCurrentIndex(index(SwitchField::V12));
    m_ui->lnbPowerCombo_1025->setCurrentIndex(index(SwitchField::LnbPower));
    m_ui->diseqcCombo_1026->setCurrentIndex(index(SwitchField::Diseqc));
}

void CZelSatView::pushPosition(const SatRecord* sat)
{
    QLineEdit* field = m_ui->degreeEdit_1005;
    // Text that already reads as the stored position stays as the user typed it; only text that
    // reads as something else is replaced and loses its mark.
    const bool readsAsStored =
        sat && edit::positionTextReadsAs(ui::toRecordText(field->text()), westChecked(), sat->position());
    ui::ExchangeGuard guard(m_exchanging);
    if (!readsAsStored) {
        m_positionText = sat ? QString::fromStdString(edit::positionText(sat->position())) : QString();
        field->setText(m_positionText);
        setPositionMark(false);
    }
    // With no satellite, East is checked.
    const bool west = sat && db::orbitalIsWest(sat->position());
    (west ? m_ui->westRadio_1007 : m_ui->eastRadio_1006)->setChecked(true);
}

void CZelSatView::pushLnb(Lnb which, const SatRecord* sat)
{
    QComboBox* box = lnbCombo(which);
    // Without a satellite the stored value is 0 and the box is blanked below.
    const int stored = !sat ? 0 : which == Lnb::Low ? sat->lnb_low() : sat->lnb_high();
    // If the box already reads as the stored frequency, its text is kept as the last good text for
    // restoreLnbText.
    if (sat && edit::lnbTextReadsAs(ui::toRecordText(box->currentText()), stored)) {
        lnbText(which) = box->currentText();
        return;
    }
    lnbText(which) = sat ? QString::number(stored) : QString();
    // setEditText fires editTextChanged, which must not treat this write as a user edit.
    ui::ExchangeGuard guard(m_exchanging);
    box->setEditText(lnbText(which));
}

void CZelSatView::onTpSelectionChanged()
{
    if (!m_exchanging)
        takeTpSelection();
}

// Selection order is not row order, so the lowest selected row is taken. The result is -1 when
// nothing is selected.
int CZelSatView::firstSelectedTpRow() const
{
    int first = -1;
    for (const QModelIndex& row : m_ui->tpList_1001->selectionModel()->selectedRows())
        if (first < 0 || row.row() < first)
            first = row.row();
    return first;
}

void CZelSatView::takeTpSelection()
{
    m_tpRow = firstSelectedTpRow();
    edit::Selection& sel = m_frame.selection();
    // The TP under the row goes into the frame's selection, so the services shown and the TP
    // commands act on the same record.
    sel.tp = edit::tpAt(sel.sat, m_tpRow);
    m_tvServices->show(sel.tp);
    m_radioServices->show(sel.tp);
    writeServCaption();
    // Lets the frame ask canRun again, because the TP commands depend on m_tpRow.
    emit commandsChanged();
}

void CZelSatView::selectTpRow(int row)
{
    // A selection that starts on the row stays, several rows and all.
    if (row != firstSelectedTpRow()) {
        QTreeView* list = m_ui->tpList_1001;
        const QModelIndex index = m_tps->index(row, 0);
        // Only this branch changes the selection, so only it needs the guard; takeTpSelection
        // below runs once in either case.
        ui::ExchangeGuard guard(m_exchanging);
        if (index.isValid()) {
            list->setCurrentIndex(index);
            list->scrollTo(index);
        } else {
            // An invalid index, such as row -1 or a row past the end, leaves no row selected.
            list->clearSelection();
        }
    }
    takeTpSelection();
}

void CZelSatView::writeSatCaption()
{
    //: %1 is the number of satellites.
    m_ui->satGroup_1016->setTitle(tr("Satellite Info - [%1]").arg(m_sats->rowCount()));
}

void CZelSatView::writeTpCaption()
{
    //: %1 is the number of the satellite's TPs.
    m_ui->tpGroup_1017->setTitle(tr("TP List - [%1]").arg(m_tps->rowCount()));
}

void CZelSatView::writeServCaption()
{
    //: The numbers of the TP's TV and radio services.
    m_ui->servGroup_1018->setTitle(
        tr("Serives List - [TV:%1] - [Radio:%2]").arg(m_tvServices->rowCount()).arg(m_radioServices->rowCount()));
}

void CZelSatView::record(const edit::EditResult& result, const QString& text)
{
    m_frame.history().record(result, text);
}

void CZelSatView::followStep(const edit::EditResult& touched)
{
    // placeAfterStep chooses the combo index and TP row to show after the step, starting from the
    // current satellite and row.
    const edit::PagePlace place = edit::placeAfterStep(m_frame.database(), touched, m_frame.selection().sat, m_tpRow);
    {
        ui::ExchangeGuard guard(m_exchanging);
        // The model is refreshed under the guard so the combo does not reload the page;
        // showChosenSatellite does that below, with the chosen row.
        m_sats->refresh();
        m_ui->satCombo_1004->setCurrentIndex(place.satellite);
    }
    writeSatCaption();
    showChosenSatellite(place.tpRow);
}

// ---- satellites

void CZelSatView::onAddSatellite()
{
    CNameDlg dialog(this);
    dialog.m_nMode = CNameDlg::kAddSatellite;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const edit::EditResult result = edit::addSatellite(m_frame.database(), ui::toRecordText(dialog.m_strName));
    // Only an empty name is refused here; any other result is recorded, and followStep shows the
    // new satellite.
    if (result.refusedFor(Refusal::EmptyName)) {
        MessageBoxes::show(this, tr("Satellite name can not be empty !"));
        return;
    }
    record(result);
    // The caret goes to the position field, so the new satellite's degrees are typed next.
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
        MessageBoxes::show(this, tr("Satellite name can not be empty !"));
        return;
    }
    record(result);
}

void CZelSatView::onDeleteSatellite()
{
    SatRecord* sat = m_frame.selection().sat;
    // askToDelete is asked only when a satellite is chosen; if the user agrees, the deletion is
    // recorded and followStep redraws the page.
    if (sat && ui::askToDelete(this, ui::fromRecordText(sat->name()), tr("Delete this Satellite ?")))
        record(edit::deleteSatellite(m_frame.database(), sat));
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
        // The default button is Yes; No leaves the database unchanged. Either way, no new
        // satellite is added.
        if (MessageBoxes::show(this, question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes)
            updateFromTable(there, table);
        return;
    }
    const edit::TableImport import =
        edit::addSatelliteFromTable(m_frame.database(), table, ui::toRecordText(dialog.satelliteName()));
    // When there is no room, nothing is recorded and no report is shown.
    if (import.result.refusedFor(Refusal::NoRoom)) {
        MessageBoxes::show(this, tr("The flash has no room for another satellite."));
        return;
    }
    record(import.result, tr("Add Satellite from Scan Table"));
    // The report lists the import's messages, at most twenty lines, after the step is recorded.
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
    // The question is asked only when some TPs are missing from the table. If none are missing, or
    // the answer is no, those TPs are kept.
    const bool deleting = !notInTable.empty() &&
                          ui::askToDelete(this, ui::fromRecordText(sat->name()), ui::notInTableQuestion(notInTable));
    const edit::TableImport import = edit::updateTpsFromTable(
        m_frame.database(), sat, table, deleting ? edit::NotInTable::Delete : edit::NotInTable::Keep);
    // Only an import that changed something enters the history; the report is shown either way.
    if (import.result.done())
        record(import.result, tr("Update TPs from Scan Table"));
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
    // Clearing the field falls back to East and records nothing; commitPosition refuses empty text
    // later.
    if (text.isEmpty()) {
        m_positionText = text;
        ui::ExchangeGuard guard(m_exchanging);
        m_ui->eastRadio_1006->setChecked(true);
        return;
    }
    const std::string typed = ui::toRecordText(text);
    // Text the position check rejects is undone by restoring the last good text, so the field
    // holds only acceptable text.
    if (!edit::positionTextAcceptable(typed)) {
        restorePositionText();
        return;
    }
    m_positionText = text;
    // The typed position counts as a change before it is stored.
    m_frame.setModified(true);
    // The text turns red when another satellite already holds the typed position, a warning before
    // any commit.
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
    // The message boxes below take focus off the field, and that FocusOut calls commitPosition
    // again. With m_committing set, the inner call returns false and opens no second box.
    ui::ExchangeGuard committing(m_committing);
    SatRecord* sat = m_frame.selection().sat;
    if (!sat)
        return true;
    QLineEdit* field = m_ui->degreeEdit_1005;
    const QString text = field->text();
    if (text.isEmpty()) {
        MessageBoxes::show(this, tr("Degree can not be empty !"));
        putCaretAtEnd(field);
        field->setFocus();
        return false;
    }
    const uint16_t code = edit::positionCode(ui::toRecordText(text), westChecked());
    const edit::EditResult result = edit::setPosition(m_frame.database(), sat, code);
    // The refused text stays in the field, shown in red, with focus back on it for correction.
    if (result.refusedFor(Refusal::DuplicatePosition)) {
        MessageBoxes::show(this, duplicatePositionMessage(code));
        setPositionMark(true);
        putCaretAtEnd(field);
        field->setFocus();
        return false;
    }
    // Traces the stored code as eight hexadecimal digits.
    COM_Trace("satdegree %08X\r\n", unsigned(code));
    record(result);
    setPositionMark(false);
    return true;
}

// Escape restores the stored position and side, selects the text and clears the mark; nothing is
// recorded.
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
    // Red marks a duplicate; otherwise the field uses the view's own text colour.
    palette.setColor(QPalette::Text, marked ? QColor(255, 0, 0) : this->palette().color(QPalette::Text));
    m_ui->degreeEdit_1005->setPalette(palette);
}

// ---- LNB and switch settings

QComboBox* CZelSatView::lnbCombo(Lnb which) const
{
    return which == Lnb::Low ? m_ui->lnbLowCombo_1020 : m_ui->lnbHighCombo_1022;
}

// Returns a reference, so callers store the last good text in place.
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
    const std::string typed = ui::toRecordText(text);
    if (!edit::lnbTextAcceptable(typed)) {
        restoreLnbText(which);
        return;
    }
    SatRecord* sat = m_frame.selection().sat;
    if (!sat) {
        lnbText(which) = text;
        return;
    }
    // Empty reads as 0; what the stored field cannot hold is refused like bad text.
    const edit::EditResult result = edit::setLnbFrequency(sat, which, edit::lnbTextValue(typed));
    if (result.refusedFor(Refusal::OutOfRange)) {
        restoreLnbText(which);
        return;
    }
    // Only text the record accepted becomes the text that restoreLnbText falls back to.
    lnbText(which) = text;
    record(result);
}

void CZelSatView::onLnbChosen(Lnb which, int index)
{
    const QString text = lnbCombo(which)->itemText(index);
    {
        // Without the guard, setEditText would fire editTextChanged and this pick would be
        // recorded twice.
        ui::ExchangeGuard guard(m_exchanging);
        lnbCombo(which)->setEditText(text);
    }
    lnbText(which) = text;
    if (SatRecord* sat = m_frame.selection().sat)
        record(edit::setLnbFrequency(sat, which, text.toInt()));
}

void CZelSatView::onLnbTypeChosen(int index)
{
    // The combo's row is passed as the LNB type index.
    if (SatRecord* sat = m_frame.selection().sat)
        record(edit::setLnbType(sat, index));
}

void CZelSatView::onSwitchChosen(SwitchField field, int index)
{
    if (SatRecord* sat = m_frame.selection().sat)
        record(edit::setSwitchField(sat, field, index));
}

// ---- transponders

void CZelSatView::onAddTp()
{
    SatRecord* sat = m_frame.selection().sat;
    if (!sat)
        return;
    CTpDlg dialog(this);
    // 1 makes the dialog use the add title.
    dialog.m_bAdd = 1;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const edit::EditResult result =
        edit::addTp(m_frame.database(), sat, {dialog.m_nFrequency, dialog.m_nSymbolRate, dialog.m_nPolarity});
    if (result.refusedFor(Refusal::DuplicateTp)) {
        MessageBoxes::show(this, tr("TP duplicate, please re-input!"));
        return;
    }
    record(result);
}

void CZelSatView::onEditTp()
{
    const edit::Selection& sel = m_frame.selection();
    // Editing needs both a selected row and a TP under it.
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
        MessageBoxes::show(this, tr("TP duplicate, please re-input!"));
        return;
    }
    record(result);
}

void CZelSatView::onDeleteTp()
{
    const edit::Selection& sel = m_frame.selection();
    TpRecord* tp = sel.tp;
    if (!tp)
        return;
    //: A TP: frequency, symbol rate, polarisation.
    const QString what = tr("%1, %2, %3").arg(tp->frequency()).arg(tp->symbol_rate()).arg(ui::polarisationText(*tp));
    // Nothing is deleted unless the user agrees and a satellite and a TP row are still selected
    // after the question.
    if (!ui::askToDelete(this, what, tr("Delete this TP ?")) || !sel.sat || m_tpRow < 0)
        return;
    record(edit::deleteTp(m_frame.database(), sel.sat, tp));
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
    // Only key presses get further handling; every other event passes on unchanged.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Escape on the position field reverts it and goes no further.
    if (watched == m_ui->degreeEdit_1005 && key == Qt::Key_Escape) {
        revertPosition();
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter commits the position, and returning true keeps the key from reaching the field itself.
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
    // Delete and Enter run TP commands only on the TP list with a row chosen; otherwise they pass
    // on.
    if (watched == m_ui->tpList_1001 && command && m_tpRow >= 0) {
        m_frame.action(command)->trigger();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
