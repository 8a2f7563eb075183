// The service edits: moves and sorts over the interleaved table, the number
// limits, flags, renames and deletions, and that the name sort gives the
// order of repeated neighbour swaps exactly.
#include <gtest/gtest.h>

#include "db_fixture.h"

#include "edit/edit_step.h"
#include "edit/selection.h"
#include "edit/service_edits.h"

#include <random>

namespace {

using namespace dbtest;
using edit::Change;
using edit::Refusal;
using edit::ServiceKind;
using edit::ServiceNumber;

// A VID of 0 makes a service radio, as setServiceNumber shows below; addServ's default VID makes
// TV.
constexpr int16_t kRadio = 0;

class ServiceEdits : public DbTest {
protected:
    edit::Selection selection;
    void SetUp() override
    {
        DbTest::SetUp();
        m_tp = addTp(db, addSat(db, "Sat", 1), 11000);
    }
    ServRecord* tv(const std::string& name) { return addServ(db, m_tp, name); }
    ServRecord* radio(const std::string& name) { return addServ(db, m_tp, name, kRadio); }
    // A name starting with 'R' makes a radio service and any other a TV one, so in {"b", "R9",
    // "B"} only R9 is radio.
    void addTable(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            name[0] == 'R' ? radio(name) : tv(name);
    }

    TpRecord* m_tp = nullptr;
};

// The passes the sort must match: swap neighbouring services of the kind
// (other kinds between them) while the first name is greater, until a pass
// makes no swap.
void sortByRepeatedPasses(DbState& s, ServiceKind kind)
{
    // A bubble sort over the slots of one kind only: services of the other kind never move, and
    // the loop ends after the first pass without a swap.
    for (bool swapped = true; swapped;) {
        swapped = false;
        // -1 means no service of the kind seen yet in this pass.
        int previous = -1;
        for (int i = 0; i < s.servCount; ++i) {
            if (!edit::isOfKind(s.servTable[i], kind))
                continue;
            // The strict > leaves equal names in place, so services with the same name keep their
            // relative order.
            if (previous >= 0 && s.servTable[previous]->prog_name() > s.servTable[i]->prog_name()) {
                std::swap(s.servTable[previous], s.servTable[i]);
                swapped = true;
            }
            // Set after a swap too, so the greater name now at i is carried on to the next
            // comparison.
            previous = i;
        }
    }
}

TEST_F(ServiceEdits, MoveCarriesTheOtherKindAlongWithTheBlock)
{
    addTable({"T1", "R1", "T2", "R2", "T3"});
    // The TV rows are slots 0, 2 and 4; moving row 0 to row 2 rotates slots 0 to 4 left by one, so
    // T1 goes to slot 4 and R1, T2, R2, T3 each shift up a slot.
    const edit::EditResult down = edit::moveService(db, ServiceKind::Tv, 0, 2);
    EXPECT_EQ(down.change, Change::ServiceMoved);
    EXPECT_EQ(down.index, 2);
    EXPECT_EQ(down.serv->prog_name(), "T1");
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"R1", "T2", "R2", "T3", "T1"}));

    // Upwards the block shifts the other way: T1 lands in T2's slot.
    EXPECT_EQ(edit::moveService(db, ServiceKind::Tv, 2, 0).change, Change::ServiceMoved);
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"R1", "T1", "T2", "R2", "T3"}));

    // Radio row 1 (R2, slot 3) to row 0 rotates slots 0 to 3 right by one, carrying T1 and T2 down
    // a slot.
    EXPECT_EQ(edit::moveService(db, ServiceKind::Radio, 1, 0).change, Change::ServiceMoved);
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"R2", "R1", "T1", "T2", "T3"}));
    expectConsistent(db);
}

TEST_F(ServiceEdits, MoveRefusesRowsOutsideTheKind)
{
    addTable({"T1", "R1", "T2"});
    const auto before = tableNames(db);
    // Position 0 from the service dialog is row -1.
    for (auto [from, to] : {std::pair{0, -1}, {-1, 0}, {0, 2}, {2, 0}, {5, 1}})
        EXPECT_TRUE(edit::moveService(db, ServiceKind::Tv, from, to).refusedFor(Refusal::OutOfRange))
            << from << "->" << to;
    EXPECT_TRUE(edit::moveService(db, ServiceKind::Radio, 0, 1).refusedFor(Refusal::OutOfRange));
    // A move onto its own row is not done and leaves the table as it was.
    EXPECT_FALSE(edit::moveService(db, ServiceKind::Tv, 1, 1).done());
    EXPECT_EQ(tableNames(db), before);
}

