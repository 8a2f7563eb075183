/*
 * Reads the export's CSV rows back as the database's services. importCsv lets csv::readRows parse
 * the rows and placeRow find the single TP for each one, and every row that cannot be placed is
 * added to a CsvProblems. replaceServices rebuilds the services, in row order, only when there is
 * no problem, so a failed import leaves the database as it was. CsvProblems keeps the first
 * kWithReasons problems with their reasons, then runs of line numbers, then only a count, and
 * csvProblemMessages turns these into message lines.
 */
#include "interchange/csv_import.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "csv_rows.h"
#include "db/database.h"
#include "db/record_chain.h"

namespace interchange {
namespace {

using csv::Row;

// Frequency 11778, horizontal, at 27500 kS/s gives "TP 11778 H 27500 kS/s"; without a symbol rate
// it gives "TP 11778 H".
std::string tpText(const Row& row)
{
    std::string text = "TP " + std::to_string(row.frequency) + (row.horizontal ? " H" : " V");
    if (row.symbolRate)
        text += " " + std::to_string(*row.symbolRate) + " kS/s";
    return text;
}

bool holdsSid(const TpRecord& tp, int16_t sid)
{
    for (const ServRecord* serv = tp.firstServ; serv; serv = serv->next)
        if (serv->sid() == sid)
            return true;
    return false;
}

// The TP a row names, or the reason there is none or more than one. The
// export writes Horizontal only for a polarisation of exactly 1.
TpRecord* placeRow(const DbState& db, const Row& row, platform::Message& why)
{
    std::vector<std::pair<TpRecord*, const SatRecord*>> found;
    bool satelliteFound = false;
    // Without a Satellite column every satellite is searched; a TP matches on frequency, on
    // whether it is horizontal, and on symbol rate when the row gives one.
    for (const SatRecord* sat = db.satList; sat; sat = sat->next) {
        if (row.satellite && sat->name() != *row.satellite)
            continue;
        satelliteFound = true;
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            if (tp->frequency() == row.frequency && (tp->polarisation() == TpRecord::kHorizontal) == row.horizontal &&
                (!row.symbolRate || tp->symbol_rate() == *row.symbolRate))
                found.emplace_back(tp, sat);
    }
    if (row.satellite && !satelliteFound) {
        why = {QT_TRANSLATE_NOOP("CoreMessage", "no satellite named %1"), {csv::quoted(*row.satellite, false)}};
        return nullptr;
    }
    // The same TP on several satellites: the one that holds the SID.
    if (found.size() > 1) {
        std::vector<std::pair<TpRecord*, const SatRecord*>> holding;
        for (const auto& candidate : found)
            if (holdsSid(*candidate.first, row.sid))
                holding.push_back(candidate);
        // When no candidate or several hold the SID, the list stays as it is and the row is
        // reported as ambiguous.
        if (holding.size() == 1)
            found = holding;
    }
    if (found.size() == 1)
        return found.front().first;
    if (found.empty()) {
        why = row.satellite
                  ? platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "no %1 on %2"),
                                      {tpText(row), csv::quoted(*row.satellite, false)}}
                  : platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "no %1 on any satellite"), {tpText(row)}};
        return nullptr;
    }
    std::string names;
    for (size_t i = 0; i < found.size(); ++i)
        names += (i == 0 ? "" : ", ") + csv::quoted(found[i].second->name(), false);
    why = {QT_TRANSLATE_NOOP("CoreMessage", "%1 is on %2 satellites (%3); a Satellite column says which"),
           {tpText(row), std::to_string(found.size()), names}};
    return nullptr;
}

struct Placed {
    Row row;
    TpRecord* tp;
};

// Each row that readRows hands over is either placed or adds one problem; rows beyond
// kServiceTableSize placed ones are refused.
std::vector<Placed> placeRows(const DbState& db, std::string_view text, CsvProblems& problems)
{
    std::vector<Placed> placed;
    csv::readRows(text, problems, [&](const Row& row) {
        platform::Message why;
        TpRecord* tp = placeRow(db, row, why);
        if (!tp)
            problems.add(row.line, why);
        else if (placed.size() == size_t(kServiceTableSize))
            problems.add(row.line, {QT_TRANSLATE_NOOP("CoreMessage", "more than the %1 services the table holds"),
                                    {std::to_string(kServiceTableSize)}});
        else
            placed.push_back({row, tp});
    });
    return placed;
}

// Sets the bits of `mask` as the row says, when it says.
void applyBits(ServRecord& serv, uint16_t mask, std::optional<uint16_t> bits)
{
    // With the lock mask, bits 0 clear the lock and bits equal to the mask set it; other attribute
    // bits are kept.
    if (bits)
        serv.set_attr(uint16_t((serv.attr() & ~mask) | (*bits & mask)));
}

std::optional<uint16_t> bitIf(std::optional<bool> on, uint16_t bit)
{
    if (!on)
        return std::nullopt;
    return *on ? bit : uint16_t(0);
}

