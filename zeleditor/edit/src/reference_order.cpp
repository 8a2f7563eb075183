/*
 * Reorders the service table to follow a reference list. Reorder::run matches the open services to
 * the reference, optionally adds copies of unmatched reference services onto existing TPs while
 * the flash has room, notes why others were not added, then rewrites the TV and radio slots in
 * reference order. The addition and reorder steps become one step sequence. Unmatched open
 * services either follow the matched ones or keep their rows.
 */
#include "edit/reference_order.h"

#include "branch_step.h"
#include "step_sequence.h"
#include "table_order_step.h"

#include "edit/service_edits.h"

#include "db/database.h"
#include "db/image.h"
#include "db/service_match.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <utility>

namespace edit {
namespace {

// Since the file room runs out before the table fills, addService can ignore the result of
// DB_AddServToTable.
static_assert(kDatabaseFileRoom < size_t(kServiceTableSize) * ServRecord::kStoredSize,
              "the flash fills before the service table does");

// The database's TPs by polarisation and frequency, each bucket in list order.
class TpFinder {
public:
    // Buckets are keyed by horizontal, meaning any polarisation but vertical, and frequency; order
    // counts TPs across all satellites so ties fall to list order.
    explicit TpFinder(const DbState& db)
    {
        size_t order = 0;
        for (SatRecord* sat = db.satList; sat; sat = sat->next)
            for (TpRecord* tp = sat->firstTp; tp; tp = tp->next)
                m_tps[{tp->polarisation() != TpRecord::kVertical, tp->frequency()}].push_back({sat, tp, order++});
    }

    // The closest TP of the reference service's satellite, then the first.
    TpRecord* find(const db::ListedService& wanted, NotAdded& why) const
    {
        std::vector<Found> candidates;
        // Scans every frequency within kTpTolerance MHz of the wanted one on its polarisation,
        // keeping TPs on a satellite that fits.
        for (int32_t f = wanted.frequency - db::kTpTolerance; f <= wanted.frequency + db::kTpTolerance; ++f)
            if (const auto it = m_tps.find({wanted.horizontal, f}); it != m_tps.end())
                for (const Found& found : it->second)
                    if (onItsSatellite(wanted, *found.sat))
                        candidates.push_back(found);
        if (candidates.empty()) {
            why = NotAdded::NoTp;
            return nullptr;
        }
        // With neither position nor satellite name any satellite fits, so candidates on more than
        // one satellite make the choice ambiguous and nothing is added.
        const auto anywhere = !wanted.position && wanted.satellite.empty();
        if (anywhere && std::any_of(candidates.begin(), candidates.end(),
                                    [&](const Found& f) { return f.sat != candidates.front().sat; })) {
            why = NotAdded::TpOnSeveralSatellites;
            return nullptr;
        }
        // Example: wanted 11000 with TPs at 10998 and 11001 picks 11001, gap 1 against 2; equal
        // gaps go to the TP earlier in list order.
        const auto closer = [&](const Found& a, const Found& b) {
            const auto gapA = std::abs(a.tp->frequency() - wanted.frequency);
            const auto gapB = std::abs(b.tp->frequency() - wanted.frequency);
            return gapA != gapB ? gapA < gapB : a.order < b.order;
        };
        return std::min_element(candidates.begin(), candidates.end(), closer)->tp;
    }

private:
    struct Found {
        SatRecord* sat;
        TpRecord* tp;
        size_t order;
    };

    static bool onItsSatellite(const db::ListedService& wanted, const SatRecord& sat)
    {
        // A given position decides alone; otherwise the name must match unless it is empty.
        if (wanted.position)
            return sat.position() == *wanted.position;
        return wanted.satellite.empty() || sat.name() == wanted.satellite;
    }

    std::map<std::pair<bool, int32_t>, std::vector<Found>> m_tps;
};

// A copy of the reference service on the TP, linked and at the table's end.
ServRecord* addService(DbState& db, const db::ListedService& from, TpRecord* tp)
{
    ServRecord* serv = DB_NewServ();
    // The copy takes the reference's stored bytes, then its satellite and TP ids are rewritten to
    // the target TP.
    serv->stored = from.service.stored;
    serv->set_sat_id(tp->sat_id());
    serv->set_tp_id(tp->tp_id);
    // When DB_AppendServ returns 0 the record is made the TP's first service.
    if (DB_AppendServ(tp->firstServ, serv) == 0)
        tp->firstServ = serv;
    static_cast<void>(DB_AddServToTable(db, serv)); // the flash is full before the table is
    return serv;
}

class Reorder {
public:
    Reorder(DbState& db, const db::ServiceList& reference, const ReorderOptions& options)
        : m_db(db), m_reference(reference), m_options(options)
    {}

