#pragma once
// The services of one kind (TV or radio) in channel order, one row each,
// over the database the frame edits. Rows count among the kind, as the
// service edits do. The model follows the history's change event: a field
// edit of one service refreshes its row, anything else lists the kind anew.
#include "edit/edit_result.h"
#include "edit/service_edits.h"

#include "db/database.h"

#include <QAbstractTableModel>

#include <utility>
#include <vector>

namespace ui {

class ServiceListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The list shows kTitle; the table every column after it.
    enum Column : int {
        kTitle, // "N. Name", N the channel number among the kind
        kNumber,
        kName,
        kSatellite,
        kTp, // frequency and polarisation
        kSid,
        kVid,
        kAid,
        kPcr,
        kPmt,
        kCas,
        kLock,
        kSkip,
        kFirstFavourite, // one column per favourite group, headed by its name
        kColumnCount = kFirstFavourite + kFavGroupCount,
    };
    // The row's ServRecord*.
    static constexpr int kServiceRole = Qt::UserRole;

    ServiceListModel(const DbState& db, edit::ServiceKind kind, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;

    edit::ServiceKind kind() const { return m_kind; }
    // The service in `row`; null when there is none.
    ServRecord* service(int row) const;
    // The service's row; -1 when it is not listed.
    int rowOf(const ServRecord* serv) const;
    // Whether row `left` goes before row `right` sorted by `column`: numbers
    // as numbers, names in any case, a TP by frequency then polarisation, a
    // flag or group after its absence; the number and title by channel order.
    bool sortsBefore(int left, int right, int column) const;

    // After an edit, Undo or Redo.
    void follow(const edit::EditResult& touched);

private:
    struct Row {
        ServRecord* serv;
        const SatRecord* sat;
        const TpRecord* tp;
    };
    void listAnew();
    QVariant cellText(int row, int column) const;

    const DbState& m_db;
    const edit::ServiceKind m_kind;
    std::vector<Row> m_rows;
};

} // namespace ui
