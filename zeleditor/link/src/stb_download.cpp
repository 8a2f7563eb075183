/*
 * Sends the editor's database to the box as a count packet followed by every satellite, then every
 * TP, then every service. STB_DownloadThread refuses a database whose counts the wire cannot
 * carry, calls the box, and renumbers the records so each TP and service names its owners by the
 * numbers it will carry. It then sends packet by packet through STB_SendPacket and stops at the
 * first packet the box does not accept. A failed send becomes a message that names the packet's
 * kind and its place among that kind, using the list counts taken before sending.
 */
#include "link/stb_download.h"

#include "db/database.h"
#include "link/com_port.h"
#include "link/stb_packet.h"
#include "link/wire_records.h"
#include "platform/wait_limit.h"
#include "transfer_start.h"

#include <cstdio>

namespace {

// The line carries the satellite number in one byte, the count in two.
constexpr int kMaxWireSatellites = 256;
// The count packet states the total of all three kinds as an unsigned 16-bit value, so 65535 is
// the largest total it can announce.
constexpr int kMaxWireRecords = 65535;

struct ListCounts {
    int sats = 0;
    int tps = 0;
    int servs = 0;
    int total() const { return sats + tps + servs; }
};

// What the lists hold, which is what goes on the line.
ListCounts countLists(const DbState& db)
{
    ListCounts counts;
    for (const SatRecord* sat = db.satList; sat; sat = sat->next, ++counts.sats)
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next, ++counts.tps)
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                ++counts.servs;
    return counts;
}

// The packet a failure names ("satellite 3 of 5", counted from 1), each
// failure a whole wording: the refused one has the reply as %1, the silent
// one the device and the seconds; the packet's numbers follow.
struct UnsentPacket {
    const char* refused;
    const char* silent;
    std::vector<std::string> numbers;
};

// Picks both wordings for the kind named by flag. The index is the packet's place among its kind,
// counted from 1, and the count is that kind's list length, so the third of five TPs gives "3" and
// "5". The count packet, reached here through the default case, takes no numbers.
UnsentPacket unsentPacket(uint8_t flag, int index, const ListCounts& counts)
{
    const auto numbers = [index](int count) { return std::vector{std::to_string(index), std::to_string(count)}; };
    switch (flag) {
    case 'S':
        return {QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box answered %1 to satellite %2 of %3, neither accepting it nor asking for it again: the "
                    "download stopped. The box may hold part of the database; start the download again."),
                QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box on %1 did not answer satellite %3 of %4 within %2 s: the download stopped. The box may "
                    "hold part of the database; start the download again."),
                numbers(counts.sats)};
    case 'H':
        return {QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box answered %1 to TP %2 of %3, neither accepting it nor asking for it again: the download "
                    "stopped. The box may hold part of the database; start the download again."),
                QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box on %1 did not answer TP %3 of %4 within %2 s: the download stopped. The box may hold "
                    "part of the database; start the download again."),
                numbers(counts.tps)};
    case 'P':
        return {QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box answered %1 to service %2 of %3, neither accepting it nor asking for it again: the "
                    "download stopped. The box may hold part of the database; start the download again."),
                QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box on %1 did not answer service %3 of %4 within %2 s: the download stopped. The box may "
                    "hold part of the database; start the download again."),
                numbers(counts.servs)};
    default:
        return {QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box answered %1 to the count packet, neither accepting it nor asking for it again: the "
                    "download stopped. The box may hold part of the database; start the download again."),
                QT_TRANSLATE_NOOP(
                    "CoreMessage",
                    "The box on %1 did not answer the count packet within %2 s: the download stopped. The box may "
                    "hold part of the database; start the download again."),
                {}};
    }
}

std::vector<std::string> followedBy(std::vector<std::string> first, const std::vector<std::string>& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

void finishRefused(ComState& com, uint8_t reply, const UnsentPacket& packet)
{
    char byte[8];
    // The reply prints as two hex digits, so 0x4E becomes "0x4E", which is five bytes with the
    // terminator and fits the eight-byte buffer.
    std::snprintf(byte, sizeof byte, "0x%02X", reply);
    COM_FinishFailed(com, {packet.refused, followedBy({byte}, packet.numbers)});
}

void finishSilent(ComState& com, const UnsentPacket& packet)
{
    COM_FinishFailed(
        com, {packet.silent, followedBy({com.deviceName, platform::secondsText(com.silenceLimitMs)}, packet.numbers)});
}

// Ends the worker for a send that did not go through: -1.
int finishUnsent(ComState& com, const StbSendResult& result, const UnsentPacket& packet)
{
    // Refused and Silent each have their own wording, and every other status ends the transfer as
    // aborted. The function always returns -1.
    if (result.status == StbSendResult::Refused)
        finishRefused(com, result.reply, packet);
    else if (result.status == StbSendResult::Silent)
        finishSilent(com, packet);
    else
        COM_FinishAborted(com);
    return -1;
}

} // namespace

