/*
 * Shows the TV or radio services of the frame's database as a list or as a sortable details table,
 * with fields for the selected service's numbers and flags, and turns commands, keys, field edits
 * and drops into edit steps. Rows pass from ServiceListModel through ServiceFilterProxy (filter
 * text and favourite group) and, for the table only, ServiceSortProxy; shownIndex and rowAt map
 * between model rows and the current view. Each edit goes through record into the frame's history,
 * whose changed signal brings followChange back to update the model, the captions and the
 * selection. The frame's Selection holds the shown service, and m_row holds the first selected
 * model row that the commands act on. m_exchanging is raised while the view itself sets selections
 * or field texts, so the signals that follow are not taken as user edits.
 */
#include "ui/zel_serv_view.h"

#include "ui/ask_to_delete.h"
#include "ui/command_ids.h"
#include "ui/dialog_units.h"
#include "ui/edit_history.h"
#include "ui/field_exchange.h"
#include "ui/flat_menu_style.h"
#include "ui/main_frame.h"
#include "ui/number_dlg.h"
#include "ui/service_dlg.h"
#include "ui/service_filter_proxy.h"
#include "ui/service_list_model.h"
#include "ui/service_sort_proxy.h"
#include "ui/tp_list_model.h"
#include "ui_zel_serv_view.h"

#include "db/database.h"
#include "db/owners.h"
#include "edit/apply_service_order.h"
#include "edit/favourites.h"
#include "edit/row_block.h"
#include "edit/selection.h"
#include "platform/qt/message_boxes.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTableView>

#include <algorithm>
#include <unordered_set>

using edit::Refusal;
using edit::ServiceFlag;
using edit::ServiceKind;
using edit::ServiceNumber;
using platform::qt::MessageBoxes;
using ui::ServiceListModel;

namespace {

// A row's cell in dialog units of the form's font: wide enough for
// "7000. " and a name of 13 wide letters.
constexpr QSize kCellUnits{96, 10};

// The widest value a column of the table shows; its header may be wider.
QString widestValue(int column)
{
    // Used by sizeTableColumns to size each column from the font alone. Any column not named here
    // is measured as a five-digit number.
    switch (column) {
    case ServiceListModel::kNumber: return QStringLiteral("7000");
    case ServiceListModel::kName:
    // One wide letter for each character a record's name can hold.
    case ServiceListModel::kSatellite: return QString(int(ServRecord::kNameSize), QLatin1Char('n'));
    case ServiceListModel::kTp: return QStringLiteral("12750 H");
    default: return QStringLiteral("65535");
    }
}

// The five number fields, in the order they are validated, connected, checked and filled. Vid
// stays in the list for radio too, where its field is hidden.
constexpr ServiceNumber kNumbers[] = {ServiceNumber::Sid, ServiceNumber::Pmt, ServiceNumber::Pcr, ServiceNumber::Aid,
                                      ServiceNumber::Vid};

// Lets rowsAfter fall back to the deleted service's old index once the service itself has no row.
bool removesServices(edit::Change change)
{
    return change == edit::Change::ServiceDeleted || change == edit::Change::ServicesDeleted;
}

// Steps after which the services selected before stay selected: they
// changed fields or places, and none left the lists.
bool keepsSelection(edit::Change change)
{
    return change == edit::Change::ServicesEdited || change == edit::Change::ServiceMoved ||
           change == edit::Change::ServicesSorted;
}

// The group of an Add to or Remove from Favourites command.
std::optional<int> favouriteGroup(int commandId, int first)
{
    // Ids are consecutive from first, one for each group: first + 2 gives group 2, while an id
    // below first, or at first + kFavGroupCount or beyond, gives none.
    const int group = commandId - first;
    return group >= 0 && group < kFavGroupCount ? std::optional(group) : std::nullopt;
}

// count rows from first: rowRange(5, 3) gives {5, 6, 7}. A negative first or a count of 0 gives an
// empty vector.
std::vector<int> rowRange(int first, int count)
{
    std::vector<int> rows;
    for (int row = first; first >= 0 && row < first + count; ++row)
        rows.push_back(row);
    return rows;
}

// The undo step's name for setting or clearing a flag. Cas leaves the switch and takes the last
// return.
QString flagStepName(ServiceFlag flag, bool on)
{
    switch (flag) {
    case ServiceFlag::Lock: return on ? CZelServView::tr("Lock Services") : CZelServView::tr("Unlock Services");
    case ServiceFlag::Skip: return on ? CZelServView::tr("Skip Services") : CZelServView::tr("Unskip Services");
    case ServiceFlag::Cas: break;
    }
    return on ? CZelServView::tr("Set CAS") : CZelServView::tr("Clear CAS");
}

} // namespace

