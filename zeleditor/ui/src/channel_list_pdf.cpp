/*
 * Writes the database's channel list to a PDF at the given path, laying out the page first because
 * printing measures the device.
 */
#include "ui/channel_list_pdf.h"

#include "ui/channel_list_printer.h"

#include <QPdfWriter>

namespace ui {

bool writeChannelListPdf(const DbState& db, const QString& path, const PrintOptions& options)
{
    QPdfWriter writer(path);
    ChannelListPrinter::setUpPage(writer, options.paper);
    writer.setTitle(options.heading);
    writer.setCreator(QStringLiteral("zelEditor"));
    return ChannelListPrinter(db, options).print(writer);
}

} // namespace ui
