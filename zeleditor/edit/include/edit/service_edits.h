#pragma once
// Edits of services as the service view lists them: one kind (TV or radio)
// at a time, in channel order (the service table), rows counted from 0 among
// that kind only. The other kind's services are interleaved in the table
// and keep their slots unless a move carries them along.
#include "edit/edit_result.h"

#include <string_view>
#include <vector>

namespace edit {

enum class ServiceKind { Tv, Radio };

bool isOfKind(const ServRecord* serv, ServiceKind kind);
// The table indices of the kind's services: entry r is row r's slot.
std::vector<int> kindSlots(const DbState& db, ServiceKind kind);
// The service in that row; null when there is none.
ServRecord* serviceAtRow(const DbState& db, ServiceKind kind, int row);

// Whether `change` edits one service's own fields (a rename, a flag, a
// number): the service keeps its slot, though a VID may change its kind.
bool editsServiceFields(Change change);

// Unlinks and frees the service and drops the selection's pointer to it.
EditResult deleteService(DbState& db, ServRecord* serv);
// Unlinks and frees the services as one step. Each must be in the table;
// one named twice counts once. `index` reports the row of the first among
// its kind.
EditResult deleteServices(DbState& db, const std::vector<ServRecord*>& services);
// An empty name is refused.
EditResult renameService(ServRecord* serv, std::string_view name);

enum class ServiceFlag { Cas, Lock, Skip };
EditResult setServiceFlag(ServRecord* serv, ServiceFlag flag, bool on);
bool serviceFlag(const ServRecord* serv, ServiceFlag flag);
// The flag on or off on every service as one step (ServicesEdited); the
// services that hold it as asked already are left alone. `serv` reports the
// first one changed.
EditResult setServicesFlag(const std::vector<ServRecord*>& services, ServiceFlag flag, bool on);
// What a toggle of several services asks for: on for all while any lacks
// the flag, else off for all.
bool toggledFlag(const std::vector<ServRecord*>& services, ServiceFlag flag);

// The numbers the view edits. Service ids and PMT PIDs run to 65535 and
// read unsigned; the other PIDs keep the box's limit of 9999 and read signed.
enum class ServiceNumber { Sid, Pmt, Pcr, Aid, Vid };
int serviceNumberLimit(ServiceNumber which);
int serviceNumber(const ServRecord* serv, ServiceNumber which);
// Below 0 or above the limit is refused. A TV service given VID 0 becomes
// a radio service.
EditResult setServiceNumber(ServRecord* serv, ServiceNumber which, int value);

// Moves the kind's service in row `from` to row `to`. The entries between
// the two slots shift by one place, the other kind's with them. A row
// outside the kind's rows is refused. `index` reports `to`.
EditResult moveService(DbState& db, ServiceKind kind, int from, int to);
// Moves the kind's services in `rows` (ascending, distinct) together, in
// their order, so that the first of them lands in row `to` of the new order.
// The block goes in the table the way a single move puts it: upwards right
// before the service it passes, downwards right after; the other kind's
// services keep their order among themselves. One row gives moveService's
// result. Rows outside the kind, or a `to` past the last place the block
// fits, are refused. `index` reports `to`, `serv` the first moved service and
// `blockRows` how many moved.
EditResult moveServices(DbState& db, ServiceKind kind, const std::vector<int>& rows, int to);
// Orders the kind's services by name, bytes compared unsigned (capitals
// before small letters, a prefix first); equal names keep their order and
// the other kind keeps its slots.
EditResult sortServicesByName(DbState& db, ServiceKind kind);
// Channel order as the lists hold it: by satellite, TP and service list.
EditResult sortServicesBySatellite(DbState& db);

} // namespace edit
