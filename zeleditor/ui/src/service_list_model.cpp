#include "ui/service_list_model.h"

#include "ui/field_exchange.h"

#include "db/database.h"

#include <algorithm>
#include <span>

namespace ui {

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
    if (role == kServiceRole)
        return QVariant::fromValue(const_cast<ServRecord*>(serv));
    if (role == Qt::DisplayRole && index.column() == kTitle)
        return QStringLiteral("%1. %2").arg(index.row() + 1).arg(fromRecordText(serv->prog_name()));
    return {};
}

Qt::ItemFlags ServiceListModel::flags(const QModelIndex& index) const
{
    // The list drags its rows and takes their drop itself.
    return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

Qt::DropActions ServiceListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

ServRecord* ServiceListModel::service(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)] : nullptr;
}

int ServiceListModel::rowOf(const ServRecord* serv) const
{
    const auto found = std::find(m_rows.begin(), m_rows.end(), serv);
    return serv && found != m_rows.end() ? int(found - m_rows.begin()) : -1;
}

void ServiceListModel::follow(const edit::EditResult& touched)
{
    if (edit::editsServiceFields(touched.change) && touched.serv) {
        const int row = rowOf(touched.serv);
        if ((row >= 0) == edit::isOfKind(touched.serv, m_kind)) {
            if (row >= 0)
                emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
            return;
        }
    }
    beginResetModel();
    listAnew();
    endResetModel();
}

void ServiceListModel::listAnew()
{
    m_rows.clear();
    for (ServRecord* serv : std::span(m_db.servTable.data(), size_t(m_db.servCount)))
        if (edit::isOfKind(serv, m_kind))
            m_rows.push_back(serv);
}

} // namespace ui
