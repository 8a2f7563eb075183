#pragma once
// What the satellite page's models share: one row for each record of a
// list, in list order, put in anew after every change. The same records
// keep their rows, so a view keeps its selection and scrolling; their
// texts may still have changed.
#include <QAbstractTableModel>

#include <utility>
#include <vector>

namespace ui {

template <typename Record>
class RecordRowsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

protected:
    void setRows(std::vector<const Record*> rows)
    {
        if (rows != m_rows) {
            beginResetModel();
            m_rows = std::move(rows);
            endResetModel();
        } else if (!m_rows.empty()) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    }
    // The record of a valid display request; null for any other.
    const Record* displayed(const QModelIndex& index, int role) const
    {
        if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return nullptr;
        return m_rows[size_t(index.row())];
    }

private:
    std::vector<const Record*> m_rows;
};

} // namespace ui
