#pragma once
// The satellites in list order, by name: the satellite page's chooser.
#include "ui/record_rows_model.h"

#include "db/records.h"

struct DbState;

namespace ui {

class SatelliteListModel : public RecordRowsModel<SatRecord> {
    Q_OBJECT

public:
    explicit SatelliteListModel(const DbState& db, QObject* parent = nullptr);

    // The list anew, after any change to it.
    void refresh();

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const DbState& m_db;
};

} // namespace ui
