// Damaged images, from the control block to the bytes of the database files,
// load as a sound database or fail cleanly: never a bad access, never lists
// that disagree with their counters.
#include <gtest/gtest.h>

#include "image_fixture.h"
#include "image_mutation.h"

namespace {

using namespace dbtest;

// A database of some size, rebuilt `rebuilds` times so that the control block
// holds more than one build's records.
Bytes baseImage(DbState& db, int sats, int tpsPerSat, int services, int rebuilds)
{
    DB_ResetState(db);
    std::vector<TpRecord*> tps;
    for (int s = 0; s < sats; ++s) {
        SatRecord* sat = addSat(db, "Sat " + std::to_string(s), int16_t(s + 1));
        for (int t = 0; t < tpsPerSat; ++t)
            tps.push_back(addTp(db, sat, 10700 + 10 * t, t % 2));
    }
    for (int i = 0; i < services; ++i)
        addServ(db, tps[size_t(i * 7) % tps.size()], "Serv " + std::to_string(i), int16_t(i % 3 ? i : 0));
    Bytes image(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem fs;
    FS_SetImage(fs, image.data());
    for (int i = 0; i <= rebuilds; ++i)
        EXPECT_EQ(DB_BuildImage(db, fs), DB_OK);
    DB_ResetState(db);
    return image;
}

using DbMutatedImages = ImageTest;

TEST_F(DbMutatedImages, LoadSoundlyOrFailCleanly)
{
    const std::vector<Bytes> bases = {baseImage(db, 3, 4, 40, 0), baseImage(db, 12, 30, 1500, 2),
                                      baseImage(db, 1, 1, 0, 1)};
    flashtest::ImageMutator mutator(20261213);
    int loaded = 0, refused = 0;
    for (int i = 0; i < 1500; ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        m_image = bases[size_t(i) % bases.size()];
        const auto last = flashtest::lastControlRecord(m_image);
        ASSERT_TRUE(last);
        switch (mutator.below(4)) {
        case 0: mutator.mutate(m_image, 0, last->offset + last->size); break;
        case 1: mutator.mutateLastRecord(m_image); break;
        default: // the database files sit at the start of the first data block
            mutator.mutate(m_image, FS_BLOCK_SIZE, FS_BLOCK_SIZE + 0x4000, 6);
            break;
        }
        FS_SetImage(m_fs, m_image.data());
        const int result = DB_LoadImage(db, m_fs);
        ASSERT_TRUE(result == DB_OK || result == DB_ERR_FILE) << result;
        expectConsistent(db);
        if (result != DB_OK) {
            ++refused;
            EXPECT_EQ(db.satList, nullptr);
            continue;
        }
        ++loaded;
        // What loaded rebuilds into an image that loads the same.
        const int counts[] = {db.satCount, db.tpCount, db.servCount};
        if (DB_BuildImage(db, m_fs) != DB_OK)
            continue;
        ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);
        EXPECT_EQ(db.satCount, counts[0]);
        EXPECT_EQ(db.tpCount, counts[1]);
        EXPECT_EQ(db.servCount, counts[2]);
    }
    EXPECT_GT(loaded, 300);
    EXPECT_GT(refused, 100);
}

} // namespace
