#pragma once
// "Upload from STB": the receiving side of the transfer.

// The worker body; a caller runs it on its own thread after COM_Open.
// 2 when the temporary service table cannot be had, 1 when aborted while
// calling, -1 otherwise.
int STB_UploadThread();

// Links the installed pools: services under their TPs by tp_id, TPs under
// their satellites by sat_id. What does not link is freed and leaves the
// service table and the counters.
void STB_LinkReceived();

// The installed tree on the debug trace.
void STB_TraceDatabase();
