#include "tarnix/job_codes.h"

namespace tarnix {

const char* ResultMessage(int32_t resultCode)
{
    switch (resultCode) {
    case result::ImageFileIoError: return "Image File I/O Error";
    case result::SerialPortIoError: return "Serial Port I/O Error";
    case result::ImageFileInvalid: return "Image File Is Invalid, select the right file again!";
    case result::AddressError: return "Address Error";
    case result::TransferFail: return "Image File Transfer Fail";
    case result::UpdateFail: return "Image Data Update Fail";
    default: return "";
    }
}

} // namespace tarnix
