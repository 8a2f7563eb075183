#include "link/stb_upload.h"

#include "db/database.h"
#include "link/com_port.h"
#include "link/received_database.h"
#include "db/record_chain.h"
#include "link/stb_packet.h"
#include "link/wire_records.h"
#include "transfer_start.h"
#include "platform/trace.h"

#include <cstring>
#include <vector>

namespace {

constexpr size_t kPacketBufferSize = 300;

void askAgain()
{
    COM_Trace("---Check Sum Error!--");
    comState().port.purge(true, false);
    comState().port.purge(false, true);
    comState().clock->sleep(1);
    COM_WriteByte(STB_REJECT);
}

// Unlinked records go back to the pools, whose freeing takes them out of the
// service table and the counters.
void freeUnlinked(RecordChain<TpRecord>& tps, RecordChain<ServRecord>& servs)
{
    for (TpRecord* tp = tps.head; tp; tp = tp->next) {
        for (ServRecord* serv = tp->firstServ; serv;) {
            ServRecord* next = serv->next;
            servs.append(serv);
            serv = next;
        }
        tp->firstServ = nullptr;
    }
    DbState& db = dbState();
    db.servPool = servs.release();
    db.tpPool = tps.release();
    DB_FreeServPool();
    DB_FreeTpPool();
}

} // namespace

int STB_UploadThread()
{
    platform::preferPreciseSleeps();
    COM_Trace("\r\nCHANNEL_STRUCT == %d\r\n\r\n", static_cast<int>(kTpWireSize));
    COM_Trace("\r\nSAT_STRUCT == %d\r\n\r\n", static_cast<int>(kSatWireSize));
    StbReceivedDatabase received;
    if (!received.allocate()) {
        if (comState().prompt)
            comState().prompt->ask("Insufficient memory !", platform::PromptIcon::Warning);
        COM_Finish(1, kAbortByUserText);
        return 2;
    }
    STB_AnnounceStart(0);
    if (!STB_Call(STB_CALL_UPLOAD)) {
        COM_FinishAborted();
        return 1;
    }

    uint8_t packet[kPacketBufferSize];
    uint16_t packets = 0;
    while (COM_Running()) {
        std::memset(packet, 0, sizeof packet);
        const int result = STB_ReceivePacket(packet);
        switch (result) {
        case STB_PACKET_OK:
            if (packet[0] == 't') {
                COM_Notify(STB_NOTIFY_PROGRESS, STB_DecodeCount(packet + 2), kStbProgressRange);
                COM_Notify(STB_NOTIFY_PROGRESS, 0);
            }
            received.take(packet);
            COM_DrainInput();
            COM_Notify(STB_NOTIFY_PROGRESS, ++packets);
            COM_WriteByte(STB_ACCEPT);
            break;
        case STB_PACKET_BAD_SUM:
        case STB_PACKET_TIMEOUT:
            askAgain();
            break;
        case STB_ACCEPT:
        case STB_REJECT:
            COM_WriteByte(STB_REJECT);
            break;
        case STB_END:
            received.install();
            STB_LinkReceived();
            STB_TraceDatabase();
            COM_Finish(0, "\r\nReceive data successful!");
            COM_Notify(STB_NOTIFY_DONE, 0);
            return -1;
        default: // aborted
            break;
        }
    }
    received.discard();
    COM_FinishAborted();
    return -1;
}

void STB_LinkReceived()
{
    DbState& db = dbState();
    std::vector<TpRecord*> tpsByPosition;
    for (TpRecord* tp = db.tpPool; tp; tp = tp->next)
        tpsByPosition.push_back(tp);

    RecordChain<ServRecord> unlinkedServs;
    for (ServRecord* serv = db.servPool; serv;) {
        ServRecord* next = serv->next;
        const int position = serv->tp_id();
        if (position >= 0 && static_cast<size_t>(position) < tpsByPosition.size()) {
            TpRecord* tp = tpsByPosition[static_cast<size_t>(position)];
            if (DB_AppendServ(tp->firstServ, serv) == 0)
                tp->firstServ = serv;
            serv->set_sat_id(tp->sat_id());
            tp->tp_id = static_cast<int16_t>(position);
        } else {
            unlinkedServs.append(serv);
        }
        serv = next;
    }
    db.servPool = nullptr;

    RecordChain<TpRecord> unlinkedTps;
    for (TpRecord* tp = db.tpPool; tp;) {
        TpRecord* next = tp->next;
        SatRecord* owner = db.satList;
        while (owner && owner->sat_id() != tp->sat_id())
            owner = owner->next;
        // One owner only: a TP in two lists would tie them together.
        const int position = owner ? DB_InsertTp(owner->firstTp, tp) : -1;
        if (position == 0)
            owner->firstTp = tp;
        else if (position < 0)
            unlinkedTps.append(tp);
        tp = next;
    }
    db.tpPool = nullptr;
    freeUnlinked(unlinkedTps, unlinkedServs);
}

void STB_TraceDatabase()
{
    if (!platform::traceEnabled())
        return;
    constexpr size_t kLine = 500;
    for (SatRecord* sat = dbState().satList; sat; sat = sat->next) {
        platform::tracefLimited(kLine, "-------{{%d}} --- %s\r\n", sat->sat_id(), sat->name().c_str());
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            platform::tracefLimited(kLine, "[[%d, %d, %d]]\r\n", tp->sat_id(), tp->frequency(), tp->symbol_rate());
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                platform::tracefLimited(kLine, "****((%d)) %s\r\n", serv->tp_id(), serv->prog_name().c_str());
        }
    }
}
