/*
 * Entry point of the updater: --help and --version are answered and the program exits before the
 * QApplication is created. Otherwise the application object is built and runs the main dialog
 * until it closes.
 */
#include "tarnix/gui/tarnix_app.h"

#include "platform/info_option.h"
#include "platform/product_version.h"

#include <iostream>
#include <string>

namespace {

constexpr char kHelp[] = R"(Usage: tarnix [OPTION]...
Send a firmware image to a signal finder's boot loader over a serial port.

The window asks for the port (COM1 to COM8 are /dev/ttyS0 to /dev/ttyS7; the
list also names every serial device found, such as /dev/ttyUSB0, and takes a
typed COM name or device path) and for the image file, then leads through powering on the meter and starting its
transfer. Settings are not stored: every run starts from the defaults.

Options:
  -h, --help     print this help and exit
      --version  print the version and exit
Qt's own options, such as -platform NAME, are accepted as well.

Serial ports:
  Your user needs access to the device: on Debian, be a member of the group
  dialout (sudo adduser $USER dialout, then log in again).
)";

} // namespace

int main(int argc, char** argv)
{
    // A status comes back only when an option was answered; its value is the exit code.
    if (const auto status = platform::answerInfoOption({argv, std::size_t(argc)}, kHelp,
                                                       std::string("tarnix ") + platform::productVersion(), std::cout))
        return *status;
    // argc goes by reference because QApplication removes the Qt options it understands, such as
    // -platform, from the arguments.
    tarnix::gui::CTarnixApp app(argc, argv);
    return app.run();
}
