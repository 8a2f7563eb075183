#pragma once
// The satellites in list order, by name: the satellite page's chooser.
#include <QAbstractListModel>

#include <vector>

struct DbState;
struct SatRecord;

namespace ui {

class SatelliteListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SatelliteListModel(const DbState& db, QObject* parent = nullptr);

    // The list anew, after any change to it.
    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const DbState& m_db;
    std::vector<const SatRecord*> m_sats;
};

} // namespace ui
