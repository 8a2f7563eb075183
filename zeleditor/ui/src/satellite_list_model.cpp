#include "ui/satellite_list_model.h"

#include "ui/field_exchange.h"

#include "db/database.h"

namespace ui {

SatelliteListModel::SatelliteListModel(const DbState& db, QObject* parent) : QAbstractListModel(parent), m_db(db)
{
    refresh();
}

void SatelliteListModel::refresh()
{
    beginResetModel();
    m_sats.clear();
    for (const SatRecord* sat = m_db.satList; sat; sat = sat->next)
        m_sats.push_back(sat);
    endResetModel();
}

int SatelliteListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_sats.size());
}

QVariant SatelliteListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return fromRecordText(m_sats[size_t(index.row())]->name());
}

} // namespace ui
