#pragma once
// The step of an addition or a deletion: a branch of the lists (a satellite
// with its TPs and services, a TP with its services, or one service) taken
// out and put back where it stood, the same records each time, so that the
// steps below keep pointing at live records.
#include "edit/edit_step.h"

#include <memory>
#include <vector>

struct DbState;

namespace edit {

class Branch {
public:
    virtual ~Branch() = default;
    // Out of the lists, the counts and the service table, and out of the
    // selection too.
    virtual void takeOut() = 0;
    virtual void putBack() = 0;
    // Frees the records of a branch that is out.
    virtual void free() = 0;
};

std::unique_ptr<Branch> satelliteBranch(DbState& db, SatRecord* sat);
std::unique_ptr<Branch> tpBranch(DbState& db, SatRecord* sat, TpRecord* tp);
std::unique_ptr<Branch> serviceBranch(DbState& db, ServRecord* serv);
// Several branches as one: out in their order, back in the reverse order, so
// each finds the lists as it left them.
std::unique_ptr<Branch> branchGroup(std::vector<std::unique_ptr<Branch>> branches);

// `result` of an addition of the branch, which is in the lists, with its step.
EditResult withAdditionStep(EditResult result, std::unique_ptr<Branch> branch);
// Takes the branch out now; `result` with the step that puts it back.
EditResult withRemovalStep(EditResult result, std::unique_ptr<Branch> branch);

} // namespace edit
