#pragma once
// "Download to STB": the sending side of the transfer.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/message.h"

struct ComState;
struct DbState;

// The worker body, sending db; a caller runs it on its own thread after COM_Open.
// 0 after a completed send, 1 when aborted while calling (or when the
// database cannot be sent), -1 when aborted or failed later.
[[nodiscard]] int STB_DownloadThread(ComState& com, DbState& db);

// Why the database cannot travel on the line (a number or a count wider than
// its field there), naming the limit; empty when it can.
[[nodiscard]] platform::Message STB_CheckSendable(const DbState& db);

// Numbers the database as it is sent: satellites 0, 1, ... in list order,
// each TP and each service takes its satellite's number, TPs 0, 1, ...
// across satellites, and every service its TP's number as tp_id.
void STB_RenumberForSending(DbState& db);

// Encodes every record in sending order (all satellites, all TPs, all
// services, each by list order) and hands it over with its upper-case flag.
// Stops when the visitor returns false; false then.
using StbRecordVisitor = std::function<bool(uint8_t flag, const uint8_t* wire)>;
[[nodiscard]] bool STB_VisitSendingOrder(const DbState& db, const StbRecordVisitor& visit);
