/*
 * Runs two list-ordering commands from the main frame. applyOrderFrom reads a reference list, asks
 * where unmatched services go, reorders the database, records the change for undo when something
 * changed, and shows the report. findDuplicates shows the groups of services that stand for one
 * another. It then offers to delete all but the first service of each group, recording the
 * deletion for undo.
 */
#include "ui/reference_order_commands.h"

#include "ui/core_message.h"
#include "ui/edit_history.h"
#include "ui/main_frame.h"
#include "ui/order_report_window.h"
#include "ui/reference_order_dlg.h"

#include "db/listed_service.h"
#include "edit/duplicate_services.h"
#include "edit/order_report.h"
#include "edit/reference_order.h"
#include "edit/service_edits.h"
#include "interchange/import_error.h"
#include "interchange/reference_file.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/message_boxes.h"

#include <QFile>

#include <map>

using platform::qt::FileDialogs;
using platform::qt::MessageBoxes;

namespace ui {

namespace {

//: File types of the reference list's open dialog: keep the patterns in brackets.
constexpr auto kReferenceFilter = QT_TRANSLATE_NOOP(
    "CMainFrame", "Satellite file (*.bin);;JSON channel database (*.json);;Text files (*.txt *.csv);;All files (*.*)");

// "place N: ..." a line, a blank line between the groups, as zeltool
// duplicates lists them.
std::string duplicatesText(const DbState& db, const std::vector<std::vector<ServRecord*>>& groups)
{
    // records holds each list entry's service record in the same order, so a record's index is its
    // place in the list.
    std::vector<ServRecord*> records;
    const db::ServiceList list = db::listServices(db, &records);
    std::map<const ServRecord*, size_t> places;
    for (size_t i = 0; i < records.size(); ++i)
        places[records[i]] = i;
    std::string text;
    for (const auto& group : groups) {
        // A newline goes before every group except the first, leaving a blank line between groups.
        text += text.empty() ? "" : "\n";
        for (const ServRecord* serv : group) {
            const size_t place = places.at(serv);
            // Places print from 1, so the record at index 0 appears as "place 1: ...".
            text += "place " + std::to_string(place + 1) + ": " + db::describe(list[place]) + '\n';
        }
    }
    return text;
}

} // namespace

void applyOrderFrom(CMainFrame& frame, const QString& folder)
{
    const QString path = FileDialogs::instance().openFileName(&frame, CMainFrame::tr("Apply order from reference list"),
                                                              folder, CMainFrame::tr(kReferenceFilter));
    if (path.isEmpty())
        return;
    db::ServiceList reference;
    try {
        // A file that cannot be read as a reference list shows its error and ends the command
        // before any options are asked.
        reference = interchange::readReferenceFile(QFile::encodeName(path).toStdString());
    } catch (const interchange::ImportError& error) {
        MessageBoxes::show(&frame, ui::coreMessage(error.message), QMessageBox::Critical);
        return;
    }
    ReferenceOrderDlg options(&frame);
    if (options.exec() != QDialog::Accepted)
        return;
    const edit::ReorderOutcome out = edit::applyReferenceOrder(frame.database(), reference, options.options());
    // Only a change that was actually done goes into the history. The report is shown either way.
    if (out.result.done())
        frame.history().record(out.result, CMainFrame::tr("Apply Order"));
    OrderReportWindow(CMainFrame::tr("Apply Order from %1").arg(path), edit::orderReportText(out.report), folder,
                      &frame)
        .exec();
}

void findDuplicates(CMainFrame& frame, const QString& folder)
{
    const auto groups = edit::duplicateServiceGroups(frame.database());
    if (groups.empty()) {
        MessageBoxes::show(&frame, CMainFrame::tr("No service stands for another."), QMessageBox::Information);
        return;
    }
    // The report window is modal, so the delete question comes only after it closes.
    OrderReportWindow(CMainFrame::tr("Duplicates"), duplicatesText(frame.database(), groups), folder, &frame).exec();
    const std::vector<ServRecord*> extra = edit::allButFirst(groups);
    const QString question =
        CMainFrame::tr("%1 groups of duplicates.\n\nDelete all but the first of each group (%2 services) ?")
            .arg(groups.size())
            .arg(extra.size());
    // Any answer other than Yes, including closing the box, keeps every service.
    if (MessageBoxes::show(&frame, question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No) != QMessageBox::Yes)
        return;
    const edit::EditResult result = edit::deleteServices(frame.database(), extra);
    if (result.done())
        frame.history().record(result, CMainFrame::tr("Delete Duplicates"));
}

} // namespace ui