TEST_F(ServiceEdits, BlockMoveGathersTheRowsAtTheEndsAndInTheMiddle)
{
    const std::vector<std::string> start = {"T1", "R1", "T2", "R2", "T3", "T4", "R3", "T5"};
    struct Case {
        std::vector<int> rows;
        int to;
        std::vector<std::string> table;
    };
    // In the first case TV rows 0 and 2 hold T1 and T3; afterwards the TV order is T2, T4, T5, T1,
    // T3, so the block starts at row 3, and the radio services have changed slots too.
    const Case cases[] = {
        {{0, 2}, 3, {"R1", "T2", "R2", "T4", "R3", "T5", "T1", "T3"}},
        {{3, 4}, 0, {"T4", "T5", "T1", "R1", "T2", "R2", "T3", "R3"}},
        {{0, 4}, 1, {"R1", "T2", "T1", "T5", "R2", "T3", "T4", "R3"}},
        {{1, 2, 4}, 0, {"T2", "T3", "T5", "T1", "R1", "R2", "T4", "R3"}},
        // Gathering at the first of them.
        {{1, 3}, 1, {"T1", "R1", "R2", "T2", "T4", "T3", "R3", "T5"}},
    };
    for (const Case& c : cases) {
        DB_ResetState(db);
        m_tp = addTp(db, addSat(db, "Sat", 1), 11000);
        addTable(start);
        const edit::EditResult result = edit::moveServices(db, ServiceKind::Tv, c.rows, c.to);
        EXPECT_EQ(result.change, Change::ServiceMoved) << c.to;
        EXPECT_EQ(result.index, c.to);
        // result.serv is the service now at the block's first row, and blockRows the block's size.
        EXPECT_EQ(result.serv, edit::serviceAtRow(db, ServiceKind::Tv, c.to));
        EXPECT_EQ(result.blockRows, int(c.rows.size()));
        EXPECT_EQ(tableNames(db), c.table) << "rows from " << c.rows.front() << " to " << c.to;
        expectConsistent(db);
        // Made again, the move reports the same block, so the list can select it again.
        result.step->undo();
        const edit::EditResult redone = result.step->redo();
        EXPECT_EQ(redone.index, c.to);
        EXPECT_EQ(redone.blockRows, int(c.rows.size()));
        EXPECT_EQ(tableNames(db), c.table);
    }
}

TEST_F(ServiceEdits, BlockMoveOfOneRowIsTheSingleMove)
{
    const std::vector<std::string> start = {"R0", "T1", "R1", "T2", "R2", "R3", "T3", "T4", "R4"};
    // Every pair of the four TV rows, each from a fresh table, so moveServices with one row must
    // match moveService both in the table and in whether it was done.
    for (int from = 0; from < 4; ++from)
        for (int to = 0; to < 4; ++to) {
            DB_ResetState(db);
            m_tp = addTp(db, addSat(db, "Sat", 1), 11000);
            addTable(start);
            const bool moved = edit::moveService(db, ServiceKind::Tv, from, to).done();
            const auto single = tableNames(db);
            DB_ResetState(db);
            m_tp = addTp(db, addSat(db, "Sat", 1), 11000);
            addTable(start);
            EXPECT_EQ(edit::moveServices(db, ServiceKind::Tv, {from}, to).done(), moved);
            EXPECT_EQ(tableNames(db), single) << from << "->" << to;
        }
}

TEST_F(ServiceEdits, BlockMoveRefusesBadRowsAndLeavesABlockInPlaceAlone)
{
    addTable({"T1", "R1", "T2", "R2", "T3"});
    const auto before = tableNames(db);
    // Refused: no rows, rows out of order or repeated, a negative row, a row past the three TV
    // rows, a target below 0, and {0, 1} to 2, where a block of two fits no later than row 1.
    const std::pair<std::vector<int>, int> refused[] = {
        {{}, 0}, {{1, 0}, 0}, {{1, 1}, 0}, {{-1}, 0}, {{3}, 0}, {{0, 1}, 2}, {{0}, -1},
    };
    for (const auto& [rows, to] : refused)
        EXPECT_TRUE(edit::moveServices(db, ServiceKind::Tv, rows, to).refusedFor(Refusal::OutOfRange)) << to;
    // A block already at its target, and the whole kind moved to 0, are not done and change
    // nothing.
    EXPECT_FALSE(edit::moveServices(db, ServiceKind::Tv, {1, 2}, 1).done());
    EXPECT_FALSE(edit::moveServices(db, ServiceKind::Tv, {0, 1, 2}, 0).done());
    EXPECT_EQ(tableNames(db), before);
}