platform::Message STB_CheckSendable(const DbState& db)
{
    const ListCounts counts = countLists(db);
    // Satellites are numbered from 0 in one byte, so 256 of them use 0 to 255 and a 257th would
    // have no number. The satellite limit is checked first, so a database over both limits reports
    // that one.
    if (counts.sats > kMaxWireSatellites)
        return {QT_TRANSLATE_NOOP("CoreMessage",
                                  "The box takes at most %1 satellites; this database has %2. Nothing was sent."),
                {std::to_string(kMaxWireSatellites), std::to_string(counts.sats)}};
    if (counts.total() > kMaxWireRecords)
        return {QT_TRANSLATE_NOOP("CoreMessage", "The box takes at most %1 satellites, TPs and services together; "
                                                 "this database has %2. Nothing was sent."),
                {std::to_string(kMaxWireRecords), std::to_string(counts.total())}};
    return {};
}

bool STB_VisitSendingOrder(const DbState& db, const StbRecordVisitor& visit)
{
    // One buffer serves every record and each encode overwrites it, so the visitor sees a record's
    // bytes only during its own call.
    uint8_t wire[kSatWireSize];
    for (const SatRecord* sat = db.satList; sat; sat = sat->next) {
        STB_EncodeSat(*sat, wire);
        if (!visit('S', wire))
            return false;
    }
    for (const SatRecord* sat = db.satList; sat; sat = sat->next)
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            STB_EncodeTp(*tp, wire);
            if (!visit('H', wire))
                return false;
        }
    for (const SatRecord* sat = db.satList; sat; sat = sat->next)
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next) {
                STB_EncodeServ(*serv, wire);
                if (!visit('P', wire))
                    return false;
            }
    return true;
}

void STB_RenumberForSending(DbState& db)
{
    // Satellite numbers restart from 0, while TP numbers run on across all satellites. With two
    // TPs on the first satellite and one on the second, the satellites get 0 and 1 and the TPs get
    // 0, 1 and 2. A TP's number is therefore its place in the sending order, which is what
    // STB_LinkReceived matches services against.
    int16_t satNumber = 0;
    int16_t tpNumber = 0;
    for (SatRecord* sat = db.satList; sat; sat = sat->next, ++satNumber) {
        sat->set_sat_id(satNumber);
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next, ++tpNumber) {
            tp->set_sat_id(satNumber);
            tp->tp_id = tpNumber;
            // A stored service finds its TP by satellite and TP number: both move together.
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next) {
                serv->set_sat_id(satNumber);
                serv->set_tp_id(tpNumber);
            }
        }
    }
}

// Returns 1 when the database is refused or the call fails, -1 when a later step fails or is
// stopped, and 0 once the end byte has been written.
int STB_DownloadThread(ComState& com, DbState& db)
{
    platform::preferPreciseSleeps();
    if (const platform::Message refusal = STB_CheckSendable(db); !refusal.empty()) {
        COM_FinishFailed(com, refusal);
        return 1;
    }
    const ListCounts counts = countLists(db);
    STB_AnnounceStart(com, counts.total());
    COM_Trace("\nstart trans\n");
    // The port is purged in both directions before the call, so nothing left from an earlier
    // exchange is taken as the box's answer.
    com.port.purge(true, false);
    com.port.purge(false, true);
    if (!STB_Call(com, STB_CALL_DOWNLOAD))
        return 1;

    if (COM_Sleep(com, 10) != 0) {
        COM_FinishAborted(com);
        return -1;
    }
    // Answers to calls that queued up on the box would read as answers to the count.
    com.port.purge(true, false);
    uint8_t count[kCountWireSize];
    STB_EncodeCount(static_cast<uint16_t>(counts.total()), count);
    // Renumbering rewrites the editor's own records. It has to come before the visit so every
    // encoded TP and service carries the new numbers.
    STB_RenumberForSending(db);
    if (const StbSendResult sent = STB_SendPacket(com, 'T', count); sent.status != StbSendResult::Accepted)
        return finishUnsent(com, sent, unsentPacket('T', 0, counts));

    // indexOfKind restarts at 1 whenever the flag changes: after the count packet the first
    // satellite is 1, and the first TP is 1 again. A kind with no records is skipped. progress
    // counts every packet sent, the failing one included.
    uint16_t progress = 0;
    int indexOfKind = 0;
    uint8_t lastFlag = 'T';
    StbSendResult sent;
    // When a record is not accepted, sent, lastFlag and indexOfKind still describe it after the
    // visit stops, and the failure message is built from them.
    const bool all = STB_VisitSendingOrder(db, [&](uint8_t flag, const uint8_t* wire) {
        indexOfKind = flag == lastFlag ? indexOfKind + 1 : 1;
        lastFlag = flag;
        sent = STB_SendPacket(com, flag, wire);
        COM_Notify(com, STB_NOTIFY_PROGRESS, ++progress);
        return sent.status == StbSendResult::Accepted;
    });
    if (!all)
        return finishUnsent(com, sent, unsentPacket(lastFlag, indexOfKind, counts));
    // Even after every record was accepted, a nonzero sleep or a failed end-byte write ends the
    // transfer as aborted.
    if (COM_Sleep(com, 100) != 0 || COM_WriteByte(com, STB_END) != 0) {
        COM_FinishAborted(com);
        return -1;
    }
    COM_Finish(com, 1, {QT_TRANSLATE_NOOP("CoreMessage", "Send Complete !")});
    COM_Notify(com, STB_NOTIFY_DONE, 0);
    return 0;
}
