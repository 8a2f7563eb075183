#include "ui/zel_serv_view.h"

#include "ui/ask_to_delete.h"
#include "ui/command_ids.h"
#include "ui/dialog_units.h"
#include "ui/edit_history.h"
#include "ui/field_exchange.h"
#include "ui/flat_menu_style.h"
#include "ui/main_frame.h"
#include "ui/service_dlg.h"
#include "ui_zel_serv_view.h"

#include "db/database.h"
#include "db/owners.h"
#include "edit/selection.h"
#include "platform/qt/message_boxes.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QShortcut>

#include <algorithm>
#include <optional>
#include <span>

using edit::Refusal;
using edit::ServiceFlag;
using edit::ServiceKind;
using edit::ServiceNumber;
using platform::qt::MessageBoxes;

namespace {

// A row's cell in dialog units of the form's font: wide enough for
// "7000. " and a name of 13 wide letters.
constexpr QSize kCellUnits{96, 10};

// The list finds a row it shows again by searching every hidden row; past
// this many it is quicker to show all and hide the rest anew.
constexpr int kShownOneByOne = 64;

constexpr ServiceNumber kNumbers[] = {ServiceNumber::Sid, ServiceNumber::Pmt, ServiceNumber::Pcr, ServiceNumber::Aid,
                                      ServiceNumber::Vid};

QString rowText(int row, const ServRecord& serv)
{
    return QStringLiteral("%1. %2").arg(row + 1).arg(ui::fromRecordText(serv.prog_name()));
}

// What the filter field asks for: a piece of a name, and the number it
// spells, if it spells one.
struct Query {
    QString text;
    std::optional<int> number;
};

bool matches(const ServRecord& serv, const Query& query, ServiceKind kind)
{
    if (ui::fromRecordText(serv.prog_name()).contains(query.text, Qt::CaseInsensitive))
        return true;
    if (!query.number)
        return false;
    // A radio service's VID is the 0 that makes it radio, not a PID.
    return std::any_of(std::begin(kNumbers), std::end(kNumbers), [&](ServiceNumber which) {
        return (which != ServiceNumber::Vid || kind == ServiceKind::Tv) &&
               edit::serviceNumber(&serv, which) == *query.number;
    });
}

} // namespace

CZelServView::CZelServView(CMainFrame& frame, QWidget* parent)
    : ui::FormView(parent), m_frame(frame), m_ui(std::make_unique<Ui::ZelServView>()),
      m_kind(frame.serviceViewMode() == ui::kServiceModeRadio ? ServiceKind::Radio : ServiceKind::Tv)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("view%1").arg(ui::kViewService));
    for (ServiceNumber which : kNumbers)
        numberEdit(which)->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    m_ui->servList_1052->setContextMenuPolicy(Qt::CustomContextMenu);
    m_ui->servList_1052->setGridSize(ui::dialogUnitsToPixels(kCellUnits, font()));
    // The list's own indicator knows nothing of where takeDrop puts the rows.
    m_ui->servList_1052->setDropIndicatorShown(false);
    m_dropMarker = new QWidget(m_ui->servList_1052->viewport());
    m_dropMarker->setObjectName(QStringLiteral("dropMarker"));
    m_dropMarker->setAutoFillBackground(true);
    m_dropMarker->setBackgroundRole(QPalette::Highlight);
    m_dropMarker->hide();
    createPopupMenu();
    connectControls();
    fillList();
    m_ui->servList_1052->setFocus();
    connect(&frame.history(), &ui::EditHistory::replayed, this, &CZelServView::followReplay);
}

CZelServView::~CZelServView()
{
    // Children outlive this part of the object: nothing of theirs may call back.
    m_ui->servList_1052->removeEventFilter(this);
    m_ui->servList_1052->viewport()->removeEventFilter(this);
    m_ui->filterEdit->removeEventFilter(this);
    for (ServiceNumber which : kNumbers)
        numberEdit(which)->removeEventFilter(this);
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

QSize CZelServView::sizeHint() const
{
    return ui::dialogUnitsToPixels(kFormUnits, font());
}

void CZelServView::createPopupMenu()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("Serv_Popup"));
    // Each entry runs the frame's command of its id, as its menu bar item does.
    const auto add = [this](QMenu* menu, int id, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(ui::commandObjectName(id));
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { m_frame.action(id)->trigger(); });
    };
    add(m_popup, ui::kCmdEditService, tr("Edit Service"));
    add(m_popup, ui::kCmdDeleteService, tr("Delete Service"));
    m_popup->addSeparator();
    QMenu* sort = m_popup->addMenu(tr("Sort"));
    add(sort, ui::kCmdSortAlphabetic, tr("Alphabetic"));
    add(sort, ui::kCmdSortSatellite, tr("Satellite"));
    ui::applyFlatMenu(m_popup);
}

