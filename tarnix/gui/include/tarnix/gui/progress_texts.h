#pragma once
#include <QString>

#include <cstdint>

namespace tarnix::gui {

inline constexpr char kTransferLineFormat[] = "Transfer Size %1!u! / %2!u! Bytes";
inline constexpr char kTimeLineFormat[] = "Elapse %1!2u! sec / Remain %2!2u! sec";

QString transferLine(uint32_t bytesSent, uint32_t imageSize);
QString timeLine(uint32_t elapsedSec, uint32_t remainingSec);

// What the progress dialog shows for a job step; a null text leaves that
// line as it is.
struct StateTexts {
    const char* status = nullptr;
    const char* instruction = nullptr;
};
StateTexts stateTexts(int32_t stateCode);

} // namespace tarnix::gui
