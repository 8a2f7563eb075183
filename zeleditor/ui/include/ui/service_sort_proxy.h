#pragma once
// The table's display order over the rows the filter shows: a header click
// sorts them by its column (ServiceListModel::sortsBefore), the channel
// order stays as it is.
#include <QSortFilterProxyModel>

namespace ui {

class ServiceFilterProxy;
class ServiceListModel;

class ServiceSortProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    ServiceSortProxy(ServiceFilterProxy& shown, const ServiceListModel& services, QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const ServiceFilterProxy& m_shown;
    const ServiceListModel& m_services;
};

} // namespace ui
