/*
 * Undo step for moves and sorts. It keeps the service table's order before the edit, as given, and
 * after it, as read when the step is built; undo and redo write one list or the other back into
 * the table.
 */
#include "table_order_step.h"

#include "db/database.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace edit {
namespace {

class TableOrderStep final : public EditStep {
public:
    TableOrderStep(DbState& db, const EditResult& touched, std::vector<ServRecord*> before)
        : EditStep(touched), m_db(db), m_before(std::move(before)), m_after(tableOrder(db))
    {}

protected:
    void takeBack() override { write(m_before); }
    void makeAgain() override { write(m_after); }

private:
    void write(const std::vector<ServRecord*>& order)
    {
        const auto end = std::copy(order.begin(), order.end(), m_db.servTable.begin());
        // Slots from the new end up to the larger of the old count and the new size are set to
        // null, so a shorter order leaves no stale pointers.
        std::fill(end, m_db.servTable.begin() + std::max(m_db.servCount, static_cast<int>(order.size())), nullptr);
        m_db.servCount = static_cast<int>(order.size());
    }

    DbState& m_db;
    std::vector<ServRecord*> m_before;
    std::vector<ServRecord*> m_after;
};

} // namespace

std::vector<ServRecord*> tableOrder(const DbState& db)
{
    // The first servCount pointers, copied out.
    return {db.servTable.begin(), db.servTable.begin() + db.servCount};
}

EditResult withTableOrderStep(DbState& db, EditResult result, std::vector<ServRecord*> before)
{
    result.step = std::make_shared<TableOrderStep>(db, result, std::move(before));
    return result;
}

} // namespace edit
