/*
 * Covers the list operations on the in-memory database: appending and inserting records into
 * lists, choosing satellite ids, deleting records, bounding the service table, freeing pools,
 * rebuilding the table and filling default favourite names. Some cases work on free-standing
 * records, while most use the DbTest fixture's db and check it with expectConsistent so that the
 * tree, the table and the counters agree.
 */
#include <gtest/gtest.h>

#include "db_fixture.h"

namespace {

using namespace dbtest;
using DbListOps = DbTest;

// DB_AppendServ returns how many records the list held before the append and links the new record
// last. With a null head it returns 0 and clears the record's links.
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

// DB_InsertTp returns the position a TP was placed at, or -1 for a TP matching one already in the
// list. dup matches a's frequency but not its polarisation, so it is added, while other matches a
// and is left unlinked.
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

    // DB_FindTp returns the position of the first matching TP, passing over the one given as the
    // third argument. other matches a at 0, a finds nothing once it skips itself, and dup is at 2.
    EXPECT_EQ(DB_FindTp(&a, &other, nullptr), 0);
    EXPECT_EQ(DB_FindTp(&a, &a, &a), -1) << "the TP being edited is skipped";
    EXPECT_EQ(DB_FindTp(&a, &dup, &a), 2);
}

// The smallest free positive id is chosen: 1 when there are none, 2 when 1 and 3 are taken, and 4
// once 1, 2 and 3 are.
TEST_F(DbListOps, NewSatIdTakesTheSmallestFreeValue)
{
    EXPECT_EQ(DB_NewSatId(db), 1);
    addSat(db, "A", 1);
    addSat(db, "B", 3);
    EXPECT_EQ(DB_NewSatId(db), 2);
    addSat(db, "C", 2);
    EXPECT_EQ(DB_NewSatId(db), 4);

    // DB_CreateSat takes the next free id, sets the defaults checked below and raises satCount.
    SatRecord* created = DB_CreateSat(db, "Astra 19.2E");
    EXPECT_EQ(created->sat_id(), 4);
    EXPECT_EQ(created->lnb_low(), 5150);
    EXPECT_EQ(created->lnb_high(), 5150);
    EXPECT_EQ(created->lnb_type(), 0);
    EXPECT_EQ(created->position(), 0);
    EXPECT_EQ(db.satCount, 4);
}

// Ids 1 to 65534 are stored through a uint16 cast, so those above 32767 become negative int16
// values, and together they leave no free id.
TEST_F(DbListOps, NewSatIdIsZeroWhenEveryIdIsTaken)
{
    // Linked here with a tail: appending one by one would walk the list each time.
    SatRecord* tail = nullptr;
    for (int id = 1; id <= 65534; ++id) {
        SatRecord* sat = DB_NewSat();
        sat->set_sat_id(int16_t(uint16_t(id)));
        sat->prev = tail;
        (tail ? tail->next : db.satList) = sat;
        tail = sat;
        ++db.satCount;
    }
    EXPECT_EQ(DB_NewSatId(db), 0);
    // The second satellite holds id 2, so deleting it makes 2 the answer again.
    DB_DeleteSat(db, db.satList->next); // frees id 2
    EXPECT_EQ(DB_NewSatId(db), 2);
}

TEST_F(DbListOps, DeleteSatRemovesItsTpsAndServicesKeepingTableOrder)
{
    SatRecord* keep = addSat(db, "Keep", 1);
    SatRecord* doomed = addSat(db, "Doomed", 2);
    TpRecord* k1 = addTp(db, keep, 10700);
    addServ(db, k1, "k0");
    TpRecord* d[3] = {addTp(db, doomed, 11000), addTp(db, doomed, 11100), addTp(db, doomed, 11200)};
    addTp(db, keep, 10800);
    // Interleave the doomed services with kept ones in the table.
    for (int i = 0; i < 10; ++i) {
        addServ(db, d[i % 3], "d" + std::to_string(i));
        if (i % 4 == 0)
            addServ(db, k1, "k" + std::to_string(i + 1));
    }
    ASSERT_EQ(db.servCount, 14);
    DB_DeleteSat(db, doomed);
    EXPECT_EQ(db.satCount, 1);
    // Only Keep's TPs 10700 and 10800 remain.
    EXPECT_EQ(db.tpCount, 2);
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"k0", "k1", "k5", "k9"}));
    expectConsistent(db);
}

TEST_F(DbListOps, DeleteFirstAndOnlySatelliteFixTheHead)
{
    SatRecord* a = addSat(db, "A", 1);
    SatRecord* b = addSat(db, "B", 2);
    DB_DeleteSat(db, a);
    EXPECT_EQ(db.satList, b);
    EXPECT_EQ(b->prev, nullptr);
    DB_DeleteSat(db, b);
    EXPECT_EQ(db.satList, nullptr);
    EXPECT_EQ(db.satCount, 0);
    expectConsistent(db);
}

// DB_DeleteServ unlinks the record from its TP's list, moving firstServ when the head goes, and
// removes it from the table.
TEST_F(DbListOps, DeleteServUnlinksFromAnyPlaceInItsList)
{
    SatRecord* sat = addSat(db, "A", 1);
    TpRecord* tp = addTp(db, sat, 11000);
    ServRecord* s[4] = {addServ(db, tp, "s0"), addServ(db, tp, "s1"), addServ(db, tp, "s2"), addServ(db, tp, "s3")};
    DB_DeleteServ(db, s[1]); // middle
    DB_DeleteServ(db, s[0]); // head
    EXPECT_EQ(tp->firstServ, s[2]);
    EXPECT_EQ(s[2]->prev, nullptr);
    DB_DeleteServ(db, s[3]); // tail
    EXPECT_EQ(s[2]->next, nullptr);
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"s2"}));
    expectConsistent(db);

    ServRecord stray;
    DB_DeleteServ(db, &stray); // not in the table: nothing happens
    EXPECT_EQ(db.servCount, 1);
}