TEST_F(ServiceEdits, NameSortPutsCapitalsFirstAndLeavesTheOtherKindInItsSlots)
{
    addTable({"b", "R9", "B", "R1", "a"});
    // TV slots 0, 2 and 4 hold b, B and a; capitals sort before small letters, so they become B,
    // a, b while R9 and R1 stay in slots 1 and 3.
    EXPECT_EQ(edit::sortServicesByName(db, ServiceKind::Tv).change, Change::ServicesSorted);
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"B", "R9", "a", "R1", "b"}));
    EXPECT_FALSE(edit::sortServicesByName(db, ServiceKind::Tv).done()) << "sorted already";

    // With every service on the one TP, sorting by satellite here gives back the order the
    // services were added in.
    EXPECT_EQ(edit::sortServicesBySatellite(db).change, Change::ServicesSorted);
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"b", "R9", "B", "R1", "a"}));
    EXPECT_FALSE(edit::sortServicesBySatellite(db).done());
    expectConsistent(db);
}

TEST_F(ServiceEdits, NameSortOrdersPrefixesHighBytesAndEqualNames)
{
    ServRecord* first = tv("ab");
    tv("\xE9t\xE9");
    tv("a");
    ServRecord* second = tv("ab");
    tv("Z");
    edit::sortServicesByName(db, ServiceKind::Tv);
    // Z comes before a, a prefix before the longer name, the name starting with byte 0xE9 after
    // the ASCII ones, and the two named ab keep the order they were added in.
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"Z", "a", "ab", "ab", "\xE9t\xE9"}));
    EXPECT_EQ(db.servTable[2], first);
    EXPECT_EQ(db.servTable[3], second);
}

TEST_F(ServiceEdits, NameSortGivesTheOrderOfRepeatedPasses)
{
    // Few letters, so that equal names and prefixes are common.
    const std::vector<std::string> pieces = {"", "a", "b", "B", "ab", "a\xFF", "ba", "A"};
    // A fixed seed makes each round the same from run to run, so a failing round can be replayed.
    std::mt19937 random(13);
    for (int round = 0; round < 200; ++round) {
        DB_ResetState(db);
        m_tp = addTp(db, addSat(db, "Sat", 1), 11000);
        const int count = int(random() % 40);
        for (int i = 0; i < count; ++i) {
            const std::string name = pieces[random() % pieces.size()] + pieces[random() % pieces.size()];
            // Two empty pieces give an empty name, replaced by "a"; two in three services get VID
            // 101 and are TV, the rest radio.
            addServ(db, m_tp, name.empty() ? "a" : name, random() % 3 ? 101 : kRadio);
        }
        const auto kind = round % 2 ? ServiceKind::Radio : ServiceKind::Tv;
        // The start order is saved, the repeated passes give the expected order, then the start is
        // copied back so the real sort begins from the same table.
        const std::vector<ServRecord*> start(db.servTable.begin(), db.servTable.begin() + count);
        sortByRepeatedPasses(db, kind);
        const std::vector<ServRecord*> expected(db.servTable.begin(), db.servTable.begin() + count);
        std::copy(start.begin(), start.end(), db.servTable.begin());
        edit::sortServicesByName(db, kind);
        const std::vector<ServRecord*> sorted(db.servTable.begin(), db.servTable.begin() + count);
        ASSERT_EQ(sorted, expected) << "round " << round;
    }
}

