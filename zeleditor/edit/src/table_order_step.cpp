#include "table_order_step.h"

#include "db/database.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace edit {
namespace {

class TableOrderStep final : public EditStep {
public:
    TableOrderStep(const EditResult& touched, std::vector<ServRecord*> before)
        : EditStep(touched), m_before(std::move(before)), m_after(tableOrder())
    {}

protected:
    void takeBack() override { write(m_before); }
    void makeAgain() override { write(m_after); }

private:
    static void write(const std::vector<ServRecord*>& order)
    {
        DbState& s = dbState();
        const auto end = std::copy(order.begin(), order.end(), s.servTable.begin());
        std::fill(end, s.servTable.begin() + std::max(s.servCount, static_cast<int>(order.size())), nullptr);
        s.servCount = static_cast<int>(order.size());
    }

    std::vector<ServRecord*> m_before;
    std::vector<ServRecord*> m_after;
};

} // namespace

std::vector<ServRecord*> tableOrder()
{
    const DbState& s = dbState();
    return {s.servTable.begin(), s.servTable.begin() + s.servCount};
}

EditResult withTableOrderStep(EditResult result, std::vector<ServRecord*> before)
{
    result.step = std::make_shared<TableOrderStep>(result, std::move(before));
    return result;
}

} // namespace edit
