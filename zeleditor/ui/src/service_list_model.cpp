/*
 * Presents the services of one kind from the database as table rows. Each row holds a service
 * along with its satellite and TP, which are looked up once when the list is built. Number, flag
 * and favourite columns are driven by lookup tables, so cellText, sortsBefore and headerData treat
 * them alike and handle the other columns with a switch. follow keeps the rows in step with edits.
 * A field edit to a service whose membership in this kind is unchanged repaints at most one row,
 * and any other edit rebuilds the whole list.
 */
#include "ui/service_list_model.h"

#include "ui/field_exchange.h"

#include "db/owners.h"
#include "edit/service_filter.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace ui {
namespace {

using Column = ServiceListModel::Column;

// Pairs each column that shows a service number with the number it reads.
constexpr std::pair<Column, edit::ServiceNumber> kNumberColumns[] = {
    {Column::kSid, edit::ServiceNumber::Sid}, {Column::kVid, edit::ServiceNumber::Vid},
    {Column::kAid, edit::ServiceNumber::Aid}, {Column::kPcr, edit::ServiceNumber::Pcr},
    {Column::kPmt, edit::ServiceNumber::Pmt},
};

// Pairs each column that shows a tick with the service flag it reads.
constexpr std::pair<Column, edit::ServiceFlag> kFlagColumns[] = {
    {Column::kCas, edit::ServiceFlag::Cas},
    {Column::kLock, edit::ServiceFlag::Lock},
    {Column::kSkip, edit::ServiceFlag::Skip},
};

// Returns the table's entry for the column, or nullptr when the column is not in that table.
template <typename What, size_t N>
const What* columnOf(const std::pair<Column, What> (&columns)[N], int column)
{
    const auto found = std::find_if(std::begin(columns), std::end(columns),
                                    [column](const auto& entry) { return entry.first == column; });
    return found == std::end(columns) ? nullptr : &found->second;
}

// Favourite group g of the columns; -1 for any other column.
int favouriteGroup(int column)
{
    // For example, the column two after kFirstFavourite is group 2, provided kFavGroupCount is
    // greater than 2.
    const int group = column - Column::kFirstFavourite;
    return group >= 0 && group < kFavGroupCount ? group : -1;
}

bool isMarked(const ServRecord& serv, int column)
{
    if (const edit::ServiceFlag* flag = columnOf(kFlagColumns, column))
        return edit::serviceFlag(&serv, *flag);
    // Callers in this file pass only flag or favourite columns, so the group here is never -1.
    return (serv.attr() & ServRecord::favBit(favouriteGroup(column))) != 0;
}

// Latin-1 text in any case, bytes compared unsigned.
bool foldedLess(std::string_view a, std::string_view b)
{
    // Comparing the folded bytes as unsigned makes accented Latin-1 letters sort after ASCII
    // rather than before it as negative chars.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return uint8_t(edit::foldLatin1Case(x)) < uint8_t(edit::foldLatin1Case(y));
    });
}

// By frequency, then vertical before horizontal; a service without a TP first.
int64_t tpKey(const TpRecord* tp)
{
    // For example, a TP at 11494 gives 22988 when vertical and 22989 when horizontal. -1 marks a
    // service with no TP.
    return tp ? int64_t(tp->frequency()) * 2 + (tp->polarisation() ? 1 : 0) : -1;
}

} // namespace

ServiceListModel::ServiceListModel(const DbState& db, edit::ServiceKind kind, QObject* parent)
    : QAbstractTableModel(parent), m_db(db), m_kind(kind)
{
    listAnew();
}

int ServiceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ServiceListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ServiceListModel::data(const QModelIndex& index, int role) const
{
    const ServRecord* serv = service(index.row());
    if (!serv)
        return {};
    // This role is checked before the display role, so any column's index yields the record
    // pointer.
    if (role == kServiceRole)
        return QVariant::fromValue(const_cast<ServRecord*>(serv));
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    return {};
}

