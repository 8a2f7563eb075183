/*
 * Reads and drives the service list through its filter proxy. Row numbers are taken in the proxy's
 * source model and mapped to the list's own indexes, so the helpers count hidden rows as well as
 * shown ones.
 */
#include "service_list_probe.h"

#include <QAbstractProxyModel>
#include <QItemSelectionModel>

namespace gui_test {
namespace {

// Precondition: the list's model is a QAbstractProxyModel, because the cast result is dereferenced
// directly.
const QAbstractProxyModel& filterOf(const QAbstractItemView* list)
{
    return *qobject_cast<const QAbstractProxyModel*>(list->model());
}

QStringList texts(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, 0).data().toString();
    return rows;
}

} // namespace

QStringList serviceRows(const QAbstractItemView* list)
{
    return texts(*filterOf(list).sourceModel());
}

QStringList shownServiceRows(const QAbstractItemView* list)
{
    return texts(*list->model());
}

QModelIndex shownServiceIndex(const QAbstractItemView* list, int row)
{
    const QAbstractProxyModel& filter = filterOf(list);
    // A source row that the filter hides maps to an invalid index.
    return filter.mapFromSource(filter.sourceModel()->index(row, 0));
}

void selectServiceRows(QAbstractItemView* list, const std::vector<int>& rows)
{
    list->clearSelection();
    // The first row replaces the selection and the others are added, so rows {2, 5} select both
    // and leave 5 current.
    for (size_t i = 0; i < rows.size(); ++i)
        list->selectionModel()->setCurrentIndex(shownServiceIndex(list, rows[i]),
                                                i == 0 ? QItemSelectionModel::ClearAndSelect
                                                       : QItemSelectionModel::Select);
}

QString currentServiceRow(const QAbstractItemView* list)
{
    return list->currentIndex().data().toString();
}

} // namespace gui_test
