/*
 * Brings a scan table's transponders into the database, as a new satellite or as an update of one.
 * A table transponder matches a TP of the same polarisation class within 2 MHz. TpAdder adds the
 * unmatched ones at the list end while the file fits, sorting each into added, present or skipped
 * in the TableImport. The update can first delete TPs the table lacks and bundles every step into
 * one sequence, while a new satellite takes a single branch step.
 */
#include "edit/scan_table_edits.h"

#include "branch_step.h"
#include "step_sequence.h"

#include "edit/satellite_edits.h"

#include "db/database.h"
#include "db/image.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace edit {
namespace {

using interchange::ScanTable;
using interchange::ScanTransponder;

constexpr int32_t kCBandTop = 5000; // MHz; C band and its extensions lie below, Ku far above
constexpr int32_t kSameTpMhz = 2;
constexpr int16_t kKuLowLnb = 9750;
constexpr int16_t kKuHighLnb = 10600;
constexpr int16_t kCBandLnb = 5150;
constexpr size_t kNameLength = SatRecord::kNameSize - 1;
// A cut at a separator shorter than this loses too much of the name.
constexpr size_t kShortestCut = 8;

bool sameTp(const TpRecord& record, const ScanTransponder& tp)
{
    // Horizontal means any polarisation but vertical, on both sides alike.
    const bool horizontal = record.polarisation() != TpRecord::kVertical;
    return horizontal == (tp.polarisation != TpRecord::kVertical) &&
           std::abs(record.frequency() - tp.frequency) <= kSameTpMhz;
}

const TpRecord* matchingTp(const SatRecord* sat, const ScanTransponder& tp)
{
    for (const TpRecord* record = sat->firstTp; record; record = record->next)
        if (sameTp(*record, tp))
            return record;
    return nullptr;
}

void setLnbFor(SatRecord* sat, Band band)
{
    const bool c = band == Band::C;
    sat->set_lnb_type(c ? SatRecord::kLnbSingle : SatRecord::kLnbUniversal);
    sat->set_lnb_low(c ? kCBandLnb : kKuLowLnb);
    sat->set_lnb_high(c ? kCBandLnb : kKuHighLnb);
}

// The TPs of one import as they go in.
class TpAdder {
public:
    TpAdder(DbState& db, SatRecord* sat, TableImport& import) : m_db(db), m_sat(sat), m_import(import) {}

    // The table's TPs the satellite lacks, at the end of its list, as far as
    // the flash holds them.
    void addMissing(const ScanTable& table)
    {
        for (const ScanTransponder& tp : table.transponders)
            add(tp);
    }

    std::vector<std::shared_ptr<EditStep>>& steps() { return m_steps; }
    TpRecord* first() const { return m_firstAdded; }

private:
    void add(const ScanTransponder& tp)
    {
        // A match on a TP this import already added means two table lines fell onto one TP; the
        // later one is skipped with the line of the one that made it.
        if (const TpRecord* there = matchingTp(m_sat, tp)) {
            for (const auto& [record, line] : m_addedLines)
                if (record == there) {
                    m_import.skipped.push_back({tp, line});
                    return;
                }
            m_import.present.push_back(tp);
            return;
        }
        if (DB_DatabaseFileBytes(m_db, 0, 1) > kDatabaseFileRoom) {
            m_import.skipped.push_back({tp, 0});
            return;
        }
        // Each addTp makes its own step, kept for the update's sequence.
        EditResult added = addTp(m_db, m_sat, {tp.frequency, tp.symbolRate, tp.polarisation});
        m_steps.push_back(std::move(added.step));
        m_addedLines.emplace_back(added.tp, tp.line);
        if (!m_firstAdded)
            m_firstAdded = added.tp;
        m_import.added.push_back(tp);
    }

    DbState& m_db;
    SatRecord* m_sat;
    TableImport& m_import;
    std::vector<std::shared_ptr<EditStep>> m_steps;
    // Each TP added here with the table line it came from.
    std::vector<std::pair<const TpRecord*, size_t>> m_addedLines;
    TpRecord* m_firstAdded = nullptr;
};

TpValues valuesOf(const TpRecord& tp)
{
    return {tp.frequency(), tp.symbol_rate(), tp.polarisation()};
}

} // namespace

Band bandOf(const ScanTable& table)
{
    size_t c = 0;
    for (const ScanTransponder& tp : table.transponders)
        if (tp.frequency < kCBandTop)
            ++c;
    // C band only when more than half lie below 5000 MHz: 3 of 6 gives Ku.
    return 2 * c > table.transponders.size() ? Band::C : Band::Ku;
}

