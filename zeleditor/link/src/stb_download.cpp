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
constexpr int kMaxWireRecords = 65535;

struct ListCounts {
    int sats = 0;
    int tps = 0;
    int servs = 0;
    int total() const { return sats + tps + servs; }
};

// What the lists hold, which is what goes on the line.
ListCounts countLists()
{
    ListCounts counts;
    for (const SatRecord* sat = dbState().satList; sat; sat = sat->next, ++counts.sats)
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next, ++counts.tps)
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                ++counts.servs;
    return counts;
}

// "satellite 3 of 5": the packet a failure names, counted from 1.
std::string packetName(uint8_t flag, int index, const ListCounts& counts)
{
    switch (flag) {
    case 'S': return "satellite " + std::to_string(index) + " of " + std::to_string(counts.sats);
    case 'H': return "TP " + std::to_string(index) + " of " + std::to_string(counts.tps);
    case 'P': return "service " + std::to_string(index) + " of " + std::to_string(counts.servs);
    default: return "the count packet";
    }
}

void finishRefused(uint8_t reply, const std::string& packet)
{
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", reply);
    COM_FinishFailed("The box answered " + std::string(byte) + " to " + packet +
                     ", neither accepting it nor asking for it again: the download stopped."
                     " The box may hold part of the database; start the download again.");
}

void finishSilent(const std::string& packet)
{
    const ComState& com = comState();
    COM_FinishFailed("The box on " + com.deviceName + " did not answer " + packet + " within " +
                     platform::secondsText(com.silenceLimitMs) +
                     " s: the download stopped. The box may hold part of the database; start the download again.");
}

// Ends the worker for a send that did not go through: -1.
int finishUnsent(const StbSendResult& result, const std::string& packet)
{
    if (result.status == StbSendResult::Refused)
        finishRefused(result.reply, packet);
    else if (result.status == StbSendResult::Silent)
        finishSilent(packet);
    else
        COM_FinishAborted();
    return -1;
}

} // namespace

std::string STB_CheckSendable(const DbState& /*db*/)
{
    const ListCounts counts = countLists();
    if (counts.sats > kMaxWireSatellites)
        return "The box takes at most " + std::to_string(kMaxWireSatellites) + " satellites; this database has " +
               std::to_string(counts.sats) + ". Nothing was sent.";
    if (counts.total() > kMaxWireRecords)
        return "The box takes at most " + std::to_string(kMaxWireRecords) +
               " satellites, TPs and services together; this database has " + std::to_string(counts.total()) +
               ". Nothing was sent.";
    return {};
}

bool STB_VisitSendingOrder(const StbRecordVisitor& visit)
{
    uint8_t wire[kSatWireSize];
    const DbState& db = dbState();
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

void STB_RenumberForSending()
{
    int16_t satNumber = 0;
    int16_t tpNumber = 0;
    for (SatRecord* sat = dbState().satList; sat; sat = sat->next, ++satNumber) {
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

int STB_DownloadThread()
{
    platform::preferPreciseSleeps();
    if (const std::string refusal = STB_CheckSendable(dbState()); !refusal.empty()) {
        COM_FinishFailed(refusal);
        return 1;
    }
    const ListCounts counts = countLists();
    STB_AnnounceStart(counts.total());
    COM_Trace("\nstart trans\n");
    comState().port.purge(true, false);
    comState().port.purge(false, true);
    if (!STB_Call(STB_CALL_DOWNLOAD))
        return 1;

    if (COM_Sleep(10) != 0) {
        COM_FinishAborted();
        return -1;
    }
    // Answers to calls that queued up on the box would read as answers to the count.
    comState().port.purge(true, false);
    uint8_t count[kCountWireSize];
    STB_EncodeCount(static_cast<uint16_t>(counts.total()), count);
    STB_RenumberForSending();
    if (const StbSendResult sent = STB_SendPacket('T', count); sent.status != StbSendResult::Accepted)
        return finishUnsent(sent, packetName('T', 0, counts));

    uint16_t progress = 0;
    int indexOfKind = 0;
    uint8_t lastFlag = 'T';
    StbSendResult sent;
    const bool all = STB_VisitSendingOrder([&](uint8_t flag, const uint8_t* wire) {
        indexOfKind = flag == lastFlag ? indexOfKind + 1 : 1;
        lastFlag = flag;
        sent = STB_SendPacket(flag, wire);
        COM_Notify(STB_NOTIFY_PROGRESS, ++progress);
        return sent.status == StbSendResult::Accepted;
    });
    if (!all)
        return finishUnsent(sent, packetName(lastFlag, indexOfKind, counts));
    if (COM_Sleep(100) != 0 || COM_WriteByte(STB_END) != 0) {
        COM_FinishAborted();
        return -1;
    }
    COM_Finish(1, "Send Complete !");
    COM_Notify(STB_NOTIFY_DONE, 0);
    return 0;
}