// The kind comes from the frame's service view mode: any mode other than radio gives TV.
CZelServView::CZelServView(CMainFrame& frame, QWidget* parent)
    : ui::FormView(parent), m_frame(frame), m_ui(std::make_unique<Ui::ZelServView>()),
      m_kind(frame.serviceViewMode() == ui::kServiceModeRadio ? ServiceKind::Radio : ServiceKind::Tv)
{
    // The generated controls must exist before any of the calls below use them.
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("view%1").arg(ui::kViewService));
    // Only digits can be typed, so toInt later fails only on an empty field or on more digits than
    // an int holds.
    for (ServiceNumber which : kNumbers)
        numberEdit(which)->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    // The view starts with no service; showService(nullptr) below writes the empty captions and
    // zeroed fields to match.
    m_frame.selection().serv = nullptr;
    const bool tv = m_kind == ServiceKind::Tv;
    // Radio services have no VID: the label goes blank and its field hidden.
    m_ui->vidLabel_1065->setText(tv ? tr("VID") : QString());
    m_ui->vidEdit_1059->setVisible(tv);
    // setUpTable wraps m_shown, so the list must be set up first.
    setUpList();
    setUpTable();
    createPopupMenu();
    // Index 0 shows every service; index g + 1 stands for favourite group g. nameFavourites writes
    // those texts, so it needs these items and the popup's submenus in place first.
    m_ui->favouritesCombo->addItem(tr("All"));
    for (int g = 0; g < kFavGroupCount; ++g)
        m_ui->favouritesCombo->addItem(QString());
    nameFavourites();
    connectControls();
    showService(nullptr);
    writeListCaption();
    writeFilterCount();
    showDetails(frame.serviceDetails());
    // Every recorded step comes back here, from this view or elsewhere.
    connect(&frame.history(), &ui::EditHistory::changed, this, &CZelServView::followChange);
    connect(&frame, &CMainFrame::serviceDetailsChanged, this, &CZelServView::showDetails);
}

void CZelServView::setUpList()
{
    // m_model holds every service of the kind; m_shown keeps those the filter text and favourite
    // group let through.
    m_model = new ServiceListModel(m_frame.database(), m_kind, this);
    m_shown = new ui::ServiceFilterProxy(*m_model, this);
    QListView* list = this->list();
    list->setModel(m_shown);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Dialog units follow the form's font, so the grid cells grow with it.
    list->setGridSize(ui::dialogUnitsToPixels(kCellUnits, font()));
    // The list's own indicator knows nothing of where takeDrop puts the rows.
    list->setDropIndicatorShown(false);
    // A highlighted child of the viewport that showDropMarker places as a 2-pixel line between
    // rows; it is reparented whenever the page changes.
    m_dropMarker = new QWidget(list->viewport());
    m_dropMarker->setObjectName(QStringLiteral("dropMarker"));
    m_dropMarker->setAutoFillBackground(true);
    m_dropMarker->setBackgroundRole(QPalette::Highlight);
    m_dropMarker->hide();
}

void CZelServView::setUpTable()
{
    // The table sorts on top of the filtered rows, so filter and sort combine.
    m_sorted = new ui::ServiceSortProxy(*m_shown, *m_model, this);
    QTableView* table = this->table();
    table->setModel(m_sorted);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    table->setDropIndicatorShown(false);
    table->verticalHeader()->hide();
    // Rows of one height spare the table measuring thousands of them.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = table->horizontalHeader();
    // Channel order until a header is clicked; a third click goes back to it.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorClearable(true);
    table->setSortingEnabled(true);
    // Sorting changes whether rows can be dragged and whether Apply This Order can run.
    connect(header, &QHeaderView::sortIndicatorChanged, this, &CZelServView::onDisplaySorted);
}

QListView* CZelServView::list() const
{
    return m_ui->servList_1052;
}

QTableView* CZelServView::table() const
{
    return m_ui->servTable;
}

// Whichever of the two pages is current; selection, drops and keys all go through it.
QAbstractItemView* CZelServView::itemView() const
{
    // The cast makes both operands of the conditional one type.
    return m_ui->servPages->currentWidget() == table() ? static_cast<QAbstractItemView*>(table()) : list();
}

bool CZelServView::isItemView(const QObject* watched) const
{
    return watched == list() || watched == table();
}

// Swaps between the list and the details table while keeping the selected services, which are read
// as model rows before the swap and marked again in the new view.
void CZelServView::showDetails(bool details)
{
    const std::vector<int> rows = selectedRows();
    // A hidden table follows nothing: the list's pages do not pay for it.
    // Shown again, it starts in channel order.
    clearDisplaySort();
    m_sorted->setSourceModel(details ? m_shown : nullptr);
    // The list shows the title column; the table leaves it out.
    table()->setColumnHidden(ServiceListModel::kTitle, true);
    if (details)
        sizeTableColumns();
    m_ui->servPages->setCurrentWidget(details ? static_cast<QWidget*>(table()) : list());
    m_dropMarker->hide();
    // The marker must belong to the viewport it is drawn over.
    m_dropMarker->setParent(itemView()->viewport());
    markRows(rows);
    itemView()->setFocus();
    // Commands such as Apply This Order depend on which page shows.
    emit commandsChanged();
}

