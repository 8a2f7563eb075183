#pragma once
// zeleditor --print-pdf IMAGE OUT.pdf [--title TEXT] [--paper a4|letter]
// [--tp-sid]: the channel list of a satellite file as a PDF, for scripts,
// without a window.
#include <iosfwd>
#include <string>
#include <vector>

namespace ui {

inline constexpr char kPrintPdfOption[] = "--print-pdf";

// `arguments` are those after --print-pdf; needs a QGuiApplication. Returns
// the exit status: 0 written, 1 the file would not load or the PDF not
// write, 2 a usage error; what went wrong goes to `err`.
int runPrintPdf(const std::vector<std::string>& arguments, std::ostream& err);

} // namespace ui
