#pragma once
// The open channel list as a PDF file, for Export PDF and --print-pdf.
#include "ui/printed_list.h"

namespace ui {

// False when the file cannot be written.
bool writeChannelListPdf(const DbState& db, const QString& path, const PrintOptions& options);

} // namespace ui
