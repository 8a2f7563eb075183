#include "edit/replace_lists.h"

#include "db/database.h"
#include "edit/edit_step.h"

namespace edit {
namespace {

// Holds whichever lists are out: the old ones after the edit and a redo,
// the new ones after an undo. The document's database object stays the
// same, so that every other step and view still points at it.
class ReplaceListsStep final : public EditStep {
public:
    ReplaceListsStep(DbState& db, const EditResult& touched, std::unique_ptr<DbState> out)
        : EditStep(touched), m_db(db), m_out(std::move(out))
    {}

protected:
    void takeBack() override { DB_SwapState(m_db, *m_out); }
    void makeAgain() override { DB_SwapState(m_db, *m_out); }

private:
    DbState& m_db;
    std::unique_ptr<DbState> m_out;
};

} // namespace

EditResult replaceLists(DbState& db, std::unique_ptr<DbState> next)
{
    if (!next)
        return EditResult::refused(Refusal::NoTarget);
    DB_SwapState(db, *next);
    EditResult result{Change::ListsReplaced};
    result.step = std::make_shared<ReplaceListsStep>(db, result, std::move(next));
    return result;
}

} // namespace edit
