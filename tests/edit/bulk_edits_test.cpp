// Edits of several services as one step: a flag or a favourite group on
// all of them, every other attribute bit kept, the toggle's rule, and a
// block of rows moved to the top, the bottom or a channel number.
#include <gtest/gtest.h>

#include "db_fixture.h"

#include "edit/edit_step.h"
#include "edit/favourites.h"
#include "edit/row_block.h"
#include "edit/service_edits.h"

#include "db/database.h"

#include <cstdint>
#include <functional>

namespace {

using namespace dbtest;
using edit::Change;
using edit::Refusal;
using edit::ServiceFlag;
using edit::ServiceKind;

// These are the bits every case must keep: a fixed mask plus CAS and favourite 5. The CAS and
// favourite-5 cases remove their own bit from this baseline through ~c.bit.
constexpr uint16_t kOtherBits = 0x8001 | ServRecord::kAttrCas | ServRecord::favBit(5);

// Six services sit on one transponder in the order T1 R1 T2 T3 R2 T4. Names starting with R get
// type 0 and the others get 101.
class BulkEdits : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TpRecord* tp = addTp(db, addSat(db, "Sat", 1), 11000);
        for (const char* name : {"T1", "R1", "T2", "T3", "R2", "T4"})
            m_servs.push_back(addServ(db, tp, name, name[0] == 'R' ? 0 : 101));
    }
    // Takes a snapshot of the attributes in m_servs order, for comparing states across edit, undo
    // and redo.
    std::vector<uint16_t> attrs() const
    {
        std::vector<uint16_t> all;
        for (const ServRecord* serv : m_servs)
            all.push_back(serv->attr());
        return all;
    }
    std::vector<ServRecord*> m_servs;
};