QVariant ServiceListModel::cellText(int row, int column) const
{
    const Row& at = m_rows[size_t(row)];
    const ServRecord& serv = *at.serv;
    if (const edit::ServiceNumber* which = columnOf(kNumberColumns, column))
        return QString::number(edit::serviceNumber(&serv, *which));
    if (columnOf(kFlagColumns, column) || favouriteGroup(column) >= 0)
        return isMarked(serv, column) ? QStringLiteral("\u2713") : QString();
    switch (column) {
    // Numbers count this model's rows from 1, so row 0 named "Alpha" shows "1. Alpha".
    case kTitle: return QStringLiteral("%1. %2").arg(row + 1).arg(fromRecordText(serv.prog_name()));
    case kNumber: return QString::number(row + 1);
    case kName: return fromRecordText(serv.prog_name());
    case kSatellite: return at.sat ? fromRecordText(at.sat->name()) : QString();
    case kTp:
        if (!at.tp)
            return QString();
        //: %1 is a TP's frequency; H for horizontal, V for vertical.
        return (at.tp->polarisation() ? tr("%1 H") : tr("%1 V")).arg(at.tp->frequency());
    default: return {};
    }
}

bool ServiceListModel::sortsBefore(int left, int right, int column) const
{
    const Row& a = m_rows[size_t(left)];
    const Row& b = m_rows[size_t(right)];
    if (const edit::ServiceNumber* which = columnOf(kNumberColumns, column))
        return edit::serviceNumber(a.serv, *which) < edit::serviceNumber(b.serv, *which);
    if (columnOf(kFlagColumns, column) || favouriteGroup(column) >= 0)
        return !isMarked(*a.serv, column) && isMarked(*b.serv, column);
    switch (column) {
    case kName: return foldedLess(a.serv->prog_name(), b.serv->prog_name());
    // A missing satellite sorts as an empty name, which comes before every named one.
    case kSatellite: return foldedLess(a.sat ? a.sat->name() : "", b.sat ? b.sat->name() : "");
    case kTp: return tpKey(a.tp) < tpKey(b.tp);
    // Other columns keep the model's own row order.
    default: return left < right;
    }
}

QVariant ServiceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Favourite headers read the database's group names, so they follow renames once follow emits
    // headerDataChanged.
    if (const int group = favouriteGroup(section); group >= 0)
        return fromRecordText(m_db.favGroups[group].name());
    switch (section) {
    case kNumber: return tr("No.");
    case kName: return tr("Name");
    case kSatellite: return tr("Satellite");
    case kTp: return tr("TP");
    case kSid: return tr("SID");
    case kVid: return tr("VID");
    case kAid: return tr("AID");
    case kPcr: return tr("PCR");
    case kPmt: return tr("PMT");
    case kCas: return tr("CAS");
    case kLock: return tr("Lock");
    case kSkip: return tr("Skip");
    default: return {};
    }
}

Qt::ItemFlags ServiceListModel::flags(const QModelIndex& index) const
{
    // The views drag their rows and take their drop themselves.
    return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

Qt::DropActions ServiceListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

ServRecord* ServiceListModel::service(int row) const
{
    // Any row out of range, including -1, gives nullptr instead of failing.
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].serv : nullptr;
}

int ServiceListModel::rowOf(const ServRecord* serv) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [serv](const Row& row) { return row.serv == serv; });
    // Returns -1 for a null service or one not in the rows.
    return serv && found != m_rows.end() ? int(found - m_rows.begin()) : -1;
}

void ServiceListModel::follow(const edit::EditResult& touched)
{
    // Only an edit to a service's own fields can be handled without a rebuild.
    if (edit::editsServiceFields(touched.change) && touched.serv) {
        const int row = rowOf(touched.serv);
        if ((row >= 0) == edit::isOfKind(touched.serv, m_kind)) {
            if (row >= 0)
                emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
            return;
        }
    }
    // Any other change, including a service entering or leaving this kind, rebuilds every row
    // through a full reset.
    beginResetModel();
    listAnew();
    endResetModel();
    // The group names may have changed with the lists.
    emit headerDataChanged(Qt::Horizontal, kFirstFavourite, kColumnCount - 1);
}

void ServiceListModel::listAnew()
{
    m_rows.clear();
    const auto owners = db::ownersOfAll(m_db);
    // Rows follow the database's service table order, keeping only services of this model's kind.
    for (ServRecord* serv : std::span(m_db.servTable.data(), size_t(m_db.servCount))) {
        if (!edit::isOfKind(serv, m_kind))
            continue;
        const auto found = owners.find(serv);
        // A service without an owner entry gets a null satellite and TP, which show as empty cells
        // and sort first.
        const auto [sat, tp] = found != owners.end() ? found->second : std::pair<SatRecord*, TpRecord*>{};
        m_rows.push_back({serv, sat, tp});
    }
}

} // namespace ui
