/*
 * Provides default favourite-group names and decides which favourite-list bytes to write. A group
 * with an empty name shows its default. favListToWrite starts from the bytes as loaded and renames
 * only the groups whose shown name changed. It returns nothing when no file was loaded and every
 * shown name equals its default.
 */
#include "db/database.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr const char* kDefaultNames[kFavGroupCount] = {
    "News", "Sports", "Music", "Moive", "Users Fav 1", "Users Fav 2",
};

} // namespace

const char* DB_DefaultFavName(int group)
{
    // A group outside the table gets an empty string instead of indexing past kDefaultNames.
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

namespace db {
namespace {

std::string shownName(const FavGroup& fav, int group)
{
    const std::string name = fav.name();
    return name.empty() ? kDefaultNames[group] : name;
}

} // namespace

std::string favGroupName(const DbState& db, int group)
{
    return shownName(db.favGroups[group], group);
}

std::optional<std::array<uint8_t, kFavGroupCount * FavGroup::kStoredSize>> favListToWrite(const DbState& db)
{
    std::array<uint8_t, kFavGroupCount * FavGroup::kStoredSize> bytes{};
    bool renamed = false;
    for (int g = 0; g < kFavGroupCount; ++g) {
        const auto offset = static_cast<ptrdiff_t>(g) * static_cast<ptrdiff_t>(FavGroup::kStoredSize);
        FavGroup entry = db.favGroups[g];
        // Loaded bytes overwrite the in-memory entry, so every stored byte except the name and the
        // last keeps what the file held.
        if (db.favListAsLoaded)
            std::copy_n(db.favListAsLoaded->begin() + offset, FavGroup::kStoredSize, entry.stored.begin());
        // The last stored byte is always written as zero, even over loaded bytes.
        entry.stored[FavGroup::kStoredSize - 1] = 0;
        const std::string wanted = shownName(db.favGroups[g], g);
        // Without a file, the names it would have shown are the defaults.
        const std::string before = db.favListAsLoaded ? shownName(entry, g) : kDefaultNames[g];
        if (wanted != before) {
            entry.set_name(wanted);
            renamed = true;
        }
        std::copy(entry.stored.begin(), entry.stored.end(), bytes.begin() + offset);
    }
    if (!db.favListAsLoaded && !renamed)
        return std::nullopt;
    return bytes;
}

} // namespace db
