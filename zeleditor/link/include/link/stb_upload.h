#pragma once
// "Upload from STB": the receiving side of the transfer.

struct ComState;
struct DbState;

// The worker body; a caller runs it on its own thread after COM_Open. What
// the box sends replaces db once it has all arrived.
// 2 when the temporary service table cannot be had, 1 when aborted while
// calling (or the call went unanswered), -1 otherwise.
[[nodiscard]] int STB_UploadThread(ComState& com, DbState& db);

// Records that STB_LinkReceived could not place.
struct StbUnlinked {
    int tps = 0; // naming no received satellite
    int servs = 0; // naming no received TP
};
// Links the installed pools: services under their TPs by tp_id, TPs under
// their satellites by sat_id, in arrival order (TPs of equal frequency and
// polarisation too). What does not link is freed and leaves the service
// table and the counters.
[[nodiscard]] StbUnlinked STB_LinkReceived(DbState& db);

// The installed tree on the debug trace.
void STB_TraceDatabase(const DbState& db);
