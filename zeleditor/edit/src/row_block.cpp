/*
 * Row arithmetic for moving a block of selected rows: where the block lands for a gap or a typed
 * 1-based number, which gap one step up or down reaches, and the nearest shown row.
 */
#include "edit/row_block.h"

#include <algorithm>

namespace edit {

int blockTarget(const std::vector<int>& rows, int gap)
{
    // Example: rows 1, 2 and 5 with gap 4 give 4 - 2 = 2, the gap's place once the moving rows are
    // gone.
    return gap - int(std::count_if(rows.begin(), rows.end(), [gap](int row) { return row < gap; }));
}

int blockTargetAtNumber(int number, int rowCount, int moving)
{
    return std::clamp(number - 1, 0, std::max(rowCount - moving, 0));
}

std::optional<int> stepGap(const std::vector<int>& rows, int rowCount, Step step)
{
    if (rows.empty())
        return std::nullopt;
    if (step == Step::Up)
        return rows.front() > 0 ? std::optional(rows.front() - 1) : std::nullopt;
    // Down needs the last row plus 2 because the gap counts rows before removal: row 3 of 6 gives
    // gap 5, landing at 4.
    return rows.back() < rowCount - 1 ? std::optional(rows.back() + 2) : std::nullopt;
}

int nearestShownRow(int row, int rowCount, const std::function<bool(int)>& shown)
{
    // Looks forward from the row first, then backward; -1 means no row is shown.
    for (int next = std::max(row, 0); next < rowCount; ++next)
        if (shown(next))
            return next;
    for (int before = std::min(row, rowCount) - 1; before >= 0; --before)
        if (shown(before))
            return before;
    return -1;
}

} // namespace edit
