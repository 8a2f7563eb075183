#pragma once

struct DbState;

namespace db {

enum class ServMatch { SatAndTp, TpOnly };

// Moves pooled TPs under their satellites (by sat_id) and pooled services
// under their TPs, in pool order, then frees what is left in both pools.
void linkPools(DbState& db, ServMatch match);

} // namespace db