// True only while the table is the current page and a header column is sorted; canRun requires it
// for Apply This Order.
bool CZelServView::sortedForDisplay() const
{
    return itemView() == table() && m_sorted->sortColumn() >= 0;
}

// Each column gets the wider of its header text and its widest value, plus the room below. With a
// font 16 pixels high, a 40-pixel header and a 30-pixel widest value give 40 + 32 = 72 pixels.
void CZelServView::sizeTableColumns()
{
    // From the font, not the rows: measuring thousands of cells takes long.
    const QFontMetrics metrics(table()->font());
    // Room for the cell's margins and the header's sort arrow.
    const int room = 2 * metrics.height();
    for (int column = ServiceListModel::kNumber; column < ServiceListModel::kColumnCount; ++column) {
        const QString header = m_model->headerData(column, Qt::Horizontal).toString();
        table()->setColumnWidth(
            column, std::max(metrics.horizontalAdvance(header), metrics.horizontalAdvance(widestValue(column))) + room);
    }
}

// Runs on each click on a header, and on clearDisplaySort.
void CZelServView::onDisplaySorted()
{
    // A drop between rows of another order than the channel's means nothing.
    table()->setDragEnabled(m_sorted->sortColumn() < 0);
    emit commandsChanged();
}

void CZelServView::clearDisplaySort()
{
    // The table sorts through its header's indicator.
    table()->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

// The base class destroys the children after this body runs; the filters and connections removed
// here would otherwise reach a half-destroyed view.
CZelServView::~CZelServView()
{
    // Children outlive this part of the object: nothing of theirs may call back.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(list()), static_cast<QAbstractItemView*>(table())}) {
        view->removeEventFilter(this);
        view->viewport()->removeEventFilter(this);
    }
    m_ui->filterEdit->removeEventFilter(this);
    for (ServiceNumber which : kNumbers)
        numberEdit(which)->removeEventFilter(this);
    // findChildren searches every descendant, not only direct children.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

QSize CZelServView::sizeHint() const
{
    return ui::dialogUnitsToPixels(kFormUnits, font());
}

// Builds the context menu once; nameFavourites writes the favourite entries' texts and popupMenu
// enables entries before each show.
void CZelServView::createPopupMenu()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("Serv_Popup"));
    // Each entry runs the frame's command of its id, as its menu bar item does.
    const auto add = [this](QMenu* menu, int id, const QString& text) {
        QAction* action = menu->addAction(text);
        // The object name and data both carry the command id.
        action->setObjectName(ui::commandObjectName(id));
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { m_frame.action(id)->trigger(); });
    };
    add(m_popup, ui::kCmdEditService, tr("Edit Service"));
    add(m_popup, ui::kCmdDeleteService, tr("Delete Service"));
    m_popup->addSeparator();
    add(m_popup, ui::kCmdMoveServicesToTop, tr("Move to Top"));
    add(m_popup, ui::kCmdMoveServicesToBottom, tr("Move to Bottom"));
    add(m_popup, ui::kCmdMoveServicesToNumber, tr("Move to Number..."));
    m_popup->addSeparator();
    add(m_popup, ui::kCmdToggleLock, tr("Lock"));
    add(m_popup, ui::kCmdToggleSkip, tr("Skip"));
    add(m_popup, ui::kCmdToggleCas, tr("CAS"));
    m_addToFavourites = m_popup->addMenu(tr("Add to Favourites"));
    m_removeFromFavourites = m_popup->addMenu(tr("Remove from Favourites"));
    // Entry g of each submenu has id first + g, which favouriteGroup decodes, and nameFavourites
    // finds it by its position g.
    for (int g = 0; g < kFavGroupCount; ++g) {
        add(m_addToFavourites, ui::kCmdAddToFavourites + g, QString());
        add(m_removeFromFavourites, ui::kCmdRemoveFromFavourites + g, QString());
    }
    m_popup->addSeparator();
    QMenu* sort = m_popup->addMenu(tr("Sort"));
    add(sort, ui::kCmdSortAlphabetic, tr("Alphabetic"));
    add(sort, ui::kCmdSortSatellite, tr("Satellite"));
    sort->addSeparator();
    add(sort, ui::kCmdApplyThisOrder, tr("Apply This Order"));
    ui::applyFlatMenu(m_popup);
}

// Writes each group's name into the chooser and its menu texts into both submenus. Called again
// after every change and before each popup, so a renamed group shows at once.
void CZelServView::nameFavourites()
{
    for (int g = 0; g < kFavGroupCount; ++g) {
        // Combo item 0 is All, so group g sits at item g + 1.
        m_ui->favouritesCombo->setItemText(g + 1, ui::fromRecordText(db::favGroupName(m_frame.database(), g)));
        m_addToFavourites->actions().at(g)->setText(m_frame.favouriteEntry(g));
        m_removeFromFavourites->actions().at(g)->setText(m_frame.favouriteEntry(g));
    }
}

