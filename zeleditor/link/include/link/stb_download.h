#pragma once
// "Download to STB": the sending side of the transfer.

// The worker body; a caller runs it on its own thread after COM_Open.
// 0 after a completed send, 1 when aborted while calling, -1 when aborted later.
int STB_DownloadThread();

// Numbers the database as it is sent: satellites 0, 1, ... in list order,
// each TP takes its satellite's number, TPs 0, 1, ... across satellites, and
// every service its TP's number as tp_id.
void STB_RenumberForSending();