TEST_F(DbListOps, DeleteTpFreesItsServicesAndMovesTheHead)
{
    SatRecord* sat = addSat(db, "A", 1);
    TpRecord* first = addTp(db, sat, 11000);
    TpRecord* second = addTp(db, sat, 11100);
    addServ(db, first, "gone");
    addServ(db, second, "stays");
    DB_DeleteTp(db, sat, first);
    EXPECT_EQ(sat->firstTp, second);
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"stays"}));
    expectConsistent(db);
}

// The table may hold the same pointer more than once. Removal returns how many entries it took
// out, closes the gaps in order and clears the freed slots to null.
TEST_F(DbListOps, RemoveServFromTableRemovesEveryOccurrenceInOrder)
{
    ServRecord a, b, c;
    for (ServRecord* p : {&a, &b, &a, &c, &a})
        ASSERT_EQ(DB_AddServToTable(db, p), DB_OK);
    EXPECT_EQ(DB_RemoveServFromTable(db, &a), 3);
    EXPECT_EQ(db.servCount, 2);
    EXPECT_EQ(db.servTable[0], &b);
    EXPECT_EQ(db.servTable[1], &c);
    EXPECT_EQ(db.servTable[2], nullptr);
    // The table is emptied of these stack records before they go out of scope.
    DB_RemoveServFromTable(db, &b);
    DB_RemoveServFromTable(db, &c);
}

TEST_F(DbListOps, ServiceTableRefusesEntryBeyondItsSize)
{
    ServRecord serv;
    for (int i = 0; i < kServiceTableSize; ++i)
        ASSERT_EQ(DB_AddServToTable(db, &serv), DB_OK);
    EXPECT_EQ(DB_AddServToTable(db, &serv), DB_ERR_TABLE_FULL);
    EXPECT_EQ(db.servCount, kServiceTableSize);
    DB_RemoveServFromTable(db, &serv);
    EXPECT_EQ(db.servCount, 0);
}

// Freeing the pools frees the pooled services and TPs, along with any service held by a pooled TP,
// and removes them all from the table and the counters.
TEST_F(DbListOps, FreeingPoolsLowersCountsAndClearsTheTable)
{
    SatRecord* sat = addSat(db, "A", 1);
    ServRecord* linked = addServ(db, addTp(db, sat, 11000), "linked");
    for (int i = 0; i < 3; ++i) {
        ServRecord* pooled = DB_NewServ();
        DB_PoolAppendServ(db, pooled);
        ASSERT_EQ(DB_AddServToTable(db, pooled), DB_OK);
        DB_PoolAppendTp(db, DB_NewTp());
        ++db.tpCount;
    }
    // A pooled TP that already holds a service takes it along.
    ServRecord* held = DB_NewServ();
    db.tpPool->firstServ = held;
    ASSERT_EQ(DB_AddServToTable(db, held), DB_OK);
    ASSERT_EQ(db.servCount, 5);
    DB_FreeServPool(db);
    DB_FreeTpPool(db);
    EXPECT_EQ(db.servTable[0], linked);
    expectConsistent(db);
}

TEST_F(DbListOps, FreeAllEmptiesEverything)
{
    SatRecord* sat = addSat(db, "A", 1);
    addServ(db, addTp(db, sat, 11000), "x");
    DB_PoolAppendTp(db, DB_NewTp());
    DB_FreeAll(db);
    EXPECT_EQ(db.satList, nullptr);
    EXPECT_EQ(db.servTable[0], nullptr);
    expectConsistent(db);
}

// The table is rebuilt in tree order, satellite by satellite and TP by TP, whatever order the
// services were added in.
TEST_F(DbListOps, RebuildServTableFollowsTheTree)
{
    SatRecord* a = addSat(db, "A", 1);
    SatRecord* b = addSat(db, "B", 2);
    TpRecord* tb = addTp(db, b, 12000);
    TpRecord* ta = addTp(db, a, 11000);
    addServ(db, tb, "b1");
    addServ(db, ta, "a1");
    addServ(db, tb, "b2");
    DB_RebuildServTable(db);
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"a1", "b1", "b2"}));
}

// Passing false fills only the empty names, while passing true resets every name. Kinds are left
// as they are in both cases.
TEST_F(DbListOps, FavouriteDefaultsFillOnlyEmptyNames)
{
    auto& favs = db.favGroups;
    favs[0].set_name("Nachrichten");
    favs[0].set_kind(FavGroup::kTv);
    DB_SetDefaultFavNames(db, false);
    const char* expected[] = {"Nachrichten", "Sports", "Music", "Moive", "Users Fav 1", "Users Fav 2"};
    for (int g = 0; g < kFavGroupCount; ++g)
        EXPECT_EQ(favs[g].name(), expected[g]);
    DB_SetDefaultFavNames(db, true);
    EXPECT_EQ(favs[0].name(), "News");
    EXPECT_EQ(favs[0].kind(), FavGroup::kTv) << "kinds are never reset";
}

} // namespace
