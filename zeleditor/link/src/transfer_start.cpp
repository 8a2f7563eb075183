#include "transfer_start.h"

#include "link/com_port.h"
#include "link/stb_packet.h"

#include <string>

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

StbCallResult STB_Call(uint8_t callByte)
{
    const ComState& com = comState();
    const uint32_t start = com.clock->tick();
    for (;;) {
        if (COM_WriteByte(callByte) != 0 && !COM_Running())
            return StbCallResult::Aborted;
        const int answer = COM_WaitForByte(STB_CONNECTED, 200);
        if (answer == 0)
            return StbCallResult::Connected;
        if (answer < 0)
            return StbCallResult::Aborted;
        if (com.callLimitMs != 0 && com.clock->tick() - start >= com.callLimitMs)
            return StbCallResult::NoAnswer;
    }
}

void STB_FinishUnanswered()
{
    const ComState& com = comState();
    const std::string text = "No answer from the box on " + com.deviceName + " within "
        + std::to_string((com.callLimitMs + 999) / 1000) + " s !";
    COM_FinishFailed(text);
}