TEST_F(BulkEdits, BitsSetAndClearOnSeveralAsOneStepKeepingTheOthers)
{
    struct Case {
        const char* name;
        uint16_t bit;
        // The flag and favourite setters share one signature, so a single loop can check them all.
        std::function<edit::EditResult(const std::vector<ServRecord*>&, bool)> edit;
    };
    const Case cases[] = {
        {"Lock", ServRecord::kAttrLock,
         [](const auto& servs, bool on) { return edit::setServicesFlag(servs, ServiceFlag::Lock, on); }},
        {"Skip", ServRecord::kAttrSkip,
         [](const auto& servs, bool on) { return edit::setServicesFlag(servs, ServiceFlag::Skip, on); }},
        {"Cas", ServRecord::kAttrCas,
         [](const auto& servs, bool on) { return edit::setServicesFlag(servs, ServiceFlag::Cas, on); }},
        {"Group 0", ServRecord::favBit(0), [](const auto& servs, bool on) { return edit::setFavourite(servs, 0, on); }},
        {"Group 2", ServRecord::favBit(2), [](const auto& servs, bool on) { return edit::setFavourite(servs, 2, on); }},
        {"Group 5", ServRecord::favBit(5), [](const auto& servs, bool on) { return edit::setFavourite(servs, 5, on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ServRecord* serv : m_servs)
            serv->set_attr(kOtherBits & ~c.bit);
        m_servs[3]->set_attr(kOtherBits | c.bit); // holds it already
        const std::vector<uint16_t> found = attrs();
        // The chosen services are T1, T3 (which already holds the bit) and R2.
        const std::vector<ServRecord*> chosen{m_servs[0], m_servs[3], m_servs[4]};

        edit::EditResult on = c.edit(chosen, true);
        EXPECT_EQ(on.change, Change::ServicesEdited);
        // The result points at the first chosen service.
        EXPECT_EQ(on.serv, m_servs[0]);
        for (size_t i = 0; i < m_servs.size(); ++i) {
            const bool picked = i == 0 || i == 3 || i == 4;
            // In the Lock case, for example, T1, T3 and R2 end with kOtherBits plus kAttrLock,
            // while the other three keep kOtherBits alone.
            EXPECT_EQ(m_servs[i]->attr(), uint16_t(kOtherBits & ~c.bit) | (picked ? c.bit : 0)) << i;
        }
        const std::vector<uint16_t> left = attrs();
        ASSERT_NE(on.step, nullptr);
        // Undo restores every attribute as it was found, including T3's bit that was set before
        // the edit. Redo gives back the edited values.
        on.step->undo();
        EXPECT_EQ(attrs(), found);
        on.step->redo();
        EXPECT_EQ(attrs(), left);

        EXPECT_FALSE(c.edit(chosen, true).done()) << "all hold it already";
        const edit::EditResult off = c.edit(chosen, false);
        // Clearing reaches all three chosen services. The others never had the bit, so every
        // service ends at the baseline.
        EXPECT_EQ(off.change, Change::ServicesEdited);
        for (ServRecord* serv : m_servs)
            EXPECT_EQ(serv->attr(), uint16_t(kOtherBits & ~c.bit));
    }
}

TEST_F(BulkEdits, RefusesNoServiceANullOneAndAGroupOutsideTheSix)
{
    EXPECT_TRUE(edit::setServicesFlag({}, ServiceFlag::Lock, true).refusedFor(Refusal::NoTarget));
    // The null entry comes after a valid service, yet that valid service is left untouched too.
    EXPECT_TRUE(edit::setServicesFlag({m_servs[0], nullptr}, ServiceFlag::Lock, true).refusedFor(Refusal::NoTarget));
    // Groups 0 to 5 are accepted, so 6 and -1 fall outside the range.
    EXPECT_TRUE(edit::setFavourite({m_servs[0]}, 6, true).refusedFor(Refusal::OutOfRange));
    EXPECT_TRUE(edit::setFavourite({m_servs[0]}, -1, true).refusedFor(Refusal::OutOfRange));
    EXPECT_EQ(attrs(), std::vector<uint16_t>(m_servs.size(), 0)) << "nothing half done";
}

TEST_F(BulkEdits, AToggleSetsAllWhileAnyLacksTheFlagElseClearsAll)
{
    const std::vector<ServRecord*> chosen{m_servs[0], m_servs[2]};
    // Neither chosen service has Skip, so the toggle sets it.
    EXPECT_TRUE(edit::toggledFlag(chosen, ServiceFlag::Skip));
    m_servs[0]->set_attr(ServRecord::kAttrSkip);
    EXPECT_TRUE(edit::toggledFlag(chosen, ServiceFlag::Skip)) << "one lacks it";
    m_servs[2]->set_attr(ServRecord::kAttrSkip | ServRecord::kAttrLock);
    // Both services now hold Skip, so the toggle clears it. T1 still lacks Lock, so a Lock toggle
    // would set it.
    EXPECT_FALSE(edit::toggledFlag(chosen, ServiceFlag::Skip));
    EXPECT_TRUE(edit::toggledFlag(chosen, ServiceFlag::Lock));
}

TEST_F(BulkEdits, GroupNamesReadAsStoredOrTheirDefaults)
{
    db.favGroups[1].set_name("Sport");
    EXPECT_EQ(db::favGroupName(db, 1), "Sport");
    // Group 4 has no stored name, so it reads as DB_DefaultFavName(4).
    EXPECT_EQ(db::favGroupName(db, 4), DB_DefaultFavName(4));
    EXPECT_FALSE(edit::inFavourites(*m_servs[0], 1));
    m_servs[0]->set_attr(ServRecord::favBit(1));
    EXPECT_TRUE(edit::inFavourites(*m_servs[0], 1));
    // Group 8 lies outside the six groups, so membership reads as false.
    EXPECT_FALSE(edit::inFavourites(*m_servs[0], 8));
}

TEST_F(BulkEdits, SelectedRowsGoToTheTopTheBottomOrANumberAmongTheirKind)
{
    // TV rows: T1 T2 T3 T4; the radio services keep their order among themselves.
    struct Case {
        const char* name;
        int number;
        std::vector<std::string> table;
    };
    const Case cases[] = {
        {"top", 1, {"T2", "T4", "T1", "R1", "T3", "R2"}},
        {"number 2", 2, {"T1", "R1", "T2", "T4", "T3", "R2"}},
        {"bottom", 4, {"T1", "R1", "T3", "T2", "T4", "R2"}},
        {"past the bottom", 99, {"T1", "R1", "T3", "T2", "T4", "R2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows count among the TV services only, so rows 1 and 3 are T2 and T4.
        const std::vector<int> rows{1, 3};
        // Turns a 1-based number into the block's first row, clamped so both rows fit among the
        // four TV services. Number 1 gives row 0, number 2 gives row 1, and both 4 and 99 give row
        // 2.
        const int to = edit::blockTargetAtNumber(c.number, 4, int(rows.size()));
        edit::EditResult moved = edit::moveServices(db, ServiceKind::Tv, rows, to);
        // The moved pair stays together in the table, and R1 and R2 keep their order among
        // themselves.
        EXPECT_EQ(tableNames(db), c.table);
        // Whatever the target, the block's first service, T2, lands at row `to`.
        EXPECT_EQ(edit::serviceAtRow(db, ServiceKind::Tv, to)->prog_name(), "T2");
        EXPECT_EQ(moved.blockRows, 2);
        expectConsistent(db);
        ASSERT_NE(moved.step, nullptr);
        // Undo puts the table back as it was before the next case runs.
        moved.step->undo();
        EXPECT_EQ(tableNames(db), (std::vector<std::string>{"T1", "R1", "T2", "T3", "R2", "T4"}));
    }
}

} // namespace
