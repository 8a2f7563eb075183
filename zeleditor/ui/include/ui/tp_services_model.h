#pragma once
// The TV or the radio services of the selected TP, by name, last first.
#include "ui/record_rows_model.h"

#include "db/records.h"
#include "edit/service_edits.h"

namespace ui {

class TpServicesModel : public RecordRowsModel<ServRecord> {
    Q_OBJECT

public:
    // `caption` heads the list's one column.
    TpServicesModel(edit::ServiceKind kind, const QString& caption, QObject* parent = nullptr);

    // The TP's services anew; none for null.
    void show(const TpRecord* tp);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    edit::ServiceKind m_kind;
    QString m_caption;
};

} // namespace ui
