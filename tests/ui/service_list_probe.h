#pragma once
// The service page's list as the tests read and drive it: rows count among
// the kind, as the page's own row numbers do, whether the filter shows them
// or not.
#include <QAbstractItemView>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <vector>

namespace gui_test {

// Every row of the kind ("N. Name"), the ones the filter hides included.
QStringList serviceRows(const QAbstractItemView* list);
// The rows the list shows.
QStringList shownServiceRows(const QAbstractItemView* list);
// The list's index of a row of the kind; invalid when the filter hides it.
QModelIndex shownServiceIndex(const QAbstractItemView* list, int row);
// Selects the rows as a click on the first and Ctrl+clicks on the others
// would; no row (an empty list or -1) clears the selection.
void selectServiceRows(QAbstractItemView* list, const std::vector<int>& rows);
// The current row's text; empty when there is none.
QString currentServiceRow(const QAbstractItemView* list);

} // namespace gui_test
