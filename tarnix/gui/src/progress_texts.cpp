/*
 * Supplies the translated texts of the progress dialog: two formatted lines of transfer figures,
 * and for each job state a status text and an instruction text. A null member tells the caller to
 * leave that line as it is.
 */
#include "tarnix/gui/progress_texts.h"

#include "tarnix/gui/message_format.h"
#include "tarnix/job_codes.h"

#include <QCoreApplication>

namespace tarnix::gui {
namespace {

// Has no members; it only gives tr() the translation context ProgressTexts for the free functions
// below.
class ProgressTexts {
    Q_DECLARE_TR_FUNCTIONS(ProgressTexts)
};

} // namespace

QString transferLine(uint32_t bytesSent, uint32_t imageSize)
{
    //: %1!u! and %2!u! are byte counts.
    return formatMessage(ProgressTexts::tr("Transfer Size %1!u! / %2!u! Bytes"), {bytesSent, imageSize});
}

QString timeLine(uint32_t elapsedSec, uint32_t remainingSec)
{
    //: %1!2u! and %2!2u! are seconds, at least two places wide.
    return formatMessage(ProgressTexts::tr("Elapse %1!2u! sec / Remain %2!2u! sec"), {elapsedSec, remainingSec});
}

StateTexts stateTexts(int32_t stateCode)
{
    switch (stateCode) {
    case state::CheckingImage: return {ProgressTexts::tr("Checking Image File..."), {}};
    case state::CheckingAddress: return {ProgressTexts::tr("Checking Address File..."), {}};
    case state::Connecting: return {ProgressTexts::tr("Connecting to Target..."), {}};
    case state::Transferring: return {ProgressTexts::tr("Transferring Image Data..."), {}};
    case state::Updating: return {ProgressTexts::tr("Updating Image Data..."), {}};
    case state::WakeUpStream:
        return {ProgressTexts::tr(" Step 1. Power on the signal finder  "),
                ProgressTexts::tr("Step 2.Press the TRANSFER SOFTWARE button on PC")};
    // Step 3 is put in both lines, so the status line and the instruction line both show it while
    // the job waits for the target.
    case state::WaitingForTarget: {
        const QString step3 = ProgressTexts::tr("Step 3.Press the DOWN key on the signal finder");
        return {step3, step3};
    }
    case state::Finished: return {ProgressTexts::tr("Update End"), {}};
    // Any other code, such as Idle, gives two null strings, so a caller that checks isNull changes
    // neither line.
    default: return {};
    }
}

} // namespace tarnix::gui
