#pragma once
// The TV or the radio services of the selected TP, by name, last first.
#include "edit/service_edits.h"

#include <QAbstractListModel>

#include <vector>

namespace ui {

class TpServicesModel : public QAbstractListModel {
    Q_OBJECT

public:
    // `caption` heads the list's one column.
    TpServicesModel(edit::ServiceKind kind, const QString& caption, QObject* parent = nullptr);

    // The TP's services anew; none for null.
    void show(const TpRecord* tp);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    edit::ServiceKind m_kind;
    QString m_caption;
    std::vector<const ServRecord*> m_services;
};

} // namespace ui
