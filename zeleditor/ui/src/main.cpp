/*
 * Entry point of the program. It answers the information options first. When the first argument
 * asks for it, it writes a PDF of a satellite file without a window; otherwise it starts the
 * editor. The PDF path runs on a QGuiApplication on the offscreen platform unless QT_QPA_PLATFORM
 * is already set, and hands runPrintPdf only the arguments after the option.
 */
#include "ui/print_pdf_command.h"
#include "ui/zel_editor_app.h"

#include "platform/info_option.h"
#include "platform/product_version.h"
#include "platform/trace.h"

#include <QApplication>
#include <QGuiApplication>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char kHelp[] = R"(Usage: zeleditor [OPTION]... [FILE]
Edit the channel list of a satellite set-top box.

FILE is a satellite file, a 320 KiB image of the box's flash; the editor opens
it at start. Transmission > Upload from STB and Download to STB exchange the
whole channel database with the box over a serial port.

Options:
  -h, --help     print this help and exit
      --version  print the version and exit
      --print-pdf IMAGE OUT.pdf [--title TEXT] [--paper a4|letter] [--tp-sid]
                 write the channel list of the satellite file IMAGE as a PDF
                 (titled with the file's name unless --title gives one, A4
                 unless --paper letter, with TP and SID columns on --tp-sid)
                 and exit, without a window
Qt's own options, such as -platform NAME, are accepted as well.

Serial ports:
  COMn opens the device that the [Ports] section of the INI file names for it
  (COM3=/dev/ttyUSB0), otherwise /dev/ttyS{n-1}. Your user needs access to the
  device: on Debian, be a member of the group dialout
  (sudo adduser $USER dialout, then log in again).
)";

bool asksForPdf(int argc, char* argv[])
{
    // Only the first argument is checked, so the PDF option placed anywhere else does not select
    // this path.
    return argc > 1 && std::string_view(argv[1]) == ui::kPrintPdfOption;
}

int printPdf(int argc, char* argv[])
{
    // A script has no display to offer.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qtApp(argc, argv);
    platform::initTraceFromEnv("ZEL_TRACE");
    // Skips the program name and the option itself, and sends errors to standard error.
    return ui::runPrintPdf(std::vector<std::string>(argv + 2, argv + argc), std::cerr);
}

} // namespace

int main(int argc, char* argv[])
{
    // Handled before any Qt application exists, so help and version are printed without opening a
    // display. A status that is present ends the program with it.
    if (const auto status = platform::answerInfoOption(
            {argv, std::size_t(argc)}, kHelp, std::string("zeleditor ") + platform::productVersion(), std::cout))
        return *status;
    // Checked before QApplication is built, so the PDF export never creates the window-capable
    // application.
    if (asksForPdf(argc, argv))
        return printPdf(argc, argv);
    QApplication qtApp(argc, argv);
    platform::initTraceFromEnv("ZEL_TRACE");
    // Created after QApplication and before exec, which runs the event loop until the last window
    // closes.
    CZelEditorApp app;
    // QApplication has taken its own options out of argv.
    app.initInstance(std::vector<std::string>(argv, argv + argc));
    return QApplication::exec();
}
