#pragma once
#include <QString>

#include <cstdint>

namespace tarnix::gui {

// "Transfer Size %1!u! / %2!u! Bytes" and "Elapse %1!2u! sec / Remain %2!2u! sec",
// translated, with the figures put in.
QString transferLine(uint32_t bytesSent, uint32_t imageSize);
QString timeLine(uint32_t elapsedSec, uint32_t remainingSec);

// What the progress dialog shows for a job step, translated; a null text
// leaves that line as it is.
struct StateTexts {
    QString status;
    QString instruction;
};
StateTexts stateTexts(int32_t stateCode);

} // namespace tarnix::gui