std::string satelliteNameFor(std::string_view tableName)
{
    constexpr std::string_view kSeparators = "-_ .";
    // A fitting name is kept; otherwise it is cut at the last separator within kNameLength + 1
    // characters, so a separator just past the limit still serves, if that keeps at least 8
    // characters, else truncated and trailing separators trimmed.
    if (tableName.size() <= kNameLength)
        return std::string(tableName);
    const size_t cut = tableName.substr(0, kNameLength + 1).find_last_of(kSeparators);
    if (cut != std::string_view::npos && cut >= kShortestCut)
        return std::string(tableName.substr(0, cut));
    std::string_view name = tableName.substr(0, kNameLength);
    while (!name.empty() && kSeparators.find(name.back()) != std::string_view::npos)
        name.remove_suffix(1);
    return std::string(name);
}

SatRecord* satelliteAtPosition(const DbState& db, uint16_t code)
{
    if (code == 0)
        return nullptr;
    for (SatRecord* sat = db.satList; sat; sat = sat->next)
        if (sat->position() == code)
            return sat;
    return nullptr;
}

bool hasTp(const SatRecord* sat, const ScanTransponder& tp)
{
    return matchingTp(sat, tp) != nullptr;
}

TableImport addSatelliteFromTable(DbState& db, const ScanTable& table, std::string_view name)
{
    TableImport import;
    // A table without a position uses code 0, which satelliteAtPosition never matches, so it is
    // never refused as a duplicate.
    const uint16_t position = table.position.value_or(0);
    if (name.empty())
        import.result = EditResult::refused(Refusal::EmptyName);
    else if (satelliteAtPosition(db, position))
        import.result = EditResult::refused(Refusal::DuplicatePosition);
    else if (DB_DatabaseFileBytes(db, 1, 0) > kDatabaseFileRoom)
        import.result = EditResult::refused(Refusal::NoRoom);
    if (import.result.refusal != Refusal::None)
        return import;
    // The new satellite gets the table's position and LNB values chosen by band before its TPs go
    // in.
    SatRecord* sat = DB_CreateSat(db, name);
    sat->set_position(position);
    setLnbFor(sat, bandOf(table));
    // The satellite's branch takes its TPs along: their own steps are not needed.
    TpAdder(db, sat, import).addMissing(table);
    import.result =
        withAdditionStep({Change::SatelliteAdded, Refusal::None, sat, nullptr, nullptr, satelliteIndex(db, sat)},
                         satelliteBranch(db, sat));
    return import;
}

// Every TP of the satellite with no table transponder of its polarisation class within 2 MHz, in
// list order.
std::vector<TpRecord*> tpsNotInTable(const SatRecord* sat, const ScanTable& table)
{
    std::vector<TpRecord*> missing;
    for (TpRecord* record = sat->firstTp; record; record = record->next) {
        const auto inTable = [record](const ScanTransponder& tp) { return sameTp(*record, tp); };
        if (std::none_of(table.transponders.begin(), table.transponders.end(), inTable))
            missing.push_back(record);
    }
    return missing;
}

TableImport updateTpsFromTable(DbState& db, SatRecord* sat, const ScanTable& table, NotInTable notInTable)
{
    TableImport import;
    if (!sat) {
        import.result = EditResult::refused(Refusal::NoTarget);
        return import;
    }
    // The adder's step list also collects the deletion steps, so the sequence holds deletions
    // before additions.
    TpAdder adder(db, sat, import);
    import.notInTableDeleted = notInTable == NotInTable::Delete;
    // Deleted first, so that their room goes to the table's TPs.
    for (TpRecord* tp : tpsNotInTable(sat, table)) {
        import.notInTable.push_back(valuesOf(*tp));
        // With Keep, the missing TPs are only listed in notInTable.
        if (import.notInTableDeleted)
            adder.steps().push_back(deleteTp(db, sat, tp).step);
    }
    adder.addMissing(table);
    // No steps means nothing was deleted or added, even if notInTable lists kept TPs.
    if (adder.steps().empty()) {
        import.result = EditResult::unchanged();
        return import;
    }
    // TpAdded if any TP went in, else TpDeleted; the touched TP is the first added, or null.
    const Change change = import.added.empty() ? Change::TpDeleted : Change::TpAdded;
    import.result =
        withStepSequence({change, Refusal::None, sat, adder.first(), nullptr, -1}, std::move(adder.steps()));
    return import;
}

} // namespace edit
