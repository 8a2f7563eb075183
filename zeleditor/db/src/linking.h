#pragma once

namespace db {

enum class ServMatch { SatAndTp, TpOnly };

// Moves pooled TPs under their satellites (by sat_id) and pooled services
// under their TPs, in pool order, then frees what is left in both pools.
void linkPools(ServMatch match);

} // namespace db
