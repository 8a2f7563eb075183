#pragma once
// The rows of a ServiceListModel that the filter field's text and the
// favourite group chosen let through (see edit::ServiceFilter), each
// keeping its channel number.
#include "edit/service_filter.h"

#include <QSortFilterProxyModel>

#include <optional>
#include <string>

namespace ui {

class ServiceListModel;

class ServiceFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ServiceFilterProxy(ServiceListModel& services, QObject* parent = nullptr);

    void setFilterText(const QString& text);
    // Only that group's members; none for every service.
    void setFavouriteGroup(std::optional<int> group);
    bool filtering() const { return !m_filter.showsAll() || m_matchesNone; }
    // Whether the source row shows.
    bool shows(int sourceRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ServiceListModel& m_services;
    void filterAnew();

    edit::ServiceFilter m_filter;
    std::string m_text;
    std::optional<int> m_group;
    // A text with a letter outside Latin-1, which no name holds.
    bool m_matchesNone = false;
};

} // namespace ui
