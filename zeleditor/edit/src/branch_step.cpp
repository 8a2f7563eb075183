#include "branch_step.h"

#include "edit/selection.h"

#include "db/database.h"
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
    void take(const std::unordered_set<const ServRecord*>& leaving)
    {
        DbState& s = dbState();
        m_slots.clear();
        int kept = 0;
        for (int slot = 0; slot < s.servCount; ++slot) {
            ServRecord* serv = s.servTable[static_cast<size_t>(slot)];
            if (leaving.count(serv))
                m_slots.emplace_back(slot, serv);
            else
                s.servTable[static_cast<size_t>(kept++)] = serv;
        }
        std::fill(s.servTable.begin() + kept, s.servTable.begin() + s.servCount, nullptr);
        s.servCount = kept;
    }

    void restore()
    {
        // Merged from the back: every slot was taken in the table as it was.
        DbState& s = dbState();
        const auto total = s.servCount + static_cast<int>(m_slots.size());
        int read = s.servCount - 1;
        size_t cut = m_slots.size();
        for (int slot = total - 1; slot >= 0; --slot) {
            if (cut > 0 && m_slots[cut - 1].first == slot)
                s.servTable[static_cast<size_t>(slot)] = m_slots[--cut].second;
            else
                s.servTable[static_cast<size_t>(slot)] = s.servTable[static_cast<size_t>(read--)];
        }
        s.servCount = total;
    }

private:
    std::vector<std::pair<int, ServRecord*>> m_slots;
};

std::unordered_set<const ServRecord*> servicesOf(const TpRecord* tp)
{
    std::unordered_set<const ServRecord*> services;
    for (const ServRecord* serv = tp->firstServ; serv; serv = serv->next)
        services.insert(serv);
    return services;
}

void dropSelected(const std::unordered_set<const ServRecord*>& services)
{
    Selection& sel = selection();
    if (sel.serv && services.count(sel.serv))
        sel.serv = nullptr;
}

class SatBranch final : public Branch {
public:
    explicit SatBranch(SatRecord* sat) : m_sat(sat) {}

    void takeOut() override
    {
        std::unordered_set<const ServRecord*> services;
        m_tps = 0;
        Selection& sel = selection();
        for (const TpRecord* tp = m_sat->firstTp; tp; tp = tp->next, ++m_tps) {
            services.merge(servicesOf(tp));
            if (sel.tp == tp)
                sel.tp = nullptr;
        }
        dropSelected(services);
        if (sel.sat == m_sat)
            sel.sat = nullptr;
        m_cut.take(services);
        DbState& s = dbState();
        m_prev = m_sat->prev;
        db::chain::unlink(s.satList, m_sat);
        --s.satCount;
        s.tpCount -= m_tps;
    }
    void putBack() override
    {
        DbState& s = dbState();
        db::chain::linkAfter(s.satList, m_prev, m_sat);
        ++s.satCount;
        s.tpCount += m_tps;
        m_cut.restore();
    }
    void free() override
    {
        db::freeTpChain(m_sat->firstTp);
        delete m_sat;
    }

private:
    SatRecord* m_sat;
    SatRecord* m_prev = nullptr;
    int m_tps = 0;
    TableCut m_cut;
};

class TpBranch final : public Branch {
public:
    TpBranch(SatRecord* sat, TpRecord* tp) : m_sat(sat), m_tp(tp) {}

    void takeOut() override
    {
        const std::unordered_set<const ServRecord*> services = servicesOf(m_tp);
        dropSelected(services);
        if (selection().tp == m_tp)
            selection().tp = nullptr;
        m_cut.take(services);
        m_prev = m_tp->prev;
        db::chain::unlink(m_sat->firstTp, m_tp);
        --dbState().tpCount;
    }
    void putBack() override
    {
        db::chain::linkAfter(m_sat->firstTp, m_prev, m_tp);
        ++dbState().tpCount;
        m_cut.restore();
    }
    void free() override
    {
        db::chain::freeAll(m_tp->firstServ);
        delete m_tp;
    }

private:
    SatRecord* m_sat;
    TpRecord* m_tp;
    TpRecord* m_prev = nullptr;
    TableCut m_cut;
};

TpRecord* owningTp(const ServRecord* serv)
{
    for (SatRecord* sat = dbState().satList; sat; sat = sat->next)
        for (TpRecord* tp = sat->firstTp; tp; tp = tp->next)
            for (const ServRecord* s = tp->firstServ; s; s = s->next)
                if (s == serv)
                    return tp;
    return nullptr;
}

class ServiceBranch final : public Branch {
public:
    explicit ServiceBranch(ServRecord* serv) : m_serv(serv) {}

    void takeOut() override
    {
        dropSelected({m_serv});
        m_cut.take({m_serv});
        // A service only in the table (none is, after a load) has no list to leave.
        m_tp = owningTp(m_serv);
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

std::unique_ptr<Branch> satelliteBranch(SatRecord* sat)
{
    return std::make_unique<SatBranch>(sat);
}

std::unique_ptr<Branch> tpBranch(SatRecord* sat, TpRecord* tp)
{
    return std::make_unique<TpBranch>(sat, tp);
}

std::unique_ptr<Branch> serviceBranch(ServRecord* serv)
{
    return std::make_unique<ServiceBranch>(serv);
}

std::unique_ptr<Branch> branchGroup(std::vector<std::unique_ptr<Branch>> branches)
{
    return std::make_unique<BranchGroup>(std::move(branches));
}

EditResult withAdditionStep(EditResult result, std::unique_ptr<Branch> branch)
{
    result.step = std::make_shared<BranchStep>(result, std::move(branch), false);
    return result;
}

EditResult withRemovalStep(EditResult result, std::unique_ptr<Branch> branch)
{
    branch->takeOut();
    result.step = std::make_shared<BranchStep>(result, std::move(branch), true);
    return result;
}

} // namespace edit
