#pragma once
// The arithmetic of a list whose selected rows move as one block: a drop
// into a gap between rows, Move Up and Move Down, and where the selection
// goes when rows leave. Rows count from 0; `rows` are ascending and distinct.
#include <functional>
#include <optional>
#include <vector>

namespace edit {

// The row the block's first row lands in when the rows are dropped into the
// gap before row `gap` (0 to the row count): the selected rows above the
// gap leave it first.
int blockTarget(const std::vector<int>& rows, int gap);

// The row the block's first row lands in to take channel number `number`
// (1-based, as the list shows it): a number past the last place the block
// fits gives that place, one below 1 the top.
int blockTargetAtNumber(int number, int rowCount, int moving);

enum class Step { Up, Down };
// The gap that moves the block one row up or down; none when it stands at
// that end already or nothing is selected.
std::optional<int> stepGap(const std::vector<int>& rows, int rowCount, Step step);

// The first row from `row` on that `shown` lets through, else the last one
// before it; -1 when it lets none through.
int nearestShownRow(int row, int rowCount, const std::function<bool(int)>& shown);

} // namespace edit
