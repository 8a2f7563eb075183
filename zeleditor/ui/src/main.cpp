#include "ui/zel_editor_app.h"

#include "platform/info_option.h"
#include "platform/trace.h"

#include <QApplication>

#include <iostream>

namespace {

constexpr char kHelp[] = R"(Usage: zeleditor [OPTION]... [FILE]
Edit the channel list of a satellite set-top box.

FILE is a satellite file, a 320 KiB image of the box's flash; the editor opens
it at start. Transmission > Upload from STB and Download to STB exchange the
whole channel database with the box over a serial port.

Options:
  -h, --help     print this help and exit
      --version  print the version and exit
Qt's own options, such as -platform NAME, are accepted as well.

Serial ports:
  COMn opens the device that the [Ports] section of the INI file names for it
  (COM3=/dev/ttyUSB0), otherwise /dev/ttyS{n-1}. Your user needs access to the
  device: on Debian, be a member of the group dialout
  (sudo adduser $USER dialout, then log in again).
)";

} // namespace

int main(int argc, char* argv[])
{
    if (const auto status =
            platform::answerInfoOption({argv, std::size_t(argc)}, kHelp, "zeleditor " ZEL_VERSION, std::cout))
        return *status;
    QApplication qtApp(argc, argv);
    platform::initTraceFromEnv("ZEL_TRACE");
    CZelEditorApp app;
    // QApplication has taken its own options out of argv.
    app.initInstance(std::vector<std::string>(argv, argv + argc));
    return QApplication::exec();
}
