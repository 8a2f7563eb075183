#include <gtest/gtest.h>

#include "db_fixture.h"

namespace {

using namespace dbtest;
using DbListOps = DbTest;

TEST_F(DbListOps, AppendServReturnsHowManyWereThere)
{
    ServRecord a, b, c;
    a.next = &c; // stale links must not survive
    a.prev = &c;
    EXPECT_EQ(DB_AppendServ(nullptr, &a), 0);
    EXPECT_EQ(a.prev, nullptr);
    EXPECT_EQ(a.next, nullptr);
    EXPECT_EQ(DB_AppendServ(&a, &b), 1);
    EXPECT_EQ(DB_AppendServ(&a, &c), 2);
    EXPECT_EQ(a.next, &b);
    EXPECT_EQ(b.prev, &a);
    EXPECT_EQ(b.next, &c);
    EXPECT_EQ(c.prev, &b);
    EXPECT_EQ(c.next, nullptr);
}

TEST_F(DbListOps, InsertTpKeepsInsertionOrderAndRefusesDuplicates)
{
    TpRecord a, b, dup, other;
    a.set_frequency(11778);
    b.set_frequency(12000);
    dup.set_frequency(11778);
    dup.set_polarisation(2); // shown as Horizontal, so not a's twin...
    other.set_frequency(11778);
    EXPECT_EQ(DB_InsertTp(nullptr, &a), 0);
    EXPECT_EQ(DB_InsertTp(&a, &b), 1);
    EXPECT_EQ(DB_InsertTp(&a, &dup), 2);
    EXPECT_EQ(DB_InsertTp(&a, &other), -1); // ...but this one is
    EXPECT_EQ(b.next, &dup);
    EXPECT_EQ(dup.next, nullptr);
    EXPECT_EQ(other.prev, nullptr);
    EXPECT_EQ(other.next, nullptr);

    EXPECT_EQ(DB_FindTp(&a, &other, nullptr), 0);
    EXPECT_EQ(DB_FindTp(&a, &a, &a), -1) << "the TP being edited is skipped";
    EXPECT_EQ(DB_FindTp(&a, &dup, &a), 2);
}

TEST_F(DbListOps, NewSatIdTakesTheSmallestFreeValue)
{
    EXPECT_EQ(DB_NewSatId(), 1);
    addSat("A", 1);
    addSat("B", 3);
    EXPECT_EQ(DB_NewSatId(), 2);
    addSat("C", 2);
    EXPECT_EQ(DB_NewSatId(), 4);

    SatRecord* created = DB_CreateSat("Astra 19.2E");
    EXPECT_EQ(created->sat_id(), 4);
    EXPECT_EQ(created->lnb_low(), 5150);
    EXPECT_EQ(created->lnb_high(), 5150);
    EXPECT_EQ(created->lnb_type(), 0);
    EXPECT_EQ(created->position(), 0);
    EXPECT_EQ(dbState().satCount, 4);
}

TEST_F(DbListOps, NewSatIdIsZeroWhenEveryIdIsTaken)
{
    // Linked here with a tail: appending one by one would walk the list each time.
    SatRecord* tail = nullptr;
    for (int id = 1; id <= 65534; ++id) {
        SatRecord* sat = DB_NewSat();
        sat->set_sat_id(int16_t(uint16_t(id)));
        sat->prev = tail;
        (tail ? tail->next : dbState().satList) = sat;
        tail = sat;
        ++dbState().satCount;
    }
    EXPECT_EQ(DB_NewSatId(), 0);
    DB_DeleteSat(dbState().satList->next); // frees id 2
    EXPECT_EQ(DB_NewSatId(), 2);
}

TEST_F(DbListOps, DeleteSatRemovesItsTpsAndServicesKeepingTableOrder)
{
    SatRecord* keep = addSat("Keep", 1);
    SatRecord* doomed = addSat("Doomed", 2);
    TpRecord* k1 = addTp(keep, 10700);
    addServ(k1, "k0");
    TpRecord* d[3] = {addTp(doomed, 11000), addTp(doomed, 11100), addTp(doomed, 11200)};
    addTp(keep, 10800);
    // Interleave the doomed services with kept ones in the table.
    for (int i = 0; i < 10; ++i) {
        addServ(d[i % 3], "d" + std::to_string(i));
        if (i % 4 == 0)
            addServ(k1, "k" + std::to_string(i + 1));
    }
    ASSERT_EQ(dbState().servCount, 14);
    DB_DeleteSat(doomed);
    EXPECT_EQ(dbState().satCount, 1);
    EXPECT_EQ(dbState().tpCount, 2);
    EXPECT_EQ(tableNames(), (std::vector<std::string>{"k0", "k1", "k5", "k9"}));
    expectConsistent();
}

TEST_F(DbListOps, DeleteFirstAndOnlySatelliteFixTheHead)
{
    SatRecord* a = addSat("A", 1);
    SatRecord* b = addSat("B", 2);
    DB_DeleteSat(a);
    EXPECT_EQ(dbState().satList, b);
    EXPECT_EQ(b->prev, nullptr);
    DB_DeleteSat(b);
    EXPECT_EQ(dbState().satList, nullptr);
    EXPECT_EQ(dbState().satCount, 0);
    expectConsistent();
}

TEST_F(DbListOps, DeleteServUnlinksFromAnyPlaceInItsList)
{
    SatRecord* sat = addSat("A", 1);
    TpRecord* tp = addTp(sat, 11000);
    ServRecord* s[4] = {addServ(tp, "s0"), addServ(tp, "s1"), addServ(tp, "s2"), addServ(tp, "s3")};
    DB_DeleteServ(s[1]); // middle
    DB_DeleteServ(s[0]); // head
    EXPECT_EQ(tp->firstServ, s[2]);
    EXPECT_EQ(s[2]->prev, nullptr);
    DB_DeleteServ(s[3]); // tail
    EXPECT_EQ(s[2]->next, nullptr);
    EXPECT_EQ(tableNames(), (std::vector<std::string>{"s2"}));
    expectConsistent();

    ServRecord stray;
    DB_DeleteServ(&stray); // not in the table: nothing happens
    EXPECT_EQ(dbState().servCount, 1);
}

TEST_F(DbListOps, DeleteTpFreesItsServicesAndMovesTheHead)
{
    SatRecord* sat = addSat("A", 1);
    TpRecord* first = addTp(sat, 11000);
    TpRecord* second = addTp(sat, 11100);
    addServ(first, "gone");
    addServ(second, "stays");
    DB_DeleteTp(sat, first);
    EXPECT_EQ(sat->firstTp, second);
    EXPECT_EQ(tableNames(), (std::vector<std::string>{"stays"}));
    expectConsistent();
}

TEST_F(DbListOps, RemoveServFromTableRemovesEveryOccurrenceInOrder)
{
    ServRecord a, b, c;
    for (ServRecord* p : {&a, &b, &a, &c, &a})
        ASSERT_EQ(DB_AddServToTable(p), DB_OK);
    EXPECT_EQ(DB_RemoveServFromTable(&a), 3);
    EXPECT_EQ(dbState().servCount, 2);
    EXPECT_EQ(dbState().servTable[0], &b);
    EXPECT_EQ(dbState().servTable[1], &c);
    EXPECT_EQ(dbState().servTable[2], nullptr);
    DB_RemoveServFromTable(&b);
    DB_RemoveServFromTable(&c);
}

TEST_F(DbListOps, ServiceTableRefusesEntryBeyondItsSize)
{
    ServRecord serv;
    for (int i = 0; i < kServiceTableSize; ++i)
        ASSERT_EQ(DB_AddServToTable(&serv), DB_OK);
    EXPECT_EQ(DB_AddServToTable(&serv), DB_ERR_TABLE_FULL);
    EXPECT_EQ(dbState().servCount, kServiceTableSize);
    DB_RemoveServFromTable(&serv);
    EXPECT_EQ(dbState().servCount, 0);
}

TEST_F(DbListOps, FreeingPoolsLowersCountsAndClearsTheTable)
{
    SatRecord* sat = addSat("A", 1);
    ServRecord* linked = addServ(addTp(sat, 11000), "linked");
    for (int i = 0; i < 3; ++i) {
        ServRecord* pooled = DB_NewServ();
        DB_PoolAppendServ(pooled);
        ASSERT_EQ(DB_AddServToTable(pooled), DB_OK);
        DB_PoolAppendTp(DB_NewTp());
        ++dbState().tpCount;
    }
    // A pooled TP that already holds a service takes it along.
    ServRecord* held = DB_NewServ();
    dbState().tpPool->firstServ = held;
    ASSERT_EQ(DB_AddServToTable(held), DB_OK);
    ASSERT_EQ(dbState().servCount, 5);
    DB_FreeServPool();
    DB_FreeTpPool();
    EXPECT_EQ(dbState().servTable[0], linked);
    expectConsistent();
}

TEST_F(DbListOps, FreeAllEmptiesEverything)
{
    SatRecord* sat = addSat("A", 1);
    addServ(addTp(sat, 11000), "x");
    DB_PoolAppendTp(DB_NewTp());
    DB_FreeAll();
    EXPECT_EQ(dbState().satList, nullptr);
    EXPECT_EQ(dbState().servTable[0], nullptr);
    expectConsistent();
}

TEST_F(DbListOps, RebuildServTableFollowsTheTree)
{
    SatRecord* a = addSat("A", 1);
    SatRecord* b = addSat("B", 2);
    TpRecord* tb = addTp(b, 12000);
    TpRecord* ta = addTp(a, 11000);
    addServ(tb, "b1");
    addServ(ta, "a1");
    addServ(tb, "b2");
    DB_RebuildServTable();
    EXPECT_EQ(tableNames(), (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST_F(DbListOps, FavouriteDefaultsFillOnlyEmptyNames)
{
    auto& favs = dbState().favGroups;
    favs[0].set_name("Nachrichten");
    favs[0].set_kind(FavGroup::kTv);
    DB_SetDefaultFavNames(false);
    const char* expected[] = {"Nachrichten", "Sports", "Music", "Moive", "Users Fav 1", "Users Fav 2"};
    for (int g = 0; g < kFavGroupCount; ++g)
        EXPECT_EQ(favs[g].name(), expected[g]);
    DB_SetDefaultFavNames(true);
    EXPECT_EQ(favs[0].name(), "News");
    EXPECT_EQ(favs[0].kind(), FavGroup::kTv) << "kinds are never reset";
}

} // namespace
