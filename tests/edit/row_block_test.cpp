// The arithmetic of a block of selected rows: where a drop puts it, the
// gaps of Move Up and Down, and the shown row nearest to one that left.
#include <gtest/gtest.h>

#include "edit/row_block.h"

#include <set>

namespace {

using edit::Step;

TEST(RowBlock, ADropTargetDiscountsTheSelectedRowsAboveTheGap)
{
    struct Case {
        std::vector<int> rows;
        int gap;
        int target;
    };
    const Case cases[] = {
        {{1, 3}, 0, 0},    {{0, 2}, 5, 3}, {{0, 4}, 3, 2},
        {{3}, 1, 1},       {{2, 3}, 3, 2}, // into the block itself: it stays
        {{0, 1, 2}, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edit::blockTarget(c.rows, c.gap), c.target) << "gap " << c.gap;
}

TEST(RowBlock, ANumberTargetStaysWithinThePlacesTheBlockFits)
{
    struct Case {
        int number;
        int moving;
        int target;
    };
    // Five rows.
    const Case cases[] = {
        {1, 2, 0}, {3, 2, 2},  {4, 2, 3}, {5, 2, 3}, // the block of two fits from row 3 at the latest
        {0, 1, 0}, {-4, 1, 0}, {5, 1, 4}, {99, 1, 4}, {1, 5, 0}, {3, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edit::blockTargetAtNumber(c.number, 5, c.moving), c.target) << c.number << " for " << c.moving;
}

TEST(RowBlock, StepGapsStopAtTheEnds)
{
    struct Case {
        std::vector<int> rows;
        Step step;
        std::optional<int> gap;
    };
    const Case cases[] = {
        {{2, 4}, Step::Up, 1},
        {{2, 4}, Step::Down, 6},
        {{0, 4}, Step::Up, std::nullopt},
        {{1, 5}, Step::Down, std::nullopt},
        {{}, Step::Up, std::nullopt},
        {{}, Step::Down, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edit::stepGap(c.rows, 6, c.step), c.gap) << c.rows.size();
    // Moved by its gap, the block lands one row further.
    EXPECT_EQ(edit::blockTarget({2, 4}, *edit::stepGap({2, 4}, 6, Step::Up)), 1);
    EXPECT_EQ(edit::blockTarget({2, 4}, *edit::stepGap({2, 4}, 6, Step::Down)), 4);
}

TEST(RowBlock, NearestShownRowLooksDownThenUp)
{
    const std::set<int> shown = {1, 4};
    const auto shows = [&shown](int row) { return shown.count(row) > 0; };
    struct Case {
        int row;
        int nearest;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 4}, {4, 4}, {5, 4}, {9, 4}, {-3, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(edit::nearestShownRow(c.row, 6, shows), c.nearest) << c.row;
    EXPECT_EQ(edit::nearestShownRow(2, 6, [](int) { return false; }), -1);
    EXPECT_EQ(edit::nearestShownRow(0, 0, shows), -1);
}

} // namespace
