/*
 * Turns services into flat ListedService rows that carry their satellite's position and name and
 * their TP's frequency and polarisation. The rows come either from the live DbState or from a
 * DatabaseCopy, and one row can be formatted as English text.
 */
#include "db/listed_service.h"

#include <unordered_map>

#include "db/compare.h"
#include "db/database.h"
#include "db/field_names.h"

namespace db {
namespace {

ListedService listed(const SatRecord& sat, const TpRecord& tp, const ServRecord& serv)
{
    // Any polarisation other than kVertical counts as horizontal.
    ListedService item{sat.position(), sat.name(), tp.frequency(), tp.polarisation() != TpRecord::kVertical, {}};
    item.service.stored = serv.stored;
    return item;
}

} // namespace

ServiceList listServices(const DbState& db, std::vector<ServRecord*>* records)
{
    // One walk of the satellite tree maps each linked service to its owners, so the table pass
    // below needs no search per entry.
    std::unordered_map<const ServRecord*, std::pair<const SatRecord*, const TpRecord*>> owners;
    for (const SatRecord* sat = db.satList; sat; sat = sat->next)
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                owners.emplace(serv, std::pair{sat, tp});
    ServiceList list;
    list.reserve(size_t(db.servCount));
    // Rows follow servTable order, and a table entry under no satellite's TP is skipped. When
    // records is given, it gets the same pointers in step with the rows.
    for (int i = 0; i < db.servCount; ++i) {
        ServRecord* serv = db.servTable[size_t(i)];
        const auto it = owners.find(serv);
        if (it == owners.end())
            continue;
        list.push_back(listed(*it->second.first, *it->second.second, *serv));
        if (records)
            records->push_back(serv);
    }
    return list;
}

ServiceList listServices(const DatabaseCopy& copy)
{
    ServiceList list;
    list.reserve(copy.services.size());
    for (const DatabaseCopy::Service& service : copy.services) {
        const DatabaseCopy::Satellite& sat = copy.satellites[service.satellite];
        list.push_back(listed(sat.record, sat.tps[service.tp], service.record));
    }
    return list;
}

std::string describe(const ListedService& listed)
{
    std::string text = std::string(listed.radio() ? "Radio" : "TV") + " \"" + listed.name() + "\" (SID " +
                       std::to_string(listed.sid()) + ") on TP " + std::to_string(listed.frequency) +
                       (listed.horizontal ? " H" : " V");
    // The satellite name wins over the position, e.g. TV "News" (SID 5) on TP 11778 H of "Sat A".
    // Without a name, the text ends with " at " and the position's name, or "?" when positionName
    // has none.
    if (!listed.satellite.empty())
        text += " of \"" + listed.satellite + '"';
    else if (listed.position)
        text += " at " + positionName(*listed.position).value_or("?");
    return text;
}

} // namespace db