TEST_F(ServiceEdits, NumbersKeepTheirLimits)
{
    ServRecord* serv = tv("S");
    struct Case {
        ServiceNumber which;
        int value;
        bool stored;
    };
    // The cases run in order on one service, so a refused value must leave the one stored before
    // it: Sid 65536 leaves 40000.
    const Case cases[] = {
        {ServiceNumber::Vid, 9999, true},   {ServiceNumber::Vid, 10000, false}, {ServiceNumber::Aid, 10000, false},
        {ServiceNumber::Pcr, 9999, true},   {ServiceNumber::Sid, 65535, true},  {ServiceNumber::Sid, 40000, true},
        {ServiceNumber::Sid, 65536, false}, {ServiceNumber::Pmt, 65535, true},  {ServiceNumber::Pmt, -1, false},
    };
    for (const Case& c : cases) {
        const int was = edit::serviceNumber(serv, c.which);
        const edit::EditResult result = edit::setServiceNumber(serv, c.which, c.value);
        EXPECT_EQ(result.done(), c.stored) << c.value;
        EXPECT_EQ(result.refusedFor(Refusal::OutOfRange), !c.stored) << c.value;
        EXPECT_EQ(edit::serviceNumber(serv, c.which), c.stored ? c.value : was) << c.value;
    }
    EXPECT_FALSE(edit::setServiceNumber(serv, ServiceNumber::Sid, 40000).done()) << "the same value again";
    // 40000 does not fit int16_t and is stored as 40000 - 65536 = -25536, while serviceNumber
    // reads it back as 40000.
    EXPECT_EQ(serv->sid(), int16_t(40000 - 65536));

    EXPECT_FALSE(serv->isRadio());
    // Setting a TV service's VID to 0 changes its kind to radio.
    EXPECT_EQ(edit::setServiceNumber(serv, ServiceNumber::Vid, 0).change, Change::ServiceNumber);
    EXPECT_TRUE(serv->isRadio());
    EXPECT_TRUE(edit::setServiceNumber(nullptr, ServiceNumber::Vid, 1).refusedFor(Refusal::NoTarget));
}

TEST_F(ServiceEdits, FlagsSetAndClearTheirOwnBits)
{
    ServRecord* serv = tv("S");
    // A favourite bit set beforehand shows that the flags leave the other bits alone.
    serv->set_attr(ServRecord::favBit(0));
    EXPECT_EQ(edit::setServiceFlag(serv, edit::ServiceFlag::Cas, true).change, Change::ServiceFlag);
    EXPECT_EQ(edit::setServiceFlag(serv, edit::ServiceFlag::Skip, true).change, Change::ServiceFlag);
    EXPECT_EQ(serv->attr(), ServRecord::favBit(0) | ServRecord::kAttrCas | ServRecord::kAttrSkip);
    EXPECT_FALSE(edit::setServiceFlag(serv, edit::ServiceFlag::Cas, true).done());
    // Clearing Cas and setting Lock leave the favourite and Skip bits as they were.
    EXPECT_EQ(edit::setServiceFlag(serv, edit::ServiceFlag::Cas, false).change, Change::ServiceFlag);
    EXPECT_EQ(edit::setServiceFlag(serv, edit::ServiceFlag::Lock, true).change, Change::ServiceFlag);
    EXPECT_EQ(serv->attr(), ServRecord::favBit(0) | ServRecord::kAttrLock | ServRecord::kAttrSkip);
}

TEST_F(ServiceEdits, RenameRefusesAnEmptyName)
{
    ServRecord* serv = tv("Old");
    EXPECT_TRUE(edit::renameService(serv, "").refusedFor(Refusal::EmptyName));
    EXPECT_EQ(serv->prog_name(), "Old");
    EXPECT_EQ(edit::renameService(serv, "A name too long").change, Change::ServiceRenamed);
    // The 15-character name is cut to its first 13, and the cut name given again is no change.
    EXPECT_EQ(serv->prog_name(), "A name too lo");
    EXPECT_FALSE(edit::renameService(serv, "A name too lo").done());
}

TEST_F(ServiceEdits, DeleteReportsTheRowAndDropsTheSelection)
{
    addTable({"T1", "R1", "T2", "R2"});
    ServRecord* doomed = edit::serviceAtRow(db, ServiceKind::Radio, 1);
    ASSERT_EQ(doomed->prog_name(), "R2");
    selection.serv = doomed;
    const edit::EditResult result = edit::deleteService(db, doomed);
    edit::dropStale(selection, db);
    EXPECT_EQ(result.change, Change::ServiceDeleted);
    // index is the row R2 had among the radio services, not its table slot 3.
    EXPECT_EQ(result.index, 1);
    EXPECT_EQ(selection.serv, nullptr);
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"T1", "R1", "T2"}));
    EXPECT_TRUE(edit::deleteService(db, doomed).refusedFor(Refusal::NoTarget)) << "gone already";
    EXPECT_EQ(edit::serviceAtRow(db, ServiceKind::Radio, 1), nullptr);
    // After the deletion the TV services sit in table slots 0 and 2.
    EXPECT_EQ(edit::kindSlots(db, ServiceKind::Tv), (std::vector<int>{0, 2}));
    expectConsistent(db);
}

} // namespace
