// Renaming the favourite groups: what the box can keep, defaults for empty
// names, one step for the dialog's renames.
#include <gtest/gtest.h>

#include "edit/edit_step.h"
#include "edit/fav_group_names.h"
#include "edit/replace_lists.h"

#include <memory>

namespace {

using edit::FavGroupNames;

class FavGroupRename : public ::testing::Test {
protected:
    void SetUp() override { DB_SetDefaultFavNames(db, true); }
    DbState db;
};

TEST_F(FavGroupRename, RenamesTheGroupsGivenAsOneStepKeepingTheKinds)
{
    db.favGroups[1].set_kind(FavGroup::kTv);
    FavGroupNames names = edit::favGroupNames(db);
    names[1] = "Fu\xDF"
               "ball"; // Latin-1
    names[5] = "12345678901234";
    edit::EditResult result = edit::renameFavGroups(db, names);
    ASSERT_EQ(result.change, edit::Change::FavGroupsRenamed);
    EXPECT_EQ(edit::favGroupNames(db), names);
    EXPECT_EQ(db.favGroups[1].kind(), FavGroup::kTv);

    result.step->undo();
    EXPECT_EQ(db.favGroups[1].name(), "Sports");
    EXPECT_EQ(db.favGroups[5].name(), "Users Fav 2");
    result.step->redo();
    EXPECT_EQ(edit::favGroupNames(db), names);
}

TEST_F(FavGroupRename, AnEmptyNameGivesTheDefaultBack)
{
    db.favGroups[3].set_name("Filme");
    FavGroupNames names = edit::favGroupNames(db);
    names[3].clear();
    ASSERT_TRUE(edit::renameFavGroups(db, names).done());
    EXPECT_EQ(db.favGroups[3].name(), "Moive");
}

TEST_F(FavGroupRename, TheNamesTheGroupsShowAlreadyChangeNothing)
{
    // An empty stored name shows its default: naming the default is no rename.
    db.favGroups[0].set_name("");
    const edit::EditResult result = edit::renameFavGroups(db, edit::favGroupNames(db));
    EXPECT_FALSE(result.done());
    EXPECT_EQ(result.step, nullptr);
    EXPECT_EQ(db.favGroups[0].name(), "");
}

TEST_F(FavGroupRename, NamesTheBoxCannotKeepAreRefusedAndNothingChanges)
{
    for (const std::string& bad : {std::string("123456789012345"), std::string("A\0B", 3)}) {
        FavGroupNames names = edit::favGroupNames(db);
        names[0] = "Changed";
        names[4] = bad;
        const edit::EditResult result = edit::renameFavGroups(db, names);
        EXPECT_TRUE(result.refusedFor(edit::Refusal::OutOfRange));
        EXPECT_EQ(db.favGroups[0].name(), "News");
        EXPECT_EQ(db.favGroups[4].name(), "Users Fav 1");
    }
}

// An import brings the names its file gave (the importer chose them); Undo
// gives the document's back with its lists.
TEST(FavGroupImport, TheImportedNamesComeWithTheListsAsOneStep)
{
    DbState db;
    DB_SetDefaultFavNames(db, true);
    auto next = std::make_unique<DbState>();
    DB_SetDefaultFavNames(*next, true);
    next->favGroups[2].set_name("Klassik");
    edit::EditResult result = edit::replaceLists(db, std::move(next));
    ASSERT_TRUE(result.done());
    EXPECT_EQ(db.favGroups[2].name(), "Klassik");
    result.step->undo();
    EXPECT_EQ(db.favGroups[2].name(), "Music");
}

} // namespace
