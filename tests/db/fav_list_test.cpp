// The favourite groups' file through load, rename and build: an image whose
// file was empty, missing or short and whose names were not changed builds
// as it always did; otherwise the file goes back as loaded with the renames
// written in.
#include <gtest/gtest.h>

#include "db/image.h"
#include "image_fixture.h"

namespace {

using namespace dbtest;
using DbFavList = ImageTest;

// The file's bytes in the image attached to fs; nullopt when it is missing.
std::optional<Bytes> fileIn(FsState& fs, const char* name)
{
    // Starts the file system on the image for each read and stops it afterwards, so the helper can
    // be called between builds.
    EXPECT_EQ(FS_Init(fs, &FS_EDITOR_INIT_PARAM), FS_SUCCESS);
    std::optional<Bytes> bytes;
    // A missing file leaves the optional empty; an empty file gives an empty vector, and the tests
    // tell these apart.
    if (FS_DESC* file = FS_FileOpen(fs, name, "r")) {
        bytes.emplace(FS_FileSize(fs, file));
        if (!bytes->empty()) {
            // Reads the whole file as one item of its full size, so the returned count is 1.
            EXPECT_EQ(FS_FileRead(fs, bytes->data(), uint32_t(bytes->size()), 1, file), 1u);
        }
        EXPECT_EQ(FS_FileClose(fs, file), FS_SUCCESS);
    }
    EXPECT_EQ(FS_Terminate(fs), FS_TERMINATED);
    return bytes;
}

Bytes entry(uint8_t kind, const std::string& name, uint8_t last = 0)
{
    // One stored group entry: the kind in byte 0, the name from byte 1, the given value in the
    // last byte and zeros elsewhere.
    Bytes bytes(FavGroup::kStoredSize, 0);
    bytes[0] = kind;
    std::copy(name.begin(), name.end(), bytes.begin() + 1);
    bytes.back() = last;
    return bytes;
}

Bytes favList(const std::vector<Bytes>& entries)
{
    Bytes bytes;
    for (const Bytes& e : entries)
        bytes.insert(bytes.end(), e.begin(), e.end());
    return bytes;
}

// The satellite file is a count of 1 followed by one stored satellite record, enough for the image
// to load.
const Bytes kSats = counted(1, storedBytes<SatRecord>({sat(1)}));

TEST_F(DbFavList, WithoutAFileOrARenameTheImageIsBuiltAsBefore)
{
    // Three images: one without the favourite file, one with an empty file, and one with a 95-byte
    // file, which the header counts as short.
    for (const auto& files : std::vector<std::map<std::string, Bytes>>{
             {{"satlist.txt", kSats}},
             {{"satlist.txt", kSats}, {"OrgFavList.txt", {}}},
             {{"satlist.txt", kSats}, {"OrgFavList.txt", Bytes(95, 'x')}},
         }) {
        writeFiles(files);
        ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);
        ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
        // The first build is kept so the second build can be shown to give the same image byte for
        // byte.
        const Bytes once = m_image;
        EXPECT_EQ(fileIn(m_fs, FS_ORG_FAV_LIST_FILE), Bytes{}) << "the template's empty file";
        ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
        EXPECT_EQ(m_image, once);
    }
    // A default DbState has never loaded names; its build also writes the file empty.
    DbState fresh; // an upload's: names never set
    ASSERT_EQ(DB_BuildImage(fresh, m_fs), DB_OK);
    EXPECT_EQ(fileIn(m_fs, FS_ORG_FAV_LIST_FILE), Bytes{});
}

TEST_F(DbFavList, ALoadedFileGoesBackAsLoadedWithTheRenamesWrittenIn)
{
    // The entries cover a 15-letter name with a non-zero last byte, an empty name, a name with
    // bytes after its terminating zero, and the unknown kind 7.
    const Bytes loaded = favList({entry(FavGroup::kTv, "ABCDEFGHIJKLMNO", 'Z'), entry(FavGroup::kTv, ""),
                                  entry(FavGroup::kRadio, std::string("Jazz\0junk", 9)), entry(FavGroup::kTv, "Kino"),
                                  entry(7, "Mine"), entry(FavGroup::kRadio, "Users Fav 2")});
    writeFiles({{"satlist.txt", kSats}, {"OrgFavList.txt", loaded}});
    ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);
    ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
    Bytes expected = loaded;
    // Byte 15 is the first entry's last byte, the 'Z'; the build writes it as zero, and the other
    // entries already hold zero there.
    expected[15] = 0; // byte 15 of each entry
    EXPECT_EQ(fileIn(m_fs, FS_ORG_FAV_LIST_FILE), expected) << "an empty name stays empty, kinds stay";

    // Renames group 2 and clears group 4. The expected entries show the cleared name written back
    // as the default "Users Fav 1".
    db.favGroups[2].set_name("Klassik");
    db.favGroups[4].set_name("");
    ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
    expected =
        favList({entry(FavGroup::kTv, "ABCDEFGHIJKLMN"), entry(FavGroup::kTv, ""), entry(FavGroup::kRadio, "Klassik"),
                 entry(FavGroup::kTv, "Kino"), entry(7, "Users Fav 1"), entry(FavGroup::kRadio, "Users Fav 2")});
    EXPECT_EQ(fileIn(m_fs, FS_ORG_FAV_LIST_FILE), expected);
    ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);
    EXPECT_EQ(db.favGroups[2].name(), "Klassik");
    EXPECT_EQ(db.favGroups[4].name(), "Users Fav 1");
}

TEST_F(DbFavList, ARenameInAnImageWithoutTheFileWritesIt)
{
    writeFiles({{"satlist.txt", kSats}});
    ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);
    // Without the file, a rename makes the build write one; on reload every other group has its
    // default name, as the array below lists.
    db.favGroups[1].set_name("Fussball");
    ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
    ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);
    const char* expected[] = {"News", "Fussball", "Music", "Moive", "Users Fav 1", "Users Fav 2"};
    for (int g = 0; g < kFavGroupCount; ++g)
        EXPECT_EQ(db.favGroups[g].name(), expected[g]) << g;
    // The names after the reload came from the file the build wrote.
    ASSERT_TRUE(db.favListAsLoaded);
}

TEST_F(DbFavList, TheWrittenFileCountsAgainstTheFlashRoom)
{
    SatRecord* full = addSat(db, "Full", 1);
    while (DB_DatabaseFileBytes(db, 0, 1) <= kDatabaseFileRoom)
        addTp(db, full, 10000 + db.tpCount);
    ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
    db.favGroups[0].set_name("Nachrichten");
    // The rename makes the build write the favourite file, whose bytes push the total past the
    // room, so the build refuses with DB_ERR_SHORT.
    ASSERT_GT(DB_DatabaseFileBytes(db), kDatabaseFileRoom) << "less than 96 bytes were left";
    EXPECT_EQ(DB_BuildImage(db, m_fs), DB_ERR_SHORT);
    while (DB_DatabaseFileBytes(db) > kDatabaseFileRoom) {
        TpRecord* last = full->firstTp;
        // The transponder list is singly linked, so the last one is found by walking from firstTp.
        while (last->next)
            last = last->next;
        DB_DeleteTp(db, full, last);
    }
    // Transponders were removed only until the count fit again, so a successful build shows the
    // count and the build agree at the limit.
    EXPECT_EQ(DB_BuildImage(db, m_fs), DB_OK) << "what the room counts, a build holds";
}

} // namespace
