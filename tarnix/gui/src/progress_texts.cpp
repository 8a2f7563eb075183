#include "tarnix/gui/progress_texts.h"

#include "tarnix/gui/message_format.h"
#include "tarnix/job_codes.h"

namespace tarnix::gui {
namespace {

constexpr char kStep3[] = "Step 3.Press the DOWN key on the signal finder";

} // namespace

QString transferLine(uint32_t bytesSent, uint32_t imageSize)
{
    return formatMessage(QString::fromLatin1(kTransferLineFormat), {bytesSent, imageSize});
}

QString timeLine(uint32_t elapsedSec, uint32_t remainingSec)
{
    return formatMessage(QString::fromLatin1(kTimeLineFormat), {elapsedSec, remainingSec});
}

StateTexts stateTexts(int32_t stateCode)
{
    switch (stateCode) {
    case state::CheckingImage: return {"Checking Image File...", nullptr};
    case state::CheckingAddress: return {"Checking Address File...", nullptr};
    case state::Connecting: return {"Connecting to Target...", nullptr};
    case state::Transferring: return {"Transferring Image Data...", nullptr};
    case state::Updating: return {"Updating Image Data...", nullptr};
    case state::WakeUpStream:
        return {" Step 1. Power on the signal finder  ", "Step 2.Press the TRANSFER SOFTWARE button on PC"};
    case state::WaitingForTarget: return {kStep3, kStep3};
    case state::Finished: return {"Update End", nullptr};
    default: return {};
    }
}

} // namespace tarnix::gui
