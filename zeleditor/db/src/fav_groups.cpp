#include "db/database.h"

namespace {

constexpr const char* kDefaultNames[kFavGroupCount] = {
    "News", "Sports", "Music", "Moive", "Users Fav 1", "Users Fav 2",
};

} // namespace

const char* DB_DefaultFavName(int group)
{
    return group >= 0 && group < kFavGroupCount ? kDefaultNames[group] : "";
}

void DB_SetDefaultFavNames(DbState& db, bool all)
{
    for (int g = 0; g < kFavGroupCount; ++g) {
        FavGroup& fav = db.favGroups[g];
        if (all || fav.name().empty())
            fav.set_name(kDefaultNames[g]);
    }
}