void CZelServView::connectControls()
{
    QListWidget* list = m_ui->servList_1052;
    connect(list, &QListWidget::itemSelectionChanged, this, &CZelServView::onSelectionChanged);
    connect(list, &QListWidget::itemDoubleClicked, this, &CZelServView::onEditService);
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint& at) { popupMenu()->exec(list->viewport()->mapToGlobal(at)); });
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);

    connect(m_ui->filterEdit, &QLineEdit::textChanged, this,
            [this] { applyFilter(0, m_ui->servList_1052->count() - 1); });
    m_ui->filterEdit->installEventFilter(this);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_ui->filterEdit->setFocus(Qt::ShortcutFocusReason);
        m_ui->filterEdit->selectAll();
    });

    connect(m_ui->casCheck_1062, &QCheckBox::clicked, this, [this](bool on) { onFlagClicked(ServiceFlag::Cas, on); });
    connect(m_ui->lockCheck_1063, &QCheckBox::clicked, this, [this](bool on) { onFlagClicked(ServiceFlag::Lock, on); });
    connect(m_ui->skipCheck_1064, &QCheckBox::clicked, this, [this](bool on) { onFlagClicked(ServiceFlag::Skip, on); });
    for (ServiceNumber which : kNumbers) {
        connect(numberEdit(which), &QLineEdit::textChanged, this, [this, which] { onNumberEdited(which); });
        numberEdit(which)->installEventFilter(this);
    }

    addMenuKeys(m_ui->servList_1052);
}

bool CZelServView::commitTypedValue()
{
    if (!m_frame.selection().serv)
        return true;
    for (ServiceNumber which : kNumbers) {
        QLineEdit* field = numberEdit(which);
        bool isNumber = false;
        (void)field->text().toInt(&isNumber);
        if (!isNumber) {
            MessageBoxes::show(this, ui::integerMessage());
            field->setFocus();
            return false;
        }
    }
    return true;
}

bool CZelServView::canRun(int commandId) const
{
    const auto rows = [this] { return selectedRows(); };
    switch (commandId) {
    case ui::kCmdEditService:
    case ui::kCmdDeleteService: return m_row >= 0;
    case ui::kCmdMoveServiceUp: return !rows().empty() && rows().front() > 0;
    case ui::kCmdMoveServiceDown: return !rows().empty() && rows().back() < m_ui->servList_1052->count() - 1;
    case ui::kCmdSortAlphabetic:
    case ui::kCmdSortSatellite: return true;
    default: return false;
    }
}

void CZelServView::run(int commandId)
{
    switch (commandId) {
    case ui::kCmdEditService: onEditService(); break;
    case ui::kCmdDeleteService: onDeleteService(); break;
    case ui::kCmdMoveServiceUp: moveSelectionTo(selectedRows().front() - 1); break;
    case ui::kCmdMoveServiceDown: moveSelectionTo(selectedRows().back() + 2); break;
    case ui::kCmdSortAlphabetic: onSortAlphabetic(); break;
    case ui::kCmdSortSatellite: onSortSatellite(); break;
    default: break;
    }
}

// ---- the list

void CZelServView::fillRows()
{
    QStringList rows;
    for (const ServRecord* serv : std::span(m_frame.database().servTable.data(), size_t(m_frame.database().servCount)))
        if (edit::isOfKind(serv, m_kind))
            rows << rowText(int(rows.size()), *serv);
    ui::ExchangeGuard guard(m_exchanging);
    m_ui->servList_1052->clear();
    m_ui->servList_1052->addItems(rows);
}