    ReorderOutcome run()
    {
        matchOpen();
        // Additions run before ordering so that added services, already mapped to their reference
        // index, are ordered with the rest.
        std::shared_ptr<EditStep> additions = m_options.addMissing ? addMissing() : nullptr;
        listUnmatchedReference();
        // The table order is kept to compare afterwards; a reorder step is made only if something
        // moved.
        std::vector<ServRecord*> before = tableOrder(m_db);
        order(ServiceKind::Tv);
        order(ServiceKind::Radio);
        std::shared_ptr<EditStep> reordered;
        if (tableOrder(m_db) != before)
            reordered = withTableOrderStep(m_db, {Change::ServicesOrdered}, std::move(before)).step;
        // Either step may be null, when nothing was added or nothing moved.
        return {withStepSequence({Change::ServicesOrdered}, {additions, reordered}), std::move(m_report)};
    }

private:
    void matchOpen()
    {
        // records runs parallel to open, so records[i] is the record matched through matches[i].
        std::vector<ServRecord*> records;
        const db::ServiceList open = db::listServices(m_db, &records);
        const auto matches = db::matchServices(open, m_reference);
        m_taken.assign(m_reference.size(), false);
        for (size_t i = 0; i < open.size(); ++i) {
            if (!matches[i]) {
                m_report.unmatchedOpen.push_back(open[i]);
                continue;
            }
            // Increments whichever counter the match kind picks.
            ++(matches[i]->by == db::MatchedBy::Identity ? m_report.byIdentity : m_report.byName);
            m_referenceIndex[records[i]] = matches[i]->reference;
            m_taken[matches[i]->reference] = true;
        }
    }

    std::shared_ptr<EditStep> addMissing()
    {
        const TpFinder tps(m_db);
        std::vector<std::unique_ptr<Branch>> added;
        for (size_t r = 0; r < m_reference.size(); ++r) {
            if (m_taken[r])
                continue;
            // why starts as NoTp; find overwrites it when it fails, and hasRoom sets FlashFull
            // when a TP was found but the file has no room.
            NotAdded why = NotAdded::NoTp;
            TpRecord* tp = tps.find(m_reference[r], why);
            // Room is checked anew for each service, so earlier additions in this loop use up the
            // space.
            if (tp && !hasRoom(why))
                tp = nullptr;
            if (!tp) {
                m_whyNotAdded[r] = why;
                continue;
            }
            ServRecord* serv = addService(m_db, m_reference[r], tp);
            m_referenceIndex[serv] = r;
            m_taken[r] = true;
            added.push_back(serviceBranch(m_db, serv));
            ++m_report.added;
        }
        if (added.empty())
            return nullptr;
        // The added services become one group branch, already in the lists, so undo takes them out
        // together.
        return withAdditionStep({Change::ServicesOrdered}, branchGroup(std::move(added))).step;
    }

    bool hasRoom(NotAdded& why) const
    {
        if (DB_DatabaseFileBytes(m_db, 0, 0, 1) <= kDatabaseFileRoom)
            return true;
        why = NotAdded::FlashFull;
        return false;
    }

    void listUnmatchedReference()
    {
        // Every untaken reference service is reported; it carries a reason only if addMissing
        // tried and failed, so with addMissing off none has one.
        for (size_t r = 0; r < m_reference.size(); ++r) {
            if (m_taken[r])
                continue;
            const auto why = m_whyNotAdded.find(r);
            m_report.unmatchedReference.push_back(
                {m_reference[r], why == m_whyNotAdded.end() ? std::nullopt : std::optional(why->second)});
        }
    }

    // The kind's matched services in the reference's order, in its slots.
    void order(ServiceKind kind)
    {
        // Example: slots holding A, x, B, y where the reference puts B before A give B, A, x, y
        // with End, and B, x, A, y otherwise, where matched rows take the matched services in
        // reference order and unmatched ones keep their rows.
        const std::vector<int> slots = kindSlots(m_db, kind);
        std::vector<ServRecord*> rows;
        std::vector<std::pair<size_t, ServRecord*>> matched;
        for (const int slot : slots) {
            ServRecord* serv = m_db.servTable[size_t(slot)];
            rows.push_back(serv);
            if (const auto it = m_referenceIndex.find(serv); it != m_referenceIndex.end())
                matched.emplace_back(it->second, serv);
        }
        // Sorting the pairs by reference index puts the matched services in reference order.
        std::sort(matched.begin(), matched.end());
        std::vector<ServRecord*> ordered;
        ordered.reserve(rows.size());
        auto next = matched.begin();
        if (m_options.unmatched == UnmatchedPlace::End) {
            for (; next != matched.end(); ++next)
                ordered.push_back(next->second);
            std::copy_if(rows.begin(), rows.end(), std::back_inserter(ordered),
                         [this](ServRecord* serv) { return !m_referenceIndex.count(serv); });
        } else {
            for (ServRecord* serv : rows)
                ordered.push_back(m_referenceIndex.count(serv) ? (next++)->second : serv);
        }
        // Writes back into the same slots, so the other kind's slots are untouched.
        for (size_t row = 0; row < slots.size(); ++row)
            m_db.servTable[size_t(slots[row])] = ordered[row];
    }

    DbState& m_db;
    const db::ServiceList& m_reference;
    const ReorderOptions& m_options;
    OrderReport m_report;
    std::vector<bool> m_taken;
    // Each matched or added record maps to its position in the reference.
    std::unordered_map<const ServRecord*, size_t> m_referenceIndex;
    // Only reference services that addMissing tried and could not add have an entry.
    std::map<size_t, NotAdded> m_whyNotAdded;
};

} // namespace

ReorderOutcome applyReferenceOrder(DbState& db, const db::ServiceList& reference, const ReorderOptions& options)
{
    return Reorder(db, reference, options).run();
}

} // namespace edit
