#include "transfer_start.h"

#include "link/com_port.h"
#include "link/stb_packet.h"

void STB_AnnounceStart(int total)
{
    COM_Notify(STB_NOTIFY_STATE, 0);
    COM_Notify(STB_NOTIFY_PROGRESS, total, kStbProgressRange);
    COM_Notify(STB_NOTIFY_PROGRESS, 0);
    COM_Notify(STB_NOTIFY_TEXT, 0, 0, "\r\nReceive data file.");
    COM_Notify(STB_NOTIFY_TEXT, 0, 0, "Connecting to Ruruzozorur...");
    comState().transferRunning = 1;
    COM_Notify(STB_NOTIFY_POWER_KEY, 1);
}

bool STB_Call(uint8_t callByte)
{
    for (;;) {
        COM_WriteByte(callByte);
        const int answer = COM_WaitForByte(STB_CONNECTED, 200);
        if (answer == 0)
            return true;
        if (answer < 0)
            return false;
    }
}