void CZelServView::refillKeeping(ServRecord* serv)
{
    fillRows();
    writeListCaption();
    QListWidget* list = m_ui->servList_1052;
    applyFilter(0, list->count() - 1);
    const int row = rowOf(serv);
    m_row = row >= 0 && !list->isRowHidden(row) ? row : -1;
    if (m_row >= 0) {
        ui::ExchangeGuard guard(m_exchanging);
        list->setCurrentRow(m_row, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(m_row));
    }
    emit commandsChanged();
}

void CZelServView::fillList()
{
    fillRows();
    m_row = -1;
    m_frame.selection().serv = nullptr;
    writeListCaption();
    const bool tv = m_kind == ServiceKind::Tv;
    m_ui->vidLabel_1065->setText(tv ? QStringLiteral("VID") : QString());
    m_ui->vidEdit_1059->setVisible(tv);
    clearInformation();
    applyFilter(0, m_ui->servList_1052->count() - 1);
    emit commandsChanged();
}

void CZelServView::setFilter(const QString& text)
{
    m_ui->filterEdit->setText(text);
}

void CZelServView::applyFilter(int first, int last)
{
    QListWidget* list = m_ui->servList_1052;
    Query query{m_ui->filterEdit->text().trimmed(), {}};
    bool isNumber = false;
    if (const int number = query.text.toInt(&isNumber); isNumber)
        query.number = number;
    const std::vector<int> places = edit::kindSlots(m_frame.database(), m_kind);
    const auto hides = [&](int row) {
        return !query.text.isEmpty() &&
               !matches(*m_frame.database().servTable[size_t(places[size_t(row)])], query, m_kind);
    };
    first = std::max(first, 0);
    last = std::min(last, int(places.size()) - 1);
    int showing = 0;
    for (int row = first; row <= last && showing <= kShownOneByOne; ++row)
        showing += list->isRowHidden(row) && !hides(row) ? 1 : 0;
    if (showing > kShownOneByOne) {
        showAllRows();
        first = 0;
        last = int(places.size()) - 1;
    }
    for (int row = first; row <= last; ++row)
        list->setRowHidden(row, hides(row));
    // Commands act on the selection: none may reach a service the user cannot see.
    QItemSelection hidden;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        if (list->isRowHidden(index.row()))
            hidden.select(index, index);
    if (!hidden.isEmpty())
        list->selectionModel()->select(hidden, QItemSelectionModel::Deselect);
    writeFilterCount();
}

void CZelServView::writeFilterCount()
{
    QListWidget* list = m_ui->servList_1052;
    QLabel* count = m_ui->filterCount;
    count->setVisible(!m_ui->filterEdit->text().trimmed().isEmpty());
    if (count->isHidden())
        return;
    int shown = 0;
    for (int row = 0; row < list->count(); ++row)
        shown += list->isRowHidden(row) ? 0 : 1;
    count->setText(tr("%1 of %2").arg(shown).arg(list->count()));
}

void CZelServView::showAllRows()
{
    QListWidget* list = m_ui->servList_1052;
    const std::vector<int> selected = selectedRows();
    const QModelIndex current = list->currentIndex();
    // Also drops the selection and the current row, silently.
    list->reset();
    list->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    QItemSelection keep;
    for (int row : selected)
        keep.select(list->model()->index(row, 0), list->model()->index(row, 0));
    list->selectionModel()->select(keep, QItemSelectionModel::Select);
}

