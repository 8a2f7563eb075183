/*
 * Reads and renames the favourite groups. A rename first checks every name, then writes only the
 * groups whose wanted name differs from the one shown, an empty name standing for the group's
 * default. It records a step that keeps the whole group array before and after, or reports no
 * change when the stored bytes did not move.
 */
#include "edit/fav_group_names.h"

#include <algorithm>

#include "edit/edit_step.h"

namespace edit {
namespace {

using Groups = decltype(DbState::favGroups);

// The whole group array before and after: the kind bytes and what lies
// after a name stay as they were.
class FavGroupsStep final : public EditStep {
public:
    FavGroupsStep(DbState& db, const EditResult& touched, const Groups& before)
        : EditStep(touched), m_db(db), m_before(before), m_after(db.favGroups)
    {}

protected:
    void takeBack() override { m_db.favGroups = m_before; }
    void makeAgain() override { m_db.favGroups = m_after; }

private:
    DbState& m_db;
    Groups m_before;
    Groups m_after;
};

// A name fits if it is no longer than kLongestFavGroupName and holds no NUL byte.
bool storable(const std::string& name)
{
    return name.size() <= kLongestFavGroupName && name.find('\0') == std::string::npos;
}

} // namespace

FavGroupNames favGroupNames(const DbState& db)
{
    FavGroupNames names;
    for (int g = 0; g < kFavGroupCount; ++g)
        names[size_t(g)] = db::favGroupName(db, g);
    return names;
}

EditResult renameFavGroups(DbState& db, const FavGroupNames& names)
{
    if (!std::all_of(names.begin(), names.end(), storable))
        return EditResult::refused(Refusal::OutOfRange);
    const Groups before = db.favGroups;
    const FavGroupNames shown = favGroupNames(db);
    for (int g = 0; g < kFavGroupCount; ++g) {
        const std::string& given = names[size_t(g)];
        // Comparing with the shown name leaves a group's bytes alone when the name it already
        // reads as is given again.
        const std::string wanted = given.empty() ? DB_DefaultFavName(g) : given;
        if (wanted != shown[size_t(g)])
            db.favGroups[g].set_name(wanted);
    }
    const auto sameBytes = [](const FavGroup& a, const FavGroup& b) { return a.stored == b.stored; };
    // Stored bytes decide, so a set_name that wrote identical bytes still counts as unchanged.
    if (std::equal(before.begin(), before.end(), db.favGroups.begin(), sameBytes))
        return EditResult::unchanged();
    EditResult result{Change::FavGroupsRenamed};
    result.step = std::make_shared<FavGroupsStep>(db, result, before);
    return result;
}

} // namespace edit
