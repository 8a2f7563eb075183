/*
 * Takes a satellite, a TP or services out of the lists and puts them back, so that additions and
 * deletions can be undone. A branch unlinks its record from its owner's chain and cuts its
 * services out of the service table, remembering their slots; putting back relinks the record
 * after its old neighbour and merges the slots back. BranchStep flips its branch between in and
 * out on both undo and redo. It frees the records if it goes while they are out.
 */
#include "branch_step.h"

#include "db/database.h"
#include "db/owners.h"
#include "db/record_chain.h"
#include "db/tp_chain.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace edit {
namespace {

// The table slots of the services a branch takes out, so that they go back
// where they stood.
class TableCut {
public:
    explicit TableCut(DbState& db) : m_db(db) {}

    // Compacts the table in place, keeping the order of the services that stay, and records each
    // leaving service with its old slot, slots ascending.
    void take(const std::unordered_set<const ServRecord*>& leaving)
    {
        m_slots.clear();
        int kept = 0;
        for (int slot = 0; slot < m_db.servCount; ++slot) {
            ServRecord* serv = m_db.servTable[static_cast<size_t>(slot)];
            if (leaving.count(serv))
                m_slots.emplace_back(slot, serv);
            else
                m_db.servTable[static_cast<size_t>(kept++)] = serv;
        }
        std::fill(m_db.servTable.begin() + kept, m_db.servTable.begin() + m_db.servCount, nullptr);
        m_db.servCount = kept;
    }

    void restore()
    {
        // Merged from the back: every slot was taken in the table as it was.
        const auto total = m_db.servCount + static_cast<int>(m_slots.size());
        int read = m_db.servCount - 1;
        size_t cut = m_slots.size();
        // Example: with A B C D and B and D taken, the table is A C and the slots are (1,B),(3,D);
        // going from slot 3 down, this writes D, C, B, A. The read index never passes the write
        // slot, so nothing is overwritten before it is read. The table must be exactly as take
        // left it.
        for (int slot = total - 1; slot >= 0; --slot) {
            if (cut > 0 && m_slots[cut - 1].first == slot)
                m_db.servTable[static_cast<size_t>(slot)] = m_slots[--cut].second;
            else
                m_db.servTable[static_cast<size_t>(slot)] = m_db.servTable[static_cast<size_t>(read--)];
        }
        m_db.servCount = total;
    }

private:
    DbState& m_db;
    std::vector<std::pair<int, ServRecord*>> m_slots;
};

std::unordered_set<const ServRecord*> servicesOf(const TpRecord* tp)
{
    std::unordered_set<const ServRecord*> services;
    for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
        services.insert(serv);
    return services;
}

class SatBranch final : public Branch {
public:
    SatBranch(DbState& db, SatRecord* sat) : m_db(db), m_sat(sat), m_cut(db) {}

    void takeOut() override
    {
        std::unordered_set<const ServRecord*> services;
        m_tps = 0;
        // Counts the TPs for tpCount and gathers every service under them. The TP and service
        // chains stay linked to the satellite, so only the table and the satellite list change.
        for (const TpRecord* tp = m_sat->firstTp; tp; tp = tp->next, ++m_tps)
            services.merge(servicesOf(tp));
        m_cut.take(services);
        // The neighbour before the satellite is kept, so that putBack relinks the satellite in its
        // old place.
        m_prev = m_sat->prev;
        db::chain::unlink(m_db.satList, m_sat);
        --m_db.satCount;
        m_db.tpCount -= m_tps;
    }
    void putBack() override
    {
        db::chain::linkAfter(m_db.satList, m_prev, m_sat);
        ++m_db.satCount;
        m_db.tpCount += m_tps;
        m_cut.restore();
    }
    void free() override
    {
        // Called only while the branch is out, so none of these records is still in the lists.
        db::freeTpChain(m_sat->firstTp);
        delete m_sat;
    }

private:
    DbState& m_db;
    SatRecord* m_sat;
    SatRecord* m_prev = nullptr;
    int m_tps = 0;
    TableCut m_cut;
};

class TpBranch final : public Branch {
public:
    TpBranch(DbState& db, SatRecord* sat, TpRecord* tp) : m_db(db), m_sat(sat), m_tp(tp), m_cut(db) {}

