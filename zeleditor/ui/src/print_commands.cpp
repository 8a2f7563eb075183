/*
 * Runs the three channel-list output commands: print, print preview and PDF export. Each one first
 * asks for options through askOptions. askOptions starts from the choices last accepted in this
 * run, resets the heading to the document's file name, and stores what is accepted for the next
 * time. Print and preview set up a high-resolution printer with the chosen paper and heading
 * before the system dialog opens. Export instead asks for a file name and hands the database to
 * writeChannelListPdf.
 */
#include "ui/print_commands.h"

#include "ui/channel_list_pdf.h"
#include "ui/channel_list_printer.h"
#include "ui/main_frame.h"
#include "ui/print_options_dlg.h"

#include "platform/qt/file_dialogs.h"
#include "platform/qt/message_boxes.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>

using platform::qt::FileDialogs;
using platform::qt::MessageBoxes;

namespace ui {
namespace {

// The last choices of this run; the heading follows the document.
PrintOptions& lastOptions()
{
    // A function-local static lasts for the whole run but is not saved between runs.
    static PrintOptions options;
    return options;
}

std::optional<PrintOptions> askOptions(CMainFrame& frame)
{
    PrintOptions offered = lastOptions();
    // Replaces any remembered heading, so each command offers the current document's file name,
    // for example "sat.bin" from a full path.
    offered.heading = QFileInfo(frame.documentName()).fileName();
    PrintOptionsDlg dialog(offered, &frame);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintOptions chosen = dialog.options();
    lastOptions() = chosen;
    return chosen;
}

// The options' paper, and the heading as the document's name in the print queue.
void prepare(QPrinter& printer, const PrintOptions& options)
{
    ChannelListPrinter::setUpPage(printer, options.paper);
    printer.setDocName(options.heading);
}

} // namespace

void printChannelList(CMainFrame& frame)
{
    const auto options = askOptions(frame);
    if (!options)
        return;
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, *options);
    QPrintDialog dialog(&printer, &frame);
    // print runs only if the print dialog is accepted, and only its false result shows the error
    // box.
    if (dialog.exec() == QDialog::Accepted && !ChannelListPrinter(frame.database(), *options).print(printer))
        MessageBoxes::show(&frame, QObject::tr("Can not print the channel list !"), QMessageBox::Critical);
}

void previewChannelList(CMainFrame& frame)
{
    const auto options = askOptions(frame);
    if (!options)
        return;
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, *options);
    // layout must outlive exec because the lambda captures it by reference. The preview calls it
    // each time it needs pages painted.
    const ChannelListPrinter layout(frame.database(), *options);
    QPrintPreviewDialog dialog(&printer, &frame);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&layout](QPrinter* target) { layout.print(*target); });
    dialog.exec();
}

void exportChannelListPdf(CMainFrame& frame, const QString& folder)
{
    const auto options = askOptions(frame);
    if (!options)
        return;
    // completeBaseName drops only the last suffix, so "my.list.bin" is offered as "my.list.pdf".
    const QString offered = QFileInfo(frame.documentName()).completeBaseName() + QStringLiteral(".pdf");
    const QString path = FileDialogs::instance().saveFileName(&frame, QObject::tr("Export PDF"), folder, offered,
                                                              QObject::tr("PDF file (*.pdf);;All files (*.*)"));
    if (path.isEmpty())
        return;
    if (!writeChannelListPdf(frame.database(), path, *options))
        MessageBoxes::show(&frame, QObject::tr("Can not export file !\n\n%1").arg(path), QMessageBox::Critical);
}

} // namespace ui