// Each view is connected once; the one that is not current has no rows to select, since the hidden
// table has no source model.
void CZelServView::connectItemView(QAbstractItemView* view)
{
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CZelServView::onSelectionChanged);
    connect(view, &QAbstractItemView::doubleClicked, this, &CZelServView::onEditService);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& at) { popupMenu()->exec(view->viewport()->mapToGlobal(at)); });
    view->installEventFilter(this);
    // The view itself gets key presses; drag and drop events reach its viewport.
    view->viewport()->installEventFilter(this);
}

void CZelServView::connectControls()
{
    connectItemView(list());
    connectItemView(table());
    connect(m_ui->filterEdit, &QLineEdit::textChanged, this, &CZelServView::setFilter);
    // Item 0 means no group, item g + 1 group g.
    connect(m_ui->favouritesCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { setFavouriteGroup(index > 0 ? std::optional(index - 1) : std::nullopt); });
    m_ui->filterEdit->installEventFilter(this);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_ui->filterEdit->setFocus(Qt::ShortcutFocusReason);
        m_ui->filterEdit->selectAll();
    });

    // clicked comes only from the user, not from setChecked, so showService can set the boxes
    // without recording an edit.
    connect(m_ui->casCheck_1062, &QCheckBox::clicked, this, [this](bool on) { onFlagClicked(ServiceFlag::Cas, on); });
    connect(m_ui->lockCheck_1063, &QCheckBox::clicked, this, [this](bool on) { onFlagClicked(ServiceFlag::Lock, on); });
    connect(m_ui->skipCheck_1064, &QCheckBox::clicked, this, [this](bool on) { onFlagClicked(ServiceFlag::Skip, on); });
    for (ServiceNumber which : kNumbers) {
        // textChanged also fires on setText, which is why pushNumbers and revertNumber raise
        // m_exchanging.
        connect(numberEdit(which), &QLineEdit::textChanged, this, [this, which] { onNumberEdited(which); });
        numberEdit(which)->installEventFilter(this);
    }

    addMenuKeys();
}

// With no shown service there is nothing to commit and the answer is yes. Otherwise every number
// field must parse as an int; the first one that does not, for instance an emptied SID field, gets
// a message and the focus, and the answer is no.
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

// Most commands need a selected row. Moving up or down also needs a gap for the block to step
// into; sorting is always possible.
bool CZelServView::canRun(int commandId) const
{
    switch (commandId) {
    case ui::kCmdEditService:
    case ui::kCmdDeleteService:
    case ui::kCmdMoveServicesToTop:
    case ui::kCmdMoveServicesToBottom:
    case ui::kCmdMoveServicesToNumber:
    case ui::kCmdToggleLock:
    case ui::kCmdToggleSkip:
    case ui::kCmdToggleCas: return m_row >= 0;
    case ui::kCmdMoveServiceUp: return edit::stepGap(selectedRows(), m_model->rowCount(), edit::Step::Up).has_value();
    case ui::kCmdMoveServiceDown:
        return edit::stepGap(selectedRows(), m_model->rowCount(), edit::Step::Down).has_value();
    case ui::kCmdSortAlphabetic:
    case ui::kCmdSortSatellite: return true;
    // The shown order can become the channel order only when it covers every service: a filter
    // hiding any row blocks it.
    case ui::kCmdApplyThisOrder: return sortedForDisplay() && m_shown->rowCount() == m_model->rowCount();
    default: break;
    }
    // Any other id counts only as an Add to or Remove from Favourites entry.
    const bool favourites = favouriteGroup(commandId, ui::kCmdAddToFavourites).has_value() ||
                            favouriteGroup(commandId, ui::kCmdRemoveFromFavourites).has_value();
    return favourites && m_row >= 0;
}