    void takeOut() override
    {
        // The services stay on the TP's chain; only their table slots go, and restore brings them
        // back.
        const std::unordered_set<const ServRecord*> services = servicesOf(m_tp);
        m_cut.take(services);
        m_prev = m_tp->prev;
        db::chain::unlink(m_sat->firstTp, m_tp);
        --m_db.tpCount;
    }
    void putBack() override
    {
        db::chain::linkAfter(m_sat->firstTp, m_prev, m_tp);
        ++m_db.tpCount;
        m_cut.restore();
    }
    void free() override
    {
        db::chain::freeAll(m_tp->firstServ);
        delete m_tp;
    }

private:
    DbState& m_db;
    SatRecord* m_sat;
    TpRecord* m_tp;
    TpRecord* m_prev = nullptr;
    TableCut m_cut;
};

class ServiceBranch final : public Branch {
public:
    ServiceBranch(DbState& db, ServRecord* serv) : m_db(db), m_serv(serv), m_cut(db) {}

    void takeOut() override
    {
        m_cut.take({m_serv});
        // A service only in the table (none is, after a load) has no list to leave.
        m_tp = db::ownersOf(m_db, m_serv).second;
        // The predecessor is read before the unlink, so that putBack can relink the service after
        // it.
        m_prev = m_serv->prev;
        if (m_tp)
            db::chain::unlink(m_tp->firstServ, m_serv);
    }
    void putBack() override
    {
        if (m_tp)
            db::chain::linkAfter(m_tp->firstServ, m_prev, m_serv);
        m_cut.restore();
    }
    void free() override { delete m_serv; }

private:
    DbState& m_db;
    ServRecord* m_serv;
    TpRecord* m_tp = nullptr;
    ServRecord* m_prev = nullptr;
    TableCut m_cut;
};

class BranchGroup final : public Branch {
public:
    explicit BranchGroup(std::vector<std::unique_ptr<Branch>> branches) : m_branches(std::move(branches)) {}

    void takeOut() override
    {
        for (const auto& branch : m_branches)
            branch->takeOut();
    }
    void putBack() override
    {
        // Branches go back in reverse order, so each finds the table as its own takeOut left it;
        // the slots a TableCut keeps refer to the table at that moment.
        for (auto branch = m_branches.rbegin(); branch != m_branches.rend(); ++branch)
            (*branch)->putBack();
    }
    void free() override
    {
        for (const auto& branch : m_branches)
            branch->free();
    }

private:
    std::vector<std::unique_ptr<Branch>> m_branches;
};

class BranchStep final : public EditStep {
public:
    BranchStep(const EditResult& touched, std::unique_ptr<Branch> branch, bool out)
        : EditStep(touched), m_branch(std::move(branch)), m_out(out)
    {}
    // Records out of the lists belong to the step; once they are back in, the lists own them and
    // nothing is freed.
    ~BranchStep() override
    {
        if (m_out)
            m_branch->free();
    }

protected:
    // Undo and redo each turn an addition into a deletion or back.
    void takeBack() override { toggle(); }
    void makeAgain() override { toggle(); }

private:
    void toggle()
    {
        if (m_out)
            m_branch->putBack();
        else
            m_branch->takeOut();
        m_out = !m_out;
    }

    std::unique_ptr<Branch> m_branch;
    bool m_out;
};

} // namespace

std::unique_ptr<Branch> satelliteBranch(DbState& db, SatRecord* sat)
{
    return std::make_unique<SatBranch>(db, sat);
}

std::unique_ptr<Branch> tpBranch(DbState& db, SatRecord* sat, TpRecord* tp)
{
    return std::make_unique<TpBranch>(db, sat, tp);
}

std::unique_ptr<Branch> serviceBranch(DbState& db, ServRecord* serv)
{
    return std::make_unique<ServiceBranch>(db, serv);
}

std::unique_ptr<Branch> branchGroup(std::vector<std::unique_ptr<Branch>> branches)
{
    return std::make_unique<BranchGroup>(std::move(branches));
}

// The caller has linked the record already; the step starts with it in, so the first undo takes it
// out.
EditResult withAdditionStep(EditResult result, std::unique_ptr<Branch> branch)
{
    result.step = std::make_shared<BranchStep>(result, std::move(branch), false);
    return result;
}

EditResult withRemovalStep(EditResult result, std::unique_ptr<Branch> branch)
{
    // The branch is taken out here, so the step starts out and owns the records from the start.
    branch->takeOut();
    result.step = std::make_shared<BranchStep>(result, std::move(branch), true);
    return result;
}

} // namespace edit
