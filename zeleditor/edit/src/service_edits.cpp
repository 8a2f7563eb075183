/*
 * Service edits: delete, rename, flags, numbers, moves and sorts. Each function checks its input,
 * changes the record or the shared service table in place, and returns an EditResult that is
 * refused, unchanged, or carries a field, removal or table-order step for undo. TV and radio
 * services share one table, and rows are counted within one kind only. kindSlots maps a kind's
 * rows to table slots; rowOf and serviceAtRow convert between a row and a service.
 */
#include "edit/service_edits.h"

#include "edit/apply_service_order.h"

#include "attr_bits.h"
#include "branch_step.h"
#include "field_step.h"
#include "table_order_step.h"

#include "db/database.h"

#include <algorithm>
#include <functional>
#include <span>
#include <unordered_set>
#include <utility>

namespace edit {
namespace {

// Both views cover only the first servCount slots of servTable, never the spare ones after them.
std::span<ServRecord* const> table(const DbState& db)
{
    return {db.servTable.data(), size_t(db.servCount)};
}

std::span<ServRecord*> table(DbState& db)
{
    return {db.servTable.data(), size_t(db.servCount)};
}

// Skip, and any value outside the switch, map to the skip bit.
uint16_t flagBit(ServiceFlag flag)
{
    switch (flag) {
    case ServiceFlag::Cas: return ServRecord::kAttrCas;
    case ServiceFlag::Lock: return ServRecord::kAttrLock;
    case ServiceFlag::Skip: break;
    }
    return ServRecord::kAttrSkip;
}

void storeNumber(ServRecord& serv, ServiceNumber which, int value)
{
    // Only the low 16 bits are stored; the limits keep every value intact.
    const auto bits = uint16_t(value);
    // The Sid, Pcr, Aid and Vid setters take int16_t, so 40000 is stored as the bit pattern
    // -25536; serviceNumber reads Sid back through uint16_t, so the value round-trips.
    switch (which) {
    case ServiceNumber::Sid: serv.set_sid(int16_t(bits)); break;
    case ServiceNumber::Pmt: serv.set_pmt(bits); break;
    case ServiceNumber::Pcr: serv.set_pcr(int16_t(bits)); break;
    case ServiceNumber::Aid: serv.set_aid(int16_t(bits)); break;
    case ServiceNumber::Vid: serv.set_vid(int16_t(bits)); break;
    }
}

// strcmp over the fixed name field: bytes unsigned, the end of the field
// ends the name as a NUL does.
bool nameLess(const ServRecord* a, const ServRecord* b)
{
    for (size_t i = 0; i < ServRecord::kNameSize; ++i) {
        const uint8_t ca = a->stored[ServRecord::kName + i];
        const uint8_t cb = b->stored[ServRecord::kName + i];
        if (ca != cb)
            return ca < cb;
        // Both names reach a NUL at the same place, so they are equal and neither is less.
        if (ca == 0)
            return false;
    }
    return false;
}

// The service's row among its kind; -1 when it is not in the table.
int rowOf(const DbState& db, const ServRecord* serv)
{
    const std::span<ServRecord* const> all = table(db);
    const auto slot = std::find(all.begin(), all.end(), serv);
    if (!serv || slot == all.end())
        return -1;
    const auto kind = serv->isRadio() ? ServiceKind::Radio : ServiceKind::Tv;
    // Counts the services of the same kind in the slots before it: for kinds TV, Radio, TV, then
    // the service (a TV), the row is 2.
    return int(std::count_if(all.begin(), slot, [kind](const ServRecord* s) { return isOfKind(s, kind); }));
}

// Compares the table against the order taken before the edit and makes a step only when some slot
// differs.
EditResult tableReordered(DbState& db, std::vector<ServRecord*> before)
{
    const std::span<ServRecord* const> now = table(db);
    if (std::equal(now.begin(), now.end(), before.begin(), before.end()))
        return EditResult::unchanged();
    return withTableOrderStep(db, {Change::ServicesSorted}, std::move(before));
}

} // namespace

bool isOfKind(const ServRecord* serv, ServiceKind kind)
{
    return serv->isRadio() == (kind == ServiceKind::Radio);
}

bool editsServiceFields(Change change)
{
    return change == Change::ServiceRenamed || change == Change::ServiceFlag || change == Change::ServiceNumber;
}

// Slot of each row of the kind, in table order: for kinds TV, Radio, TV, the TV slots are {0, 2}
// and the radio slots are {1}.
std::vector<int> kindSlots(const DbState& db, ServiceKind kind)
{
    std::vector<int> slots;
    const std::span<ServRecord* const> all = table(db);
    for (size_t i = 0; i < all.size(); ++i)
        if (isOfKind(all[i], kind))
            slots.push_back(int(i));
    return slots;
}

ServRecord* serviceAtRow(const DbState& db, ServiceKind kind, int row)
{
    if (row < 0)
        return nullptr;
    for (ServRecord* serv : table(db))
        if (isOfKind(serv, kind) && row-- == 0)
            return serv;
    return nullptr;
}

EditResult deleteService(DbState& db, ServRecord* serv)
{
    // The row is recorded in the result, and a service that is not in the table is refused.
    const int row = rowOf(db, serv);
    if (!serv || row < 0)
        return EditResult::refused(Refusal::NoTarget);
    return withRemovalStep({Change::ServiceDeleted, Refusal::None, nullptr, nullptr, serv, row},
                           serviceBranch(db, serv));
}

EditResult deleteServices(DbState& db, const std::vector<ServRecord*>& services)
{
    std::vector<std::unique_ptr<Branch>> branches;
    std::unordered_set<const ServRecord*> seen;
    const std::unordered_set<const ServRecord*> listed(table(db).begin(), table(db).end());
    // A single service missing from the table refuses the whole list; repeated entries give one
    // branch only.
    for (ServRecord* serv : services) {
        if (!listed.count(serv))
            return EditResult::refused(Refusal::NoTarget);
        if (seen.insert(serv).second)
            branches.push_back(serviceBranch(db, serv));
    }
    if (branches.empty())
        return EditResult::unchanged();
    // services is not empty here, because a branch was added; the row is that of the first service
    // listed.
    const int row = rowOf(db, services.front());
    return withRemovalStep({Change::ServicesDeleted, Refusal::None, nullptr, nullptr, nullptr, row},
                           branchGroup(std::move(branches)));
}

EditResult renameService(ServRecord* serv, std::string_view name)
{
    if (!serv)
        return EditResult::refused(Refusal::NoTarget);
    if (name.empty())
        return EditResult::refused(Refusal::EmptyName);
    const auto before = serv->stored;
    serv->set_prog_name(name);
    // Compares the stored bytes, so giving the same name again reports no change and makes no
    // step.
    if (serv->stored == before)
        return EditResult::unchanged();
    return withFieldStep({Change::ServiceRenamed, Refusal::None, nullptr, nullptr, serv}, serv, before);
}

bool serviceFlag(const ServRecord* serv, ServiceFlag flag)
{
    return (serv->attr() & flagBit(flag)) != 0;
}

EditResult setServiceFlag(ServRecord* serv, ServiceFlag flag, bool on)
{
    if (!serv)
        return EditResult::refused(Refusal::NoTarget);
    // A flag already in the wanted state makes no change.
    if (serviceFlag(serv, flag) == on)
        return EditResult::unchanged();
    const uint16_t bit = flagBit(flag);
    const auto before = serv->stored;
    serv->set_attr(on ? uint16_t(serv->attr() | bit) : uint16_t(serv->attr() & ~bit));
    return withFieldStep({Change::ServiceFlag, Refusal::None, nullptr, nullptr, serv}, serv, before);
}

EditResult setServicesFlag(const std::vector<ServRecord*>& services, ServiceFlag flag, bool on)
{
    return setAttrBits(services, flagBit(flag), on, Change::ServicesEdited);
}

// True when at least one service lacks the flag; false when every one has it, and for an empty
// list.
bool toggledFlag(const std::vector<ServRecord*>& services, ServiceFlag flag)
{
    return std::any_of(services.begin(), services.end(),
                       [flag](const ServRecord* serv) { return !serviceFlag(serv, flag); });
}

int serviceNumberLimit(ServiceNumber which)
{
    // Sid and Pmt allow 0..65535; Pcr, Aid and Vid allow 0..9999.
    return which == ServiceNumber::Sid || which == ServiceNumber::Pmt ? 65535 : 9999;
}

int serviceNumber(const ServRecord* serv, ServiceNumber which)
{
    switch (which) {
    case ServiceNumber::Sid: return uint16_t(serv->sid());
    case ServiceNumber::Pmt: return serv->pmt();
    case ServiceNumber::Pcr: return serv->pcr();
    case ServiceNumber::Aid: return serv->aid();
    case ServiceNumber::Vid: break;
    }
    return serv->vid();
}

EditResult setServiceNumber(ServRecord* serv, ServiceNumber which, int value)
{
    if (!serv)
        return EditResult::refused(Refusal::NoTarget);
    // Values outside 0 to the limit are refused before anything is written.
    if (value < 0 || value > serviceNumberLimit(which))
        return EditResult::refused(Refusal::OutOfRange);
    const auto before = serv->stored;
    storeNumber(*serv, which, value);
    if (serv->stored == before)
        return EditResult::unchanged();
    // The number's kind goes with the step as an int.
    return withFieldStep({Change::ServiceNumber, Refusal::None, nullptr, nullptr, serv}, serv, before,
                         static_cast<int>(which));
}

EditResult moveService(DbState& db, ServiceKind kind, int from, int to)
{
    const std::vector<int> slots = kindSlots(db, kind);
    const auto rows = int(slots.size());
    // from and to are rows within the kind, so each must lie in 0..rows-1.
    if (from < 0 || from >= rows || to < 0 || to >= rows)
        return EditResult::refused(Refusal::OutOfRange);
    if (from == to)
        return EditResult::unchanged();
    std::vector<ServRecord*> before = tableOrder(db);
    const auto first = table(db).begin();
    const int a = slots[size_t(from)];
    const int b = slots[size_t(to)];
    ServRecord* moved = first[a];
    // Rotates only the slots between the two ends. With TV slots {0,2,5} and from 2 to 0, the
    // service at slot 5 goes to slot 0, and slots 0..4 shift down by one. Services of the other
    // kind keep their relative order and their rows.
    if (a > b)
        std::rotate(first + b, first + a, first + a + 1);
    else
        std::rotate(first + a, first + a + 1, first + b + 1);
    return withTableOrderStep(db, {Change::ServiceMoved, Refusal::None, nullptr, nullptr, moved, to},
                              std::move(before));
}

EditResult moveServices(DbState& db, ServiceKind kind, const std::vector<int>& rows, int to)
{
    const std::vector<int> slots = kindSlots(db, kind);
    const auto count = int(slots.size());
    const auto moving = int(rows.size());
    // Rows must be strictly increasing (less_equal rejects repeats). to is the first row the block
    // takes afterwards, so it lies in 0..count-moving.
    if (rows.empty() || !std::is_sorted(rows.begin(), rows.end(), std::less_equal<>{}) || rows.front() < 0 ||
        rows.back() >= count || to < 0 || to > count - moving)
        return EditResult::refused(Refusal::OutOfRange);
    // A block that stands where it would land already leaves every slot alone.
    if (to == rows.front() && rows.back() - rows.front() == moving - 1)
        return EditResult::unchanged();
    const std::span<ServRecord*> all = table(db);
    std::vector<ServRecord*> block;
    std::vector<bool> inBlock(all.size(), false);
    for (int row : rows) {
        // The block keeps the order of the given rows, and inBlock marks their table slots.
        block.push_back(all[size_t(slots[size_t(row)])]);
        inBlock[size_t(slots[size_t(row)])] = true;
    }
    std::vector<ServRecord*> rest;
    for (size_t i = 0; i < all.size(); ++i)
        if (!inBlock[i])
            rest.push_back(all[i]);
    // Where the block goes among the rest: before the kind's service that
    // will follow it, or after the one that will precede it.
    const bool upwards = to <= rows.front() && to < count - moving;
    const int neighbour = upwards ? to : to - 1;
    auto at = rest.begin();
    // seen counts the kind's services in rest. When the neighbour is never reached, at stays at
    // the end and the block is appended.
    for (int seen = -1; at != rest.end(); ++at)
        if (isOfKind(*at, kind) && ++seen == neighbour)
            break;
    if (!upwards && at != rest.end())
        ++at;
    rest.insert(at, block.begin(), block.end());
    // Taken just before the write; rest now holds the block again, so it has exactly as many
    // entries as the table.
    std::vector<ServRecord*> before = tableOrder(db);
    std::copy(rest.begin(), rest.end(), all.begin());
    // The step names the first moved service, the target row and the number moved.
    return withTableOrderStep(db, {Change::ServiceMoved, Refusal::None, nullptr, nullptr, block.front(), to, moving},
                              std::move(before));
}

EditResult sortServicesByName(DbState& db, ServiceKind kind)
{
    const std::span<ServRecord*> all = table(db);
    std::vector<ServRecord*> sorted;
    // Collects the kind's services in table order and sorts them by their stored name bytes;
    // applyServiceOrder then gets the sorted list.
    for (int slot : kindSlots(db, kind))
        sorted.push_back(all[size_t(slot)]);
    // Stable with the same strict comparison as swapping neighbours while
    // the first is greater: the same order, in O(n log n).
    std::stable_sort(sorted.begin(), sorted.end(), nameLess);
    return applyServiceOrder(db, kind, sorted);
}

EditResult sortServicesBySatellite(DbState& db)
{
    // The order before the rebuild is kept, so only a rebuild that changes the order yields a
    // step.
    std::vector<ServRecord*> before = tableOrder(db);
    DB_RebuildServTable(db);
    return tableReordered(db, std::move(before));
}

} // namespace edit
