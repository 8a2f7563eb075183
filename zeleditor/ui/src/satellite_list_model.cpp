/*
 * Lists the database's satellites as a single column of names for a view. refresh walks the
 * satellite linked list and replaces all the rows, so the rows match the database only as of the
 * last refresh.
 */
#include "ui/satellite_list_model.h"

#include "ui/field_exchange.h"

#include "db/database.h"

namespace ui {

SatelliteListModel::SatelliteListModel(const DbState& db, QObject* parent) : RecordRowsModel(parent), m_db(db)
{
    refresh();
}

void SatelliteListModel::refresh()
{
    std::vector<const SatRecord*> sats;
    for (const SatRecord* sat = m_db.satList; sat; sat = sat->next)
        sats.push_back(sat);
    setRows(std::move(sats));
}

int SatelliteListModel::columnCount(const QModelIndex& parent) const
{
    // The list is flat, so child indexes have no columns.
    return parent.isValid() ? 0 : 1;
}

QVariant SatelliteListModel::data(const QModelIndex& index, int role) const
{
    const SatRecord* sat = displayed(index, role);
    return sat ? fromRecordText(sat->name()) : QVariant();
}

} // namespace ui