// Dispatches a frame command to its handler; an id that is neither listed nor a favourites entry
// does nothing.
void CZelServView::run(int commandId)
{
    const auto step = [this](edit::Step towards) {
        if (const std::optional<int> gap = edit::stepGap(selectedRows(), m_model->rowCount(), towards))
            moveSelectionTo(*gap);
    };
    switch (commandId) {
    case ui::kCmdEditService: onEditService(); break;
    case ui::kCmdDeleteService: onDeleteService(); break;
    case ui::kCmdMoveServiceUp: step(edit::Step::Up); break;
    case ui::kCmdMoveServiceDown: step(edit::Step::Down); break;
    case ui::kCmdMoveServicesToTop: moveSelectionToRow(0, tr("Move to Top")); break;
    case ui::kCmdMoveServicesToBottom:
        // The block's first row lands where the block ends the list: with 100 services and 3
        // selected it starts at row 97.
        moveSelectionToRow(m_model->rowCount() - int(selectedRows().size()), tr("Move to Bottom"));
        break;
    case ui::kCmdMoveServicesToNumber: onMoveToNumber(); break;
    case ui::kCmdToggleLock: onToggleFlag(ServiceFlag::Lock); break;
    case ui::kCmdToggleSkip: onToggleFlag(ServiceFlag::Skip); break;
    case ui::kCmdToggleCas: onToggleFlag(ServiceFlag::Cas); break;
    case ui::kCmdSortAlphabetic: onSortAlphabetic(); break;
    case ui::kCmdSortSatellite: onSortSatellite(); break;
    case ui::kCmdApplyThisOrder: onApplyThisOrder(); break;
    default:
        if (const std::optional<int> group = favouriteGroup(commandId, ui::kCmdAddToFavourites))
            onFavourite(*group, true);
        else if (const std::optional<int> gone = favouriteGroup(commandId, ui::kCmdRemoveFromFavourites))
            onFavourite(*gone, false);
        break;
    }
}

// ---- the list

void CZelServView::setFilter(const QString& text)
{
    // Other code may call this with new text.
    if (m_ui->filterEdit->text() != text) {
        // Comes back here through the field's change.
        m_ui->filterEdit->setText(text);
        return;
    }
    m_shown->setFilterText(text);
    // Commands act on the selection, which the proxy keeps to the rows it shows.
    onSelectionChanged();
    writeFilterCount();
}

// Chooses which favourite group the list shows, or none for all, keeping the combo box in step by
// the same round trip as setFilter.
void CZelServView::setFavouriteGroup(std::optional<int> group)
{
    const int index = group ? *group + 1 : 0;
    if (m_ui->favouritesCombo->currentIndex() != index) {
        // Comes back here through the chooser's change.
        m_ui->favouritesCombo->setCurrentIndex(index);
        return;
    }
    m_shown->setFavouriteGroup(group);
    onSelectionChanged();
    writeFilterCount();
}

void CZelServView::writeFilterCount()
{
    QLabel* count = m_ui->filterCount;
    // The count shows only while the text or a group narrows the list, for instance "12 of 340".
    count->setVisible(m_shown->filtering());
    count->setText(tr("%1 of %2").arg(m_shown->rowCount()).arg(m_model->rowCount()));
}

void CZelServView::writeListCaption()
{
    //: %1 is the number of TV services.
    const QString form = m_kind == ServiceKind::Tv ? tr("TV:[%1]")
                                                   //: %1 is the number of radio services.
                                                   : tr("Radio:[%1]");
    // The caption counts every service of the kind, filtered or not.
    m_ui->listGroup_1053->setTitle(form.arg(m_model->rowCount()));
}

// The current view's index for a model row: the number column in the table, the title column in
// the list. It is invalid when the filter hides the row.
QModelIndex CZelServView::shownIndex(int row) const
{
    const bool details = itemView() == table();
    const QModelIndex filtered =
        m_shown->mapFromSource(m_model->index(row, details ? ServiceListModel::kNumber : ServiceListModel::kTitle));
    return details ? m_sorted->mapFromSource(filtered) : filtered;
}

int CZelServView::rowAt(const QModelIndex& shown) const
{
    // Table indexes go back through the sort proxy first. An invalid index gives row -1.
    return m_shown->mapToSource(shown.model() == m_sorted ? m_sorted->mapToSource(shown) : shown).row();
}

