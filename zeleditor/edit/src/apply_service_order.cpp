/*
 * Puts one kind's services into a given order within the table slots that kind already holds,
 * leaving the other kind in place. The whole table as it was goes into the step, so that undo can
 * restore it.
 */
#include "edit/apply_service_order.h"

#include "table_order_step.h"

#include "db/database.h"

#include <algorithm>
#include <unordered_set>

namespace edit {
namespace {

bool isPermutationOf(const std::vector<ServRecord*>& order, const std::vector<ServRecord*>& services)
{
    if (order.size() != services.size())
        return false;
    std::unordered_set<const ServRecord*> unplaced(services.begin(), services.end());
    // Each entry must erase a service not placed yet, so a duplicate or a foreign service erases
    // nothing and fails; with equal sizes, every service then appears exactly once.
    return std::all_of(order.begin(), order.end(),
                       [&unplaced](const ServRecord* serv) { return unplaced.erase(serv) == 1; });
}

} // namespace

EditResult applyServiceOrder(DbState& db, ServiceKind kind, const std::vector<ServRecord*>& order)
{
    const std::vector<int> slots = kindSlots(db, kind);
    std::vector<ServRecord*> before = tableOrder(db);
    std::vector<ServRecord*> services;
    services.reserve(slots.size());
    for (int slot : slots)
        services.push_back(before[size_t(slot)]);
    if (!isPermutationOf(order, services))
        return EditResult::refused(Refusal::OutOfRange);
    if (order == services)
        return EditResult::unchanged();
    for (size_t i = 0; i < slots.size(); ++i)
        db.servTable[slots[i]] = order[i];
    return withTableOrderStep(db, {Change::ServicesSorted}, std::move(before));
}

} // namespace edit
