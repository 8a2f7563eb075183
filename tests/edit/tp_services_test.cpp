/*
 * Checks that tpServices lists a TP's services of one kind with the last added first, and returns
 * nothing for a null TP.
 */
#include <gtest/gtest.h>

#include "db_fixture.h"

#include "edit/tp_services.h"

#include <string>
#include <vector>

namespace {

using namespace dbtest;
using edit::ServiceKind;

std::vector<std::string> names(const std::vector<const ServRecord*>& services)
{
    std::vector<std::string> texts;
    for (const ServRecord* serv : services)
        texts.push_back(serv->prog_name());
    return texts;
}

TEST_F(DbTest, TpServicesListEachKindLastFirst)
{
    TpRecord* tp = addTp(db, addSat(db, "Sat", 1), 11000);
    addServ(db, tp, "T1");
    // Only R1 and R2 get VID 0 and list as radio; the T services keep addServ's default VID and
    // list as TV.
    addServ(db, tp, "R1", 0);
    addServ(db, tp, "T2");
    addServ(db, tp, "R2", 0);
    addServ(db, tp, "T3");
    EXPECT_EQ(names(edit::tpServices(tp, ServiceKind::Tv)), (std::vector<std::string>{"T3", "T2", "T1"}));
    EXPECT_EQ(names(edit::tpServices(tp, ServiceKind::Radio)), (std::vector<std::string>{"R2", "R1"}));
    EXPECT_TRUE(edit::tpServices(nullptr, ServiceKind::Tv).empty());
}

} // namespace
