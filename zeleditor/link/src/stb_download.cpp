#include "link/stb_download.h"

#include "db/database.h"
#include "link/com_port.h"
#include "link/stb_packet.h"
#include "link/wire_records.h"
#include "transfer_start.h"

namespace {

bool sendAll()
{
    uint16_t sent = 0;
    return STB_VisitSendingOrder([&sent](uint8_t flag, const uint8_t* wire) {
        const int result = STB_SendPacket(flag, wire);
        COM_Notify(STB_NOTIFY_PROGRESS, ++sent);
        return result != kComAborted;
    });
}

} // namespace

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
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                serv->set_tp_id(tpNumber);
        }
    }
}

int STB_DownloadThread()
{
    platform::preferPreciseSleeps();
    const DbState& db = dbState();
    const int total = db.satCount + db.tpCount + db.servCount;
    STB_AnnounceStart(total);
    COM_Trace("\nstart trans\n");
    comState().port.purge(true, false);
    comState().port.purge(false, true);
    if (!STB_Call(STB_CALL_DOWNLOAD)) {
        COM_FinishAborted();
        return 1;
    }

    comState().clock->sleep(10);
    uint8_t count[kCountWireSize];
    STB_EncodeCount(static_cast<uint16_t>(total), count);
    STB_SendPacket('T', count);
    STB_RenumberForSending();
    if (!sendAll()) {
        COM_FinishAborted();
        return -1;
    }
    comState().clock->sleep(100);
    if (COM_WriteByte(STB_END) != 0) {
        COM_FinishAborted();
        return -1;
    }
    COM_Finish(1, "Send Complete !");
    COM_Notify(STB_NOTIFY_DONE, 0);
    return 0;
}