// Model rows of the current view's selection, ascending and without duplicates; rows that map to
// -1 are dropped.
std::vector<int> CZelServView::selectedRows() const
{
    std::vector<int> rows;
    // By ranges: a table selects every cell of a row.
    for (const QItemSelectionRange& range : itemView()->selectionModel()->selection())
        for (int at = range.top(); at <= range.bottom(); ++at)
            if (const int row = rowAt(range.model()->index(at, range.left())); row >= 0)
                rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<ServRecord*> CZelServView::selectedServices() const
{
    std::vector<ServRecord*> services;
    // In ascending row order.
    for (int row : selectedRows())
        services.push_back(m_model->service(row));
    return services;
}

// Selects the given model rows in the current view, skipping the hidden ones, and brings the first
// into sight. An empty vector clears the selection.
void CZelServView::markRows(const std::vector<int>& rows)
{
    QItemSelection marked;
    QModelIndex top;
    QModelIndex last;
    for (int row : rows) {
        const QModelIndex shown = shownIndex(row);
        if (!shown.isValid())
            continue;
        // Neighbours join one range: a few thousand rows select at once.
        if (last.isValid() && shown.row() == last.row() + 1)
            marked.back() = QItemSelectionRange(marked.back().topLeft(), shown);
        else
            marked.select(shown, shown);
        last = shown;
        if (!top.isValid())
            top = shown;
    }
    // The view's selection signal must not reach onSelectionChanged here; the caller updates the
    // shown service itself.
    ui::ExchangeGuard guard(m_exchanging);
    QItemSelectionModel* selection = itemView()->selectionModel();
    // In the table each range grows to whole rows.
    const auto whole = itemView() == table() ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
    selection->select(marked, QItemSelectionModel::ClearAndSelect | whole);
    if (top.isValid()) {
        // Moving the current index would otherwise change the selection just made.
        selection->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
        itemView()->scrollTo(top);
    }
}

// ---- showing

void CZelServView::onSelectionChanged()
{
    // Set while this view changes the selection itself.
    if (m_exchanging)
        return;
    const std::vector<int> rows = selectedRows();
    takeSelection(m_model->service(rows.empty() ? -1 : rows.front()));
}

// m_row becomes the first selected model row, or -1. The service shown may differ from that row's,
// as when followChange keeps a service the filter now hides.
void CZelServView::takeSelection(ServRecord* shown)
{
    const std::vector<int> rows = selectedRows();
    m_row = rows.empty() ? -1 : rows.front();
    showService(shown);
    emit commandsChanged();
}

// Writes the service's numbers into the fields, or zeros when there is none, under m_exchanging so
// onNumberEdited does not record them.
void CZelServView::pushNumbers(const ServRecord* serv)
{
    ui::ExchangeGuard guard(m_exchanging);
    for (ServiceNumber which : kNumbers) {
        const int value = serv ? edit::serviceNumber(serv, which) : 0;
        QLineEdit* field = numberEdit(which);
        bool isNumber = false;
        // A field that reads the number already keeps its text and cursor:
        // it may be the one being typed into.
        if (field->text().toInt(&isNumber) != value || !isNumber)
            field->setText(QString::number(value));
    }
}

// Makes serv the frame's selected service and shows its satellite, TP, flags and numbers.
void CZelServView::showService(ServRecord* serv)
{
    edit::Selection& sel = m_frame.selection();
    sel.serv = serv;
    const auto [sat, tp] = serv ? db::ownersOf(m_frame.database(), serv) : std::pair<SatRecord*, TpRecord*>{};
    // The frame's satellite and TP change only when the service's owners are found; otherwise they
    // keep what they held.
    if (sat) {
        sel.sat = sat;
        sel.tp = tp;
        //: %1 is the satellite's name.
        m_ui->satLine_1060->setText(tr("Satellite:  %1").arg(ui::fromRecordText(sat->name())));
        //: The service's TP: frequency, symbol rate, polarisation.
        m_ui->tpLine_1061->setText(
            tr("TP:  %1, %2, %3").arg(tp->frequency()).arg(tp->symbol_rate()).arg(ui::polarisationText(*tp)));
    } else {
        m_ui->satLine_1060->setText(tr("Satellite:"));
        m_ui->tpLine_1061->setText(tr("TP:"));
    }
    // With no service the check boxes keep their states.
    if (serv) {
        m_ui->casCheck_1062->setChecked(edit::serviceFlag(serv, ServiceFlag::Cas));
        m_ui->lockCheck_1063->setChecked(edit::serviceFlag(serv, ServiceFlag::Lock));
        m_ui->skipCheck_1064->setChecked(edit::serviceFlag(serv, ServiceFlag::Skip));
    }
    pushNumbers(serv);
}

// ---- fields

QLineEdit* CZelServView::numberEdit(ServiceNumber which) const
{
    // Vid leaves the switch and takes the last return.
    switch (which) {
    case ServiceNumber::Sid: return m_ui->sidEdit_1055;
    case ServiceNumber::Pmt: return m_ui->pmtEdit_1056;
    case ServiceNumber::Pcr: return m_ui->pcrEdit_1057;
    case ServiceNumber::Aid: return m_ui->aidEdit_1058;
    case ServiceNumber::Vid: break;
    }
    return m_ui->vidEdit_1059;
}

// Acts only on the shown service, while the toggle commands act on every selected one.
void CZelServView::onFlagClicked(ServiceFlag flag, bool on)
{
    if (ServRecord* serv = m_frame.selection().serv)
        record(edit::setServiceFlag(serv, flag, on));
}

// Runs on each change of a field's text. An empty field shows the integer message and changes
// nothing; with no shown service nothing is stored.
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
    const edit::EditResult result = edit::setServiceNumber(serv, which, value);
    // A value the record cannot hold is put back in the field; other refusals and success are
    // passed to the history.
    if (result.refusedFor(Refusal::OutOfRange))
        revertNumber(which);
    else
        record(result);
}

// Puts the stored value back into the field, cursor at the end, without that change being taken as
// an edit.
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

void CZelServView::record(const edit::EditResult& result, const QString& text)
{
    // The history's changed signal, connected in the constructor, brings the step back to
    // followChange.
    m_frame.history().record(result, text);
}

