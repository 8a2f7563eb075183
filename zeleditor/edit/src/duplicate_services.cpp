/*
 * Turns the index groups that db::duplicateGroups finds among the listed services into groups of
 * service records, reading each index from the record vector db::listServices fills alongside the
 * list, and can gather every record of each group except its first.
 */
#include "edit/duplicate_services.h"

#include "db/listed_service.h"
#include "db/service_match.h"

namespace edit {

std::vector<std::vector<ServRecord*>> duplicateServiceGroups(const DbState& db)
{
    std::vector<ServRecord*> records;
    const db::ServiceList list = db::listServices(db, &records);
    std::vector<std::vector<ServRecord*>> groups;
    for (const std::vector<size_t>& group : db::duplicateGroups(list)) {
        auto& services = groups.emplace_back();
        for (const size_t index : group)
            services.push_back(records[index]);
    }
    return groups;
}

std::vector<ServRecord*> allButFirst(const std::vector<std::vector<ServRecord*>>& groups)
{
    std::vector<ServRecord*> rest;
    for (const auto& group : groups)
        rest.insert(rest.end(), group.begin() + 1, group.end());
    return rest;
}

} // namespace edit
