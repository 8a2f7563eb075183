// A chosen channel order for one kind: it fills the kind's own slots, and
// anything but the kind's services each once is refused untouched.
#include <gtest/gtest.h>

#include "db_fixture.h"

#include "edit/apply_service_order.h"

#include <vector>

namespace {

using namespace dbtest;
using edit::Change;
using edit::ServiceKind;
using Names = std::vector<std::string>;

class ApplyServiceOrder : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TpRecord* tp = addTp(db, addSat(db, "Sat", 1), 11000);
        // Radio services (names from R) sit between the TV ones.
        for (const char* name : {"T1", "R1", "T2", "T3", "R2", "T4"})
            m_servs.push_back(addServ(db, tp, name, name[0] == 'R' ? 0 : 101));
    }
    ServRecord* serv(int i) const { return m_servs[size_t(i)]; }

    std::vector<ServRecord*> m_servs;
};

TEST_F(ApplyServiceOrder, FillsTheKindsSlotsAndLeavesTheOtherKindInPlace)
{
    const edit::EditResult tv = edit::applyServiceOrder(db, ServiceKind::Tv, {serv(5), serv(2), serv(0), serv(3)});
    EXPECT_EQ(tv.change, Change::ServicesSorted);
    EXPECT_NE(tv.step, nullptr);
    EXPECT_EQ(tableNames(db), (Names{"T4", "R1", "T2", "T1", "R2", "T3"}));

    EXPECT_EQ(edit::applyServiceOrder(db, ServiceKind::Radio, {serv(4), serv(1)}).change, Change::ServicesSorted);
    EXPECT_EQ(tableNames(db), (Names{"T4", "R2", "T2", "T1", "R1", "T3"}));
    expectConsistent(db);
}

TEST_F(ApplyServiceOrder, TheOrderThereAlreadyChangesNothing)
{
    const edit::EditResult same = edit::applyServiceOrder(db, ServiceKind::Radio, {serv(1), serv(4)});
    EXPECT_FALSE(same.done());
    EXPECT_FALSE(same.refusedFor(edit::Refusal::OutOfRange));
}

TEST_F(ApplyServiceOrder, RefusesAnOrderThatIsNotTheKindsServicesEachOnce)
{
    const std::vector<std::vector<ServRecord*>> refused = {
        {serv(5), serv(2), serv(0)}, // one left out
        {serv(5), serv(2), serv(0), serv(3), serv(3)}, // one twice, count too high
        {serv(5), serv(2), serv(0), serv(0)}, // one twice in place of another
        {serv(5), serv(2), serv(0), serv(1)}, // a radio service
        {serv(5), serv(2), serv(0), nullptr},
    };
    for (const std::vector<ServRecord*>& order : refused) {
        EXPECT_TRUE(edit::applyServiceOrder(db, ServiceKind::Tv, order).refusedFor(edit::Refusal::OutOfRange))
            << order.size();
        EXPECT_EQ(tableNames(db), (Names{"T1", "R1", "T2", "T3", "R2", "T4"}));
    }
}

} // namespace
