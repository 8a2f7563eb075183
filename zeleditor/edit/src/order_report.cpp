/*
 * Renders an order report as text: the identity and name match counts, the added count only when
 * above zero, then each unmatched service of both lists on its own indented line, with a not-added
 * reference service also giving its reason.
 */
#include "edit/order_report.h"

namespace edit {
namespace {

const char* reason(NotAdded why)
{
    switch (why) {
    case NotAdded::NoTp: return "no such TP";
    case NotAdded::TpOnSeveralSatellites: return "the TP is on several satellites";
    // FlashFull falls through to the shared return, which also answers any value outside the
    // listed cases.
    case NotAdded::FlashFull: break;
    }
    return "the flash is full";
}

} // namespace

std::string orderReportText(const OrderReport& report)
{
    std::string text = "Matched by identity: " + std::to_string(report.byIdentity) +
                       "\nMatched by name: " + std::to_string(report.byName) + '\n';
    if (report.added > 0)
        text += "Added from the reference: " + std::to_string(report.added) + '\n';
    text += "Unmatched in this list: " + std::to_string(report.unmatchedOpen.size()) + '\n';
    for (const db::ListedService& service : report.unmatchedOpen)
        text += "  " + db::describe(service) + '\n';
    text += "Unmatched in the reference: " + std::to_string(report.unmatchedReference.size()) + '\n';
    for (const UnmatchedReference& left : report.unmatchedReference) {
        text += "  " + db::describe(left.service);
        if (left.notAdded)
            text += std::string(": not added, ") + reason(*left.notAdded);
        text += '\n';
    }
    return text;
}

} // namespace edit
