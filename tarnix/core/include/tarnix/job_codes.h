#pragma once
#include <cstdint>
#include <string>

namespace tarnix {

// Step of the running job, published in UpdateJobContext::stateCode.
// A job passes 2, 1, 3, 6, 7, (4), 5, 8, 0; after a failure the code keeps
// the step at which the job failed.
namespace state {
inline constexpr int32_t Idle = 0; // before the first job, after a successful one
inline constexpr int32_t CheckingImage = 1; // opening and reading the image file
inline constexpr int32_t CheckingAddress = 2; // checking the address text
inline constexpr int32_t Connecting = 3; // opening the port, wake-up bytes
inline constexpr int32_t Transferring = 4; // blocks in the 1024-byte form
inline constexpr int32_t Updating = 5; // the target writes its flash
inline constexpr int32_t WakeUpStream = 6; // ESC stream until "TRANSFER SOFTWARE"
inline constexpr int32_t WaitingForTarget = 7; // first answer; whole 128-byte transfer
inline constexpr int32_t Finished = 8; // after the success message
} // namespace state

// Outcome of a job: UpdateJobContext::resultCode and the worker's exit code.
// The value 6 is never used.
namespace result {
inline constexpr int32_t Success = 0;
inline constexpr int32_t Cancelled = 1;
inline constexpr int32_t ImageFileIoError = 2; // time-outs after wake-up; closing the image file
inline constexpr int32_t SerialPortIoError = 3; // opening, configuring or closing the port
inline constexpr int32_t ImageFileInvalid = 4; // opening or reading the image file
inline constexpr int32_t AddressError = 5;
inline constexpr int32_t TransferFail = 7; // the target sent CAN
inline constexpr int32_t UpdateFail = 8; // the target reported "Abort"
} // namespace result

// The progress dialog's result line for a code: "Image File I/O Error" for 2,
// "Serial Port I/O Error" for 3, ... ; empty for 0, 1, 6 and unknown codes.
const char* ResultMessage(int32_t resultCode);

// ResultMessage with what the job found out about the failure, when it knows:
// "Serial Port I/O Error (/dev/ttyUSB0: permission denied)".
std::string ResultText(int32_t resultCode, const std::string& detail);

} // namespace tarnix
