/*
 * A service belongs to favourite group g through one attribute bit per group; a group outside the
 * range is refused when setting and reads as not a member.
 */
#include "edit/favourites.h"

#include "attr_bits.h"

#include "db/database.h"

namespace edit {
namespace {

bool isGroup(int group)
{
    return group >= 0 && group < kFavGroupCount;
}

} // namespace

bool inFavourites(const ServRecord& serv, int group)
{
    return isGroup(group) && (serv.attr() & ServRecord::favBit(group)) != 0;
}

EditResult setFavourite(const std::vector<ServRecord*>& services, int group, bool member)
{
    if (!isGroup(group))
        return EditResult::refused(Refusal::OutOfRange);
    // Every listed service gets the bit set or cleared through setAttrBits.
    return setAttrBits(services, ServRecord::favBit(group), member, Change::ServicesEdited);
}

} // namespace edit
