/*
 * Builds the report of a scan-table import. The first line counts the TPs added, already present
 * and skipped, where skipped includes unreadable lines and entries of other delivery systems. Then
 * come one line per skipped TP with its reason, one per unreadable line with its problem, one for
 * the other-systems count, and one per TP that is not in the table.
 */
#include "edit/scan_table_edits.h"

namespace edit {
namespace {

using interchange::ScanTransponder;

// As the table gives it: "11747 L 27500 kS/s DVB-S2".
std::string tpText(const ScanTransponder& tp)
{
    // Circular polarisation is shown as R for vertical and L for horizontal; linear is shown as V
    // or H.
    const char* polarisation =
        tp.polarisation == TpRecord::kVertical ? (tp.circular ? "R" : "V") : (tp.circular ? "L" : "H");
    return std::to_string(tp.frequency) + " " + polarisation + " " + std::to_string(tp.symbolRate) + " kS/s " +
           (tp.system == interchange::DeliverySystem::DvbS2 ? "DVB-S2" : "DVB-S");
}

std::string tpText(const TpValues& tp)
{
    // Values of an existing TP carry no system or circular flag, so only V or H is shown.
    return std::to_string(tp.frequency) + " " + (tp.polarisation == TpRecord::kVertical ? "V" : "H") + " " +
           std::to_string(tp.symbolRate) + " kS/s";
}

} // namespace

std::vector<platform::Message> tableImportMessages(const TableImport& import, const interchange::ScanTable& table)
{
    // Lines the table could not read and entries of other systems count as skipped too.
    const size_t unread = table.problems.size() + size_t(table.otherSystems);
    std::vector<platform::Message> lines{
        {import.added.size() == 1 ? QT_TRANSLATE_NOOP("CoreMessage", "1 TP added, %2 already present, %3 skipped")
                                  : QT_TRANSLATE_NOOP("CoreMessage", "%1 TPs added, %2 already present, %3 skipped"),
         {std::to_string(import.added.size()), std::to_string(import.present.size()),
          std::to_string(import.skipped.size() + unread)}}};
    // A positive sameAsLine names the earlier line with the same TP; otherwise the TP was skipped
    // for lack of room.
    for (const auto& [tp, sameAsLine] : import.skipped)
        lines.push_back({sameAsLine > 0
                             ? QT_TRANSLATE_NOOP("CoreMessage", "skipped line %1, %2: the same TP as line %3")
                             : QT_TRANSLATE_NOOP("CoreMessage", "skipped line %1, %2: no room left in the flash"),
                         {std::to_string(tp.line), tpText(tp), std::to_string(sameAsLine)}});
    for (const auto& problem : table.problems)
        lines.push_back(
            platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "skipped line %1: %2"), {std::to_string(problem.line)}}
                .nest(2, problem.what));
    if (table.otherSystems == 1)
        lines.push_back(
            {QT_TRANSLATE_NOOP("CoreMessage", "skipped 1 entry of other delivery systems than DVB-S and DVB-S2")});
    else if (table.otherSystems > 1)
        lines.push_back(
            {QT_TRANSLATE_NOOP("CoreMessage", "skipped %1 entries of other delivery systems than DVB-S and DVB-S2"),
             {std::to_string(table.otherSystems)}});
    // The same TPs are reported as deleted or as missing, depending on notInTableDeleted.
    for (const TpValues& tp : import.notInTable)
        lines.push_back({import.notInTableDeleted ? QT_TRANSLATE_NOOP("CoreMessage", "deleted: %1")
                                                  : QT_TRANSLATE_NOOP("CoreMessage", "not in the table: %1"),
                         {tpText(tp)}});
    return lines;
}

std::string describeTableImport(const TableImport& import, const interchange::ScanTable& table)
{
    // Joins the messages one per line.
    return platform::joinEnglish(tableImportMessages(import, table), "\n");
}

} // namespace edit
