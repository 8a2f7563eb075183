#include "ui/tp_services_model.h"

#include "ui/field_exchange.h"

#include "edit/tp_services.h"

namespace ui {

TpServicesModel::TpServicesModel(edit::ServiceKind kind, const QString& caption, QObject* parent)
    : QAbstractListModel(parent), m_kind(kind), m_caption(caption)
{}

void TpServicesModel::show(const TpRecord* tp)
{
    beginResetModel();
    m_services = edit::tpServices(tp, m_kind);
    endResetModel();
}

int TpServicesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_services.size());
}

QVariant TpServicesModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return fromRecordText(m_services[size_t(index.row())]->prog_name());
}

QVariant TpServicesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 0)
        return m_caption;
    return QAbstractListModel::headerData(section, orientation, role);
}

} // namespace ui
