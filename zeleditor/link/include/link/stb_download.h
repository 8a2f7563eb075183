#pragma once
// "Download to STB": the sending side of the transfer.
#include <cstdint>
#include <functional>

// The worker body; a caller runs it on its own thread after COM_Open.
// 0 after a completed send, 1 when aborted while calling, -1 when aborted later.
int STB_DownloadThread();

// Numbers the database as it is sent: satellites 0, 1, ... in list order,
// each TP takes its satellite's number, TPs 0, 1, ... across satellites, and
// every service its TP's number as tp_id.
void STB_RenumberForSending();

// Encodes every record in sending order (all satellites, all TPs, all
// services, each by list order) and hands it over with its upper-case flag.
// Stops when the visitor returns false; false then.
using StbRecordVisitor = std::function<bool(uint8_t flag, const uint8_t* wire)>;
bool STB_VisitSendingOrder(const StbRecordVisitor& visit);
