/*
 * Maps each result code to the progress dialog's text and adds the job's failure detail to it.
 */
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

std::string ResultText(int32_t resultCode, const std::string& detail)
{
    std::string text = ResultMessage(resultCode);
    // Detail is added only to a code that has a message, so code 1 with a detail still gives "".
    if (!text.empty() && !detail.empty())
        text += " (" + detail + ")";
    return text;
}

} // namespace tarnix
