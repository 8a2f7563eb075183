#include "link/stb_download.h"

#include "db/database.h"
#include "link/com_port.h"
#include "link/stb_packet.h"
#include "link/wire_records.h"

namespace {

void announceStart(int total)
{
    COM_Notify(STB_NOTIFY_STATE, 0);
    COM_Notify(STB_NOTIFY_PROGRESS, total, kStbProgressRange);
    COM_Notify(STB_NOTIFY_PROGRESS, 0);
    COM_Notify(STB_NOTIFY_TEXT, 0, 0, "\r\nReceive data file.");
    COM_Notify(STB_NOTIFY_TEXT, 0, 0, "Connecting to Ruruzozorur...");
    comState().transferRunning = 1;
    COM_Notify(STB_NOTIFY_POWER_KEY, 1);
}

bool call()
{
    for (;;) {
        COM_WriteByte(STB_CALL_DOWNLOAD);
        const int answer = COM_WaitForByte(STB_CONNECTED, 200);
        if (answer == 0)
            return true;
        if (answer < 0)
            return false;
    }
}

class RecordSender {
public:
    // false when the transfer was aborted.
    template <typename Record, typename Encode>
    bool send(uint8_t flag, const Record& record, Encode encode)
    {
        uint8_t wire[kSatWireSize];
        encode(record, wire);
        const int result = STB_SendPacket(flag, wire);
        COM_Notify(STB_NOTIFY_PROGRESS, ++m_sent);
        return result != kComAborted;
    }

private:
    uint16_t m_sent = 0;
};

bool sendAll()
{
    RecordSender sender;
    const DbState& db = dbState();
    for (const SatRecord* sat = db.satList; sat; sat = sat->next)
        if (!sender.send('S', *sat, STB_EncodeSat))
            return false;
    for (const SatRecord* sat = db.satList; sat; sat = sat->next)
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            if (!sender.send('H', *tp, STB_EncodeTp))
                return false;
    for (const SatRecord* sat = db.satList; sat; sat = sat->next)
        for (const TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                if (!sender.send('P', *serv, STB_EncodeServ))
                    return false;
    return true;
}

} // namespace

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
    const DbState& db = dbState();
    const int total = db.satCount + db.tpCount + db.servCount;
    announceStart(total);
    COM_Trace("\nstart trans\n");
    comState().port.purge(true, false);
    comState().port.purge(false, true);
    if (!call()) {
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
