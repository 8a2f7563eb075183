#include "edit/scan_table_edits.h"

namespace edit {
namespace {

using interchange::ScanTransponder;

std::string plural(size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// As the table gives it: "11747 L 27500 kS/s DVB-S2".
std::string tpText(const ScanTransponder& tp)
{
    const char* polarisation =
        tp.polarisation == TpRecord::kVertical ? (tp.circular ? "R" : "V") : (tp.circular ? "L" : "H");
    return std::to_string(tp.frequency) + " " + polarisation + " " + std::to_string(tp.symbolRate) + " kS/s " +
           (tp.system == interchange::DeliverySystem::DvbS2 ? "DVB-S2" : "DVB-S");
}

std::string tpText(const TpValues& tp)
{
    return std::to_string(tp.frequency) + " " + (tp.polarisation == TpRecord::kVertical ? "V" : "H") + " " +
           std::to_string(tp.symbolRate) + " kS/s";
}

} // namespace

std::string describeTableImport(const TableImport& import, const interchange::ScanTable& table)
{
    const size_t unread = table.problems.size() + size_t(table.otherSystems);
    std::string text = plural(import.added.size(), "TP added", "TPs added") + ", " +
                       std::to_string(import.present.size()) + " already present, " +
                       std::to_string(import.skipped.size() + unread) + " skipped";
    for (const auto& [tp, why] : import.skipped)
        text += "\nskipped line " + std::to_string(tp.line) + ", " + tpText(tp) + ": " + why;
    for (const auto& problem : table.problems)
        text += "\nskipped line " + std::to_string(problem.line) + ": " + problem.what;
    if (table.otherSystems > 0)
        text += "\nskipped " + plural(size_t(table.otherSystems), "entry", "entries") +
                " of other delivery systems than DVB-S and DVB-S2";
    for (const TpValues& tp : import.notInTable)
        text += "\n" + std::string(import.notInTableDeleted ? "deleted" : "not in the table") + ": " + tpText(tp);
    return text;
}

} // namespace edit