// Takes the row's values; a flag the CSV shows as 1 keeps its stored value,
// and the attribute bits it has no column for stay as they are.
void applyRow(ServRecord& serv, const Row& row)
{
    if (serv.prog_name() != row.name)
        serv.set_prog_name(row.name);
    serv.set_sid(row.sid);
    serv.set_vid(row.vid);
    serv.set_aid(row.aid);
    // The flag is written only when its truth differs, so a stored 2 that the CSV shows as 1 stays
    // 2.
    if (row.flag && *row.flag != (serv.flag() != 0))
        serv.set_flag(*row.flag ? 1 : 0);
    applyBits(serv, ServRecord::kAttrLock, bitIf(row.lock, ServRecord::kAttrLock));
    applyBits(serv, ServRecord::kAttrSkip, bitIf(row.skip, ServRecord::kAttrSkip));
    // The favourites value is taken as bits directly, masked to kAttrFavourites.
    applyBits(serv, ServRecord::kAttrFavourites, row.favourites);
}

// Every service moves from its TP's list and the table into the rows' order.
void replaceServices(DbState& db, const std::vector<Placed>& placed)
{
    // Each TP's services are gathered in list order and its chain is emptied, so the chains can be
    // rebuilt from the rows.
    std::map<const TpRecord*, std::vector<ServRecord*>> untaken;
    for (SatRecord* sat = db.satList; sat; sat = sat->next)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next) {
            for (ServRecord* serv = tp->firstServ; serv; serv = serv->next)
                untaken[tp].push_back(serv);
            tp->firstServ = nullptr;
        }
    // Services in the table but on no TP's list are the database's too.
    std::set<ServRecord*> onNoTp(db.servTable.begin(), db.servTable.begin() + db.servCount);
    for (const auto& [tp, services] : untaken)
        for (ServRecord* serv : services)
            onNoTp.erase(serv);

    std::map<TpRecord*, ServRecord*> tails;
    // The table is refilled in row order, which becomes the channel order.
    db.servTable.fill(nullptr);
    db.servCount = 0;
    for (const Placed& p : placed) {
        // Two services with SID 5 on a TP and three rows for SID 5 there: the first two rows take
        // them in order, and the third makes a new service.
        auto& candidates = untaken[p.tp];
        const auto same = std::find_if(candidates.begin(), candidates.end(),
                                       [&](const ServRecord* s) { return s->sid() == p.row.sid; });
        ServRecord* serv = nullptr;
        if (same != candidates.end()) {
            serv = *same;
            candidates.erase(same);
        } else {
            serv = DB_NewServ();
            serv->set_sat_id(p.tp->sat_id());
        }
        applyRow(*serv, p.row);
        db::chain::append(p.tp->firstServ, tails[p.tp], serv);
        db.servTable[size_t(db.servCount++)] = serv;
    }
    // What no row took is deleted, including services on no TP, so every service left is in the
    // table and on one TP chain.
    for (const auto& [tp, services] : untaken)
        for (ServRecord* serv : services)
            delete serv;
    for (ServRecord* serv : onNoTp)
        delete serv;
    DB_RenumberServTpIds(db);
}

} // namespace

void CsvProblems::add(size_t line, platform::Message what)
{
    ++m_count;
    // The first kWithReasons problems keep their reasons; after that only line numbers are kept.
    if (m_listed.size() < kWithReasons) {
        m_listed.push_back({line, std::move(what)});
        return;
    }
    if (!m_laterLines.empty() && m_laterLines.back().second + 1 == line)
        ++m_laterLines.back().second;
    else if (m_laterLines.size() < kLineRanges)
        m_laterLines.emplace_back(line, line);
    else
        return;
    ++m_inLaterLines;
}

size_t CsvProblems::uncounted() const
{
    return m_count - m_listed.size() - m_inLaterLines;
}

CsvProblems importCsv(DbState& db, std::string_view text)
{
    CsvProblems problems;
    const std::vector<Placed> placed = placeRows(db, text, problems);
    if (problems.empty() && placed.empty())
        problems.add(1, "no service rows");
    if (problems.empty())
        replaceServices(db, placed);
    return problems;
}

std::vector<platform::Message> csvProblemMessages(const CsvProblems& problems)
{
    // Enough reasons to see what went wrong; a long list ends in line numbers.
    std::vector<platform::Message> lines{
        problems.size() == 1
            ? platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "1 row cannot be placed, so nothing was imported:")}
            : platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "%1 rows cannot be placed, so nothing was imported:"),
                                {std::to_string(problems.size())}}};
    for (const CsvProblem& problem : problems.listed())
        lines.push_back(
            platform::Message{QT_TRANSLATE_NOOP("CoreMessage", "line %1: %2"), {std::to_string(problem.line)}}.nest(
                2, problem.what));
    // Runs become "7, 9-12": a run of a single line shows that line alone.
    std::string ranges;
    for (const auto& [first, last] : problems.laterLines())
        ranges += (ranges.empty() ? "" : ", ") + std::to_string(first) +
                  (last > first ? "-" + std::to_string(last) : std::string());
    // Only a list of ranges cut short leaves rows uncounted.
    if (problems.uncounted() > 0)
        lines.push_back({QT_TRANSLATE_NOOP("CoreMessage", "and lines %1 and %2 more"),
                         {ranges, std::to_string(problems.uncounted())}});
    else if (!ranges.empty())
        lines.push_back({QT_TRANSLATE_NOOP("CoreMessage", "and lines %1"), {ranges}});
    return lines;
}

std::string describeCsvProblems(const CsvProblems& problems)
{
    return platform::joinEnglish(csvProblemMessages(problems), "\n");
}

} // namespace interchange
