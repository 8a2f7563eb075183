#pragma once
// The TPs of the satellite shown, in list order: frequency, symbol rate and
// polarisation.
#include <QAbstractTableModel>

#include <vector>

struct SatRecord;
struct TpRecord;

namespace ui {

// "Vertical" or "Horizontal".
QString polarisationText(const TpRecord& tp);

class TpListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The satellite's TPs anew; none for null.
    void show(const SatRecord* sat);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<const TpRecord*> m_tps;
};

} // namespace ui
