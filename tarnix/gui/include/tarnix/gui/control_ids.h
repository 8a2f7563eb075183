#pragma once

// Object names of the dialogs' controls (the forms use the same names), so
// that tests and accessibility tools find them.
namespace tarnix::gui::ids {

namespace main {
inline constexpr char PortLabel[] = "portLabel";
inline constexpr char PortList[] = "portList";
inline constexpr char FileLabel[] = "fileLabel";
inline constexpr char FileEdit[] = "fileEdit";
inline constexpr char BrowseButton[] = "browseButton";
inline constexpr char AddressLabel[] = "addressLabel";
inline constexpr char AddressEdit[] = "addressEdit";
inline constexpr char StartButton[] = "startButton";
inline constexpr char EndButton[] = "endButton";
// Where there is no system menu the About item is a button of the dialog.
inline constexpr char AboutButton[] = "aboutButton";
// System-menu command of the About item; matched with its low four bits masked.
inline constexpr unsigned AboutCommand = 0x0010;
} // namespace main

namespace progress {
inline constexpr char StatusLine[] = "statusLine";
inline constexpr char ResultLine[] = "resultLine";
inline constexpr char InstructionLine[] = "instructionLine";
inline constexpr char TransferLine[] = "transferLine";
inline constexpr char ProgressBar[] = "progressBar";
inline constexpr char TimeLine[] = "timeLine";
inline constexpr char SilenceLine[] = "silenceLine";
inline constexpr char TransferButton[] = "transferButton";
inline constexpr char CancelButton[] = "cancelButton";
} // namespace progress

namespace about {
inline constexpr char IconLabel[] = "iconLabel";
inline constexpr char VersionLabel[] = "versionLabel";
inline constexpr char OkButton[] = "okButton";
} // namespace about

} // namespace tarnix::gui::ids
