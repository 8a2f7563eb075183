#pragma once
// Renaming the favourite groups, all six in one step as the dialog gives them.
#include <array>
#include <string>

#include "db/database.h"
#include "edit/edit_result.h"

namespace edit {

// Names the box keeps: 14 Latin-1 bytes (a load cuts the fifteenth).
inline constexpr size_t kLongestFavGroupName = FavGroup::kNameSize - 1;

using FavGroupNames = std::array<std::string, kFavGroupCount>;

// The names the groups show, defaults for empty ones.
FavGroupNames favGroupNames(const DbState& db);

// Gives the groups `names` (Latin-1); an empty name gives the group its
// default name back. Refused with OutOfRange when a name is longer than
// kLongestFavGroupName or holds a NUL, changing nothing; unchanged when
// every group has its name already. One step for every group renamed.
EditResult renameFavGroups(DbState& db, const FavGroupNames& names);

} // namespace edit
