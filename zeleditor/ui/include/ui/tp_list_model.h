#pragma once
// The TPs of the satellite shown, in list order: frequency, symbol rate and
// polarisation.
#include "ui/record_rows_model.h"

#include "db/records.h"

namespace ui {

// "Vertical" or "Horizontal" in the user's language: for the screen only,
// files keep the English words.
QString polarisationText(const TpRecord& tp);

class TpListModel : public RecordRowsModel<TpRecord> {
    Q_OBJECT

public:
    using RecordRowsModel::RecordRowsModel;

    // The satellite's TPs anew; none for null.
    void show(const SatRecord* sat);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

} // namespace ui