std::vector<int> CZelServView::selectedRows() const
{
    const QListWidget* list = m_ui->servList_1052;
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        if (!list->isRowHidden(index.row()))
            rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CZelServView::writeListCaption()
{
    const QString form = m_kind == ServiceKind::Tv ? QStringLiteral("TV:[%1]") : QStringLiteral("Radio:[%1]");
    m_ui->listGroup_1053->setTitle(form.arg(m_ui->servList_1052->count()));
}

void CZelServView::renumberRows(int first, int last)
{
    const std::vector<int> places = edit::kindSlots(m_frame.database(), m_kind);
    last = std::min(last, int(places.size()) - 1);
    ui::ExchangeGuard guard(m_exchanging);
    for (int row = first; row <= last; ++row)
        if (QListWidgetItem* item = m_ui->servList_1052->item(row))
            item->setText(rowText(row, *m_frame.database().servTable[size_t(places[size_t(row)])]));
}

void CZelServView::selectRow(int row)
{
    QListWidget* list = m_ui->servList_1052;
    QListWidgetItem* item = list->item(row);
    if (!item) {
        list->clearSelection();
        onSelectionChanged();
        return;
    }
    list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(item);
    // A selection that stood already announces nothing.
    if (m_row != row)
        onSelectionChanged();
}

// ---- showing

void CZelServView::onSelectionChanged()
{
    if (m_exchanging)
        return;
    const std::vector<int> rows = selectedRows();
    m_row = rows.empty() ? -1 : rows.front();
    showService();
    emit commandsChanged();
}

void CZelServView::clearInformation()
{
    m_ui->satLine_1060->setText(QStringLiteral("Satellite:"));
    m_ui->tpLine_1061->setText(QStringLiteral("TP:"));
    // The check boxes keep their states.
    pushNumbers(nullptr);
}

void CZelServView::pushNumbers(const ServRecord* serv)
{
    ui::ExchangeGuard guard(m_exchanging);
    for (ServiceNumber which : kNumbers)
        numberEdit(which)->setText(QString::number(serv ? edit::serviceNumber(serv, which) : 0));
}

void CZelServView::showService()
{
    edit::Selection& sel = m_frame.selection();
    clearInformation();
    sel.serv = edit::serviceAtRow(m_frame.database(), m_kind, m_row);
    if (!sel.serv)
        return;
    const auto [sat, tp] = db::ownersOf(m_frame.database(), sel.serv);
    if (sat) {
        sel.sat = sat;
        sel.tp = tp;
        m_ui->satLine_1060->setText(QStringLiteral("Satellite:  %1").arg(ui::fromRecordText(sat->name())));
        m_ui->tpLine_1061->setText(
            QStringLiteral("TP:  %1, %2, %3")
                .arg(tp->frequency())
                .arg(tp->symbol_rate())
                .arg(tp->polarisation() ? QStringLiteral("Horizontal") : QStringLiteral("Vertical")));
    }
    m_ui->casCheck_1062->setChecked(edit::serviceFlag(sel.serv, ServiceFlag::Cas));
    m_ui->lockCheck_1063->setChecked(edit::serviceFlag(sel.serv, ServiceFlag::Lock));
    m_ui->skipCheck_1064->setChecked(edit::serviceFlag(sel.serv, ServiceFlag::Skip));
    pushNumbers(sel.serv);
}

// ---- fields

QLineEdit* CZelServView::numberEdit(ServiceNumber which) const
{
    switch (which) {
    case ServiceNumber::Sid: return m_ui->sidEdit_1055;
    case ServiceNumber::Pmt: return m_ui->pmtEdit_1056;
    case ServiceNumber::Pcr: return m_ui->pcrEdit_1057;
    case ServiceNumber::Aid: return m_ui->aidEdit_1058;
    case ServiceNumber::Vid: break;
    }
    return m_ui->vidEdit_1059;
}

void CZelServView::onFlagClicked(ServiceFlag flag, bool on)
{
    if (ServRecord* serv = m_frame.selection().serv)
        noteEdit(edit::setServiceFlag(serv, flag, on));
}

void CZelServView::onNumberEdited(ServiceNumber which)
{
    if (m_exchanging)
        return;
    ServRecord* serv = m_frame.selection().serv;
    QLineEdit* field = numberEdit(which);
    bool isNumber = false;
    const int value = field->text().toInt(&isNumber);
    if (!isNumber) {
        // The stored value stays; the field keeps what the user left in it.
        MessageBoxes::show(this, ui::integerMessage());
        return;
    }
    if (!serv)
        return;
    const bool listed = edit::isOfKind(serv, m_kind);
    const edit::EditResult result = edit::setServiceNumber(serv, which, value);
    if (result.refusedFor(Refusal::OutOfRange)) {
        revertNumber(which);
        return;
    }
    noteEdit(result);
    // A VID through 0 moves the service between the kinds: the rows follow
    // the services they name, and the typing stays with this one.
    if (edit::isOfKind(serv, m_kind) != listed)
        refillKeeping(serv);
}

void CZelServView::revertNumber(ServiceNumber which)
{
    const ServRecord* serv = m_frame.selection().serv;
    if (!serv)
        return;
    QLineEdit* field = numberEdit(which);
    ui::ExchangeGuard guard(m_exchanging);
    field->setText(QString::number(edit::serviceNumber(serv, which)));
    field->setCursorPosition(int(field->text().size()));
}

void CZelServView::noteEdit(const edit::EditResult& result, const QString& text)
{
    m_frame.history().record(result, text);
}

int CZelServView::rowOf(const ServRecord* serv) const
{
    int row = 0;
    for (const ServRecord* listed :
         std::span(m_frame.database().servTable.data(), static_cast<size_t>(m_frame.database().servCount))) {
        if (!edit::isOfKind(listed, m_kind))
            continue;
        if (listed == serv)
            return row;
        ++row;
    }
    return -1;
}

void CZelServView::followReplay(const edit::EditResult& touched)
{
    // Steps drop the selection of what they take out: what is left is listed.
    const ServRecord* selected = m_frame.selection().serv;
    fillList();
    int row = rowOf(touched.serv);
    if (row < 0)
        row = rowOf(selected);
    if (row < 0 && touched.change == edit::Change::ServiceDeleted)
        row = std::min(touched.index, m_ui->servList_1052->count() - 1);
    if (row >= 0)
        selectRow(visibleRowNear(row));
}

// ---- commands

void CZelServView::onEditService()
{
    if (m_row < 0)
        return;
    CServiceDlg dialog(this);
    dialog.m_nRow = m_row;
    dialog.m_nRowCount = m_ui->servList_1052->count();
    if (const ServRecord* selected = m_frame.selection().serv)
        dialog.m_strName = ui::fromRecordText(selected->prog_name());
    if (dialog.exec() != QDialog::Accepted)
        return;
    ServRecord* serv = m_frame.selection().serv;
    if (dialog.m_strName.isEmpty()) {
        MessageBoxes::show(this, QStringLiteral("Service name can not be NULL !"), QMessageBox::Warning);
        return;
    }
    if (!serv)
        return;
    ui::EditHistory::Group group(m_frame.history(), tr("Edit Service"));
    noteEdit(edit::renameService(serv, ui::toRecordText(dialog.m_strName)));
    const int target = dialog.m_nIndex - 1;
    if (target == m_row)
        renumberRows(m_row, m_row);
    else
        moveRow(m_row, target);
}

void CZelServView::moveRow(int from, int to)
{
    const edit::EditResult result = edit::moveService(m_frame.database(), m_kind, from, to);
    if (!result.done()) {
        // A position outside the list (0 included) moves nothing; the new
        // name shows in place.
        renumberRows(from, from);
        return;
    }
    noteEdit(result);
    renumberRows(std::min(from, to), std::max(from, to));
    applyFilter(std::min(from, to), std::max(from, to));
    selectRow(to);
}

void CZelServView::moveSelectionTo(int gap)
{
    const std::vector<int> rows = selectedRows();
    if (rows.empty())
        return;
    const auto count = int(rows.size());
    const int to = gap - int(std::count_if(rows.begin(), rows.end(), [gap](int row) { return row < gap; }));
    const edit::EditResult result = edit::moveServices(m_frame.database(), m_kind, rows, to);
    if (!result.done())
        return;
    noteEdit(result, count > 1 ? tr("Move Services") : QString());
    const int first = std::min(rows.front(), to);
    const int last = std::max(rows.back(), to + count - 1);
    renumberRows(first, last);
    applyFilter(first, last);
    selectBlock(to, count);
}

void CZelServView::selectBlock(int first, int count)
{
    QListWidget* list = m_ui->servList_1052;
    const QModelIndex top = list->model()->index(first, 0);
    list->selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
    list->selectionModel()->select(QItemSelection(top, list->model()->index(first + count - 1, 0)),
                                   QItemSelectionModel::ClearAndSelect);
    list->scrollTo(top);
    // The rows may be the ones selected before, now naming other services.
    onSelectionChanged();
}

int CZelServView::visibleRowNear(int row) const
{
    const QListWidget* list = m_ui->servList_1052;
    for (int next = row; next >= 0 && next < list->count(); ++next)
        if (!list->isRowHidden(next))
            return next;
    for (int before = row - 1; before >= 0; --before)
        if (!list->isRowHidden(before))
            return before;
    return -1;
}

int CZelServView::dropGap(const QPoint& at) const
{
    const QListWidget* list = m_ui->servList_1052;
    const QModelIndex index = list->indexAt(at);
    if (!index.isValid())
        return list->count();
    const QRect cell = list->visualRect(index);
    return index.row() + (at.y() >= cell.center().y() ? 1 : 0);
}

void CZelServView::takeDrop(QDropEvent* event)
{
    // Moving internally, the list lets no other drag come this far.
    moveSelectionTo(dropGap(event->position().toPoint()));
    // The rows moved here already: the list never sees the drop, and the drag
    // ends with no action, so that it removes no dragged row either. A leave
    // takes down its drop indicator.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    m_dropMarker->hide();
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(m_ui->servList_1052->viewport(), &leave);
}

void CZelServView::onDeleteService()
{
    const ServRecord* serv = m_frame.selection().serv;
    const std::vector<int> rows = selectedRows();
    if (!serv || rows.empty())
        return;
    const bool one = rows.size() == 1;
    const QString what = one ? ui::fromRecordText(serv->prog_name()) : tr("%1 services").arg(rows.size());
    if (!ui::askToDelete(this, what, one ? tr("Delete this service ?") : tr("Delete these services ?")))
        return;
    const std::vector<int> places = edit::kindSlots(m_frame.database(), m_kind);
    std::vector<ServRecord*> doomed;
    for (int row : rows)
        doomed.push_back(m_frame.database().servTable[size_t(places[size_t(row)])]);
    {
        ui::EditHistory::Group group(m_frame.history(), tr("Delete Services"));
        for (ServRecord* gone : doomed)
            noteEdit(edit::deleteService(m_frame.database(), gone));
    }
    QListWidget* list = m_ui->servList_1052;
    {
        ui::ExchangeGuard guard(m_exchanging);
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            delete list->takeItem(*row);
    }
    // The rows below shift up as their services do, hidden or not: they
    // only renumber.
    const int from = std::min(rows.front(), list->count() - 1);
    writeListCaption();
    writeFilterCount();
    renumberRows(std::max(from, 0), list->count() - 1);
    m_row = -1;
    selectRow(visibleRowNear(from));
}

void CZelServView::onSortAlphabetic()
{
    noteEdit(edit::sortServicesByName(m_frame.database(), m_kind), tr("Alphabetic Sort"));
    refillKeeping(m_frame.selection().serv);
}

void CZelServView::onSortSatellite()
{
    noteEdit(edit::sortServicesBySatellite(m_frame.database()), tr("Satellite Sort"));
    refillKeeping(m_frame.selection().serv);
}

// ---- menu and keys

QMenu* CZelServView::popupMenu()
{
    return withCommandsEnabled(m_popup);
}

void CZelServView::showDropMarker(int gap)
{
    const QListWidget* list = m_ui->servList_1052;
    int row = gap;
    bool below = false;
    if (row >= list->count() || list->isRowHidden(row)) {
        // After the last row shown before the gap.
        below = true;
        for (row = gap - 1; row >= 0 && list->isRowHidden(row); --row) {}
    }
    if (row < 0) {
        m_dropMarker->hide();
        return;
    }
    const QRect cell = list->visualItemRect(list->item(row));
    m_dropMarker->setGeometry(cell.left(), below ? cell.bottom() : cell.top() - 1, cell.width(), 2);
    m_dropMarker->show();
    m_dropMarker->raise();
}

bool CZelServView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->servList_1052->viewport()) {
        if (event->type() == QEvent::Drop) {
            takeDrop(static_cast<QDropEvent*>(event));
            return true;
        }
        if (event->type() == QEvent::DragMove)
            showDropMarker(dropGap(static_cast<QDragMoveEvent*>(event)->position().toPoint()));
        else if (event->type() == QEvent::DragLeave)
            m_dropMarker->hide();
    }
    const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (escape && (watched == m_ui->filterEdit || watched == m_ui->servList_1052) &&
        !m_ui->filterEdit->text().isEmpty()) {
        m_ui->filterEdit->clear();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (ServiceNumber which : kNumbers)
        if (watched == numberEdit(which) && key == Qt::Key_Escape) {
            revertNumber(which);
            return true;
        }
    // The list's keys run the frame's commands, as their menu items do.
    int command = 0;
    if (key == Qt::Key_Delete)
        command = ui::kCmdDeleteService;
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        command = ui::kCmdEditService;
    if (watched == m_ui->servList_1052 && command && m_row >= 0) {
        m_frame.action(command)->trigger();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
