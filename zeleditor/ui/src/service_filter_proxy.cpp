#include "ui/service_filter_proxy.h"

#include "ui/field_exchange.h"
#include "ui/service_list_model.h"

namespace ui {

ServiceFilterProxy::ServiceFilterProxy(ServiceListModel& services, QObject* parent)
    : QSortFilterProxyModel(parent), m_services(services)
{
    setSourceModel(&services);
}

void ServiceFilterProxy::setFilterText(const QString& text)
{
    const QString wanted = text.trimmed();
    m_text = toRecordText(wanted);
    m_matchesNone = fromRecordText(m_text) != wanted;
    filterAnew();
}

void ServiceFilterProxy::setFavouriteGroup(std::optional<int> group)
{
    m_group = group;
    filterAnew();
}

void ServiceFilterProxy::filterAnew()
{
    m_filter = edit::ServiceFilter(m_text, m_group);
    // One layout change, not the rows one by one: a table sorted over this
    // proxy would take each scattered row as a removal of its own.
    invalidate();
}

bool ServiceFilterProxy::shows(int sourceRow) const
{
    return mapFromSource(m_services.index(sourceRow, 0)).isValid();
}

bool ServiceFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    if (m_matchesNone)
        return false;
    const ServRecord* serv = m_services.service(sourceRow);
    return serv && m_filter.matches(*serv, m_services.kind());
}

} // namespace ui
