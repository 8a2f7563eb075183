#include "ui/service_sort_proxy.h"

#include "ui/service_filter_proxy.h"
#include "ui/service_list_model.h"

namespace ui {

ServiceSortProxy::ServiceSortProxy(ServiceFilterProxy& shown, const ServiceListModel& services, QObject* parent)
    : QSortFilterProxyModel(parent), m_shown(shown), m_services(services)
{
    setSourceModel(&shown);
}

bool ServiceSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The model compares its own fields: thousands of rows sort without a text or variant made for each.
    return m_services.sortsBefore(m_shown.mapToSource(left).row(), m_shown.mapToSource(right).row(), left.column());
}

} // namespace ui