// Brings the view up to date after any step: the model follows it, captions and favourite names
// are rewritten, then the selection is chosen again.
void CZelServView::followChange(const edit::EditResult& touched)
{
    // The frame has dropped from the selection what left the lists.
    const ServRecord* kept = m_frame.selection().serv;
    // Read while the rows still stand as the user selected them.
    const std::vector<ServRecord*> selected = selectedServices();
    {
        // Rows reset by the model must not be taken as a new user selection.
        ui::ExchangeGuard guard(m_exchanging);
        m_model->follow(touched);
    }
    writeListCaption();
    writeFilterCount();
    nameFavourites();
    // The fields stay on a service whose own field changed, even where the
    // list no longer shows it (a VID through 0, a filter it no longer
    // matches): typing goes on there.
    if (touched.serv && edit::editsServiceFields(touched.change)) {
        markRows({m_model->rowOf(touched.serv)});
        takeSelection(touched.serv);
        return;
    }
    const std::vector<int> rows = rowsAfter(touched, kept, selected);
    markRows(rows);
    takeSelection(m_model->service(rows.empty() ? -1 : rows.front()));
}

// Model rows to select after a step. Several services stay selected after an edit, move or sort,
// as long as any of them still shows.
std::vector<int> CZelServView::rowsAfter(const edit::EditResult& touched, const ServRecord* kept,
                                         const std::vector<ServRecord*>& selected) const
{
    if (selected.size() > 1 && keepsSelection(touched.change)) {
        const std::unordered_set<const ServRecord*> wanted(selected.begin(), selected.end());
        std::vector<int> rows;
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (wanted.count(m_model->service(row)) && m_shown->shows(row))
                rows.push_back(row);
        if (!rows.empty())
            return rows;
    }
    // Made or made again, a move stands where it put its block; taken back,
    // its first service stands where it came from.
    if (touched.change == edit::Change::ServiceMoved && m_model->service(touched.index) == touched.serv)
        return rowRange(touched.index, touched.blockRows);
    // Otherwise the touched service's row, else the service the frame kept, else for a deletion
    // the index the deleted service had.
    int row = m_model->rowOf(touched.serv);
    if (row < 0)
        row = m_model->rowOf(kept);
    if (row < 0 && removesServices(touched.change))
        row = touched.index;
    if (row < 0)
        return {};
    // A hidden or past-the-end row gives way to the row that edit::nearestShownRow picks among
    // those the filter shows.
    return rowRange(edit::nearestShownRow(row, m_model->rowCount(), [this](int at) { return m_shown->shows(at); }), 1);
}

// ---- commands

void CZelServView::onEditService()
{
    if (m_row < 0)
        return;
    CServiceDlg dialog(this);
    dialog.m_nRow = m_row;
    dialog.m_nRowCount = m_model->rowCount();
    if (const ServRecord* selected = m_frame.selection().serv)
        dialog.m_strName = ui::fromRecordText(selected->prog_name());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Read again once the modal dialog has closed.
    ServRecord* serv = m_frame.selection().serv;
    if (dialog.m_strName.isEmpty()) {
        // An empty name records nothing, not even the move.
        MessageBoxes::show(this, tr("Service name can not be NULL !"), QMessageBox::Warning);
        return;
    }
    if (!serv)
        return;
    ui::EditHistory::Group group(m_frame.history(), tr("Edit Service"));
    // The move first: the page follows a step by its first edit, and the
    // move's result says where the service went. A position outside the
    // list (0 included) moves nothing.
    record(edit::moveService(m_frame.database(), m_kind, m_row, dialog.m_nIndex - 1));
    record(edit::renameService(serv, ui::toRecordText(dialog.m_strName)));
}

// gap is a place between rows, from 0 to the row count; edit::blockTarget turns it into the row
// where the selected block starts.
void CZelServView::moveSelectionTo(int gap)
{
    const std::vector<int> rows = selectedRows();
    // Only a move of several services gets its own step name here.
    moveSelectionToRow(edit::blockTarget(rows, gap), rows.size() > 1 ? tr("Move Services") : QString());
}

void CZelServView::moveSelectionToRow(int to, const QString& text)
{
    const std::vector<int> rows = selectedRows();
    if (!rows.empty())
        record(edit::moveServices(m_frame.database(), m_kind, rows, to), text);
}

// Asks for the number to move the selection to, proposing the first selected row's number: row 4
// proposes 5. The answer may not exceed the service count.
void CZelServView::onMoveToNumber()
{
    const std::vector<int> rows = selectedRows();
    if (rows.empty())
        return;
    CNumberDlg dialog(this);
    dialog.m_nLimit = m_model->rowCount();
    dialog.m_nNumber = rows.front() + 1;
    if (dialog.exec() != QDialog::Accepted)
        return;
    moveSelectionToRow(edit::blockTargetAtNumber(dialog.m_nNumber, m_model->rowCount(), int(rows.size())),
                       tr("Move to Number"));
}

