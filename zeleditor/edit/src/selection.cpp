#include "edit/selection.h"

namespace edit {

Selection& selection()
{
    static Selection current;
    return current;
}

void clearSelection()
{
    selection() = Selection{};
}

} // namespace edit