// Sets one value for every selected service, chosen by edit::toggledFlag, and names the step by
// the flag and that value.
void CZelServView::onToggleFlag(ServiceFlag flag)
{
    const std::vector<ServRecord*> services = selectedServices();
    if (services.empty())
        return;
    const bool on = edit::toggledFlag(services, flag);
    record(edit::setServicesFlag(services, flag, on), flagStepName(flag, on));
}

void CZelServView::onFavourite(int group, bool member)
{
    record(edit::setFavourite(selectedServices(), group, member),
           member ? tr("Add to Favourites") : tr("Remove from Favourites"));
}

// The gap the point falls into: the row under it, plus one in its lower half. In the lower half of
// row 7 the gap is 8; below every row it is the row count, the end of the list.
int CZelServView::dropGap(const QPoint& at) const
{
    // Anywhere across a table's row, past its last column too.
    const QModelIndex index = itemView() == table() ? m_sorted->index(table()->rowAt(at.y()), ServiceListModel::kNumber)
                                                    : list()->indexAt(at);
    if (!index.isValid())
        return m_model->rowCount();
    const QRect cell = itemView()->visualRect(index);
    // The gap is a model row, so hidden rows count too.
    return rowAt(index) + (at.y() >= cell.center().y() ? 1 : 0);
}

// Moves the selected services to the gap under the drop.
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
    QCoreApplication::sendEvent(itemView()->viewport(), &leave);
}

// Asks before deleting: one service is named, several are counted, as in "5 services".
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
    // Collected as records before any goes, since each deletion shifts the rows after it. The
    // group makes all of them one step.
    const std::vector<ServRecord*> doomed = selectedServices();
    ui::EditHistory::Group group(m_frame.history(), tr("Delete Services"));
    for (ServRecord* gone : doomed)
        record(edit::deleteService(m_frame.database(), gone));
}

void CZelServView::onSortAlphabetic()
{
    // Each sort is one step of the history.
    record(edit::sortServicesByName(m_frame.database(), m_kind), tr("Alphabetic Sort"));
}

void CZelServView::onSortSatellite()
{
    record(edit::sortServicesBySatellite(m_frame.database()), tr("Satellite Sort"));
}

// Makes the table's sorted order the channel order. canRun allows this only while every service
// shows, so the order lists them all.
void CZelServView::onApplyThisOrder()
{
    std::vector<ServRecord*> order;
    // Top to bottom as the table shows them.
    for (int at = 0; at < m_sorted->rowCount(); ++at)
        order.push_back(m_model->service(rowAt(m_sorted->index(at, ServiceListModel::kNumber))));
    // The channel order becomes what was shown: the table shows it as it is,
    // and the step keeps the selection as a sort does. Cleared first, the
    // sort is not made again over the rows listed anew.
    clearDisplaySort();
    record(edit::applyServiceOrder(m_frame.database(), m_kind, order), tr("Apply This Order"));
}

// ---- menu and keys

QMenu* CZelServView::popupMenu()
{
    nameFavourites();
    return withCommandsEnabled(m_popup);
}

// Draws the 2-pixel marker for a gap. A gap whose row is hidden, or the gap at the end, puts it
// below the nearest shown row before it: with rows 8 to 10 hidden, gap 10 draws it under row 7.
// With no shown row before the gap it is hidden.
void CZelServView::showDropMarker(int gap)
{
    // Above the row at the gap when it shows, else below the last shown row before it.
    QModelIndex row = shownIndex(gap);
    const bool below = !row.isValid();
    for (int before = gap - 1; !row.isValid() && before >= 0; --before)
        row = shownIndex(before);
    if (!row.isValid()) {
        m_dropMarker->hide();
        return;
    }
    const QRect cell = itemView()->visualRect(row);
    // Across the whole row of a table.
    const bool details = itemView() == table();
    // Starting one pixel above a row's top, the line sits on the border between rows.
    m_dropMarker->setGeometry(details ? 0 : cell.left(), below ? cell.bottom() : cell.top() - 1,
                              details ? itemView()->viewport()->width() : cell.width(), 2);
    m_dropMarker->show();
    m_dropMarker->raise();
}

// Handles drags over the current view's viewport, Escape in the filter, views and number fields,
// and Delete and Enter in the views.
bool CZelServView::eventFilter(QObject* watched, QEvent* event)
{
    // Only the current page's viewport receives drops.
    if (watched == itemView()->viewport()) {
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
    // With an empty filter, Escape goes on to the view or field as usual.
    if (escape && (watched == m_ui->filterEdit || isItemView(watched)) && !m_ui->filterEdit->text().isEmpty()) {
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
    // With no selected row the keys reach the view unchanged.
    if (isItemView(watched) && command && m_row >= 0) {
        m_frame.action(command)->trigger();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
