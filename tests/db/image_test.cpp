/*
 * Covers building a database image on the flash file system from the in-memory satellite, TP and
 * service lists, and loading it back. Each ImageTest case either builds from records added with
 * the fixture helpers or writes raw files with writeFiles, then loads through m_fs. It checks the
 * resulting tree, the service table order, the load-loss report and expectConsistent. The covered
 * paths are the format template, relinking and renumbering during a build, damaged or missing
 * files, favourite names, the service table limit, a failing device, and the wording of load-loss
 * messages.
 */
#include <gtest/gtest.h>

#include "flash/control_record.h"
#include "flash/device.h"
#include "image_fixture.h"

namespace {

using namespace dbtest;
using DbImage = ImageTest;

// The template holds two control records of 123 bytes each, at offsets 0 and 123. Both describe
// the same single file with no extents and differ only in the CRC fields. The two bytes after
// them, at 246 and 247, must stay 0xFF.
TEST_F(DbImage, FormatTemplateDescribesOneEmptyFavouritesFile)
{
    const auto& bytes = DB_FormatTemplate();
    const std::span<const uint8_t> all(bytes);
    // Each record is decoded from its own 123-byte slice, and the ASSERT stops the test before
    // either result is dereferenced if decoding failed.
    const auto first = flash::decodeControlRecord(all.subspan(0, 123));
    const auto second = flash::decodeControlRecord(all.subspan(123, 123));
    ASSERT_TRUE(first && second);
    for (const auto& record : {*first, *second}) {
        EXPECT_EQ(record.writePointer, 0x1B0000u);
        EXPECT_EQ(record.spareBlock, 28);
        ASSERT_EQ(record.files.size(), 1u);
        EXPECT_EQ(record.files[0].name, "OrgFavList.txt");
        EXPECT_TRUE(record.files[0].extents.empty());
    }
    EXPECT_EQ(first->files[0].fileCrc, 0u);
    EXPECT_EQ(first->files[0].crcValid, 0u);
    EXPECT_EQ(second->files[0].fileCrc, 0xFFFFFFFFu);
    EXPECT_EQ(second->files[0].crcValid, 1u);
    EXPECT_EQ(bytes[246], 0xFF);
    EXPECT_EQ(bytes[247], 0xFF);
}

TEST_F(DbImage, EmptyDatabaseRoundTripsAsEmpty)
{
    // An empty database must build and then load back as an empty one.
    ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
    // The satellite is added after the build, so a load that merged into the lists instead of
    // replacing them would leave it in satList.
    addSat(db, "stale", 9); // the load must replace it
    EXPECT_EQ(DB_LoadImage(db, m_fs), DB_OK);
    EXPECT_EQ(db.satList, nullptr);
    expectConsistent(db);
}

// A full round trip must keep the tree shape, the table order, every stored byte and the
// renumbered TP ids.
TEST_F(DbImage, BuildThenLoadGivesTheSameDatabase)
{
    SatRecord* a = addSat(db, "Astra 19.2E", 1);
    a->set_position(0x0132);
    a->stored[40] = 0x5A; // bytes the editor does not interpret survive
    SatRecord* b = addSat(db, "Thor 0.8W", 7);
    TpRecord* t[3] = {addTp(db, a, 11494, 1), addTp(db, a, 11523, 1), addTp(db, a, 10744)};
    t[2]->stored[17] = 0xA5;
    // Table order differs from tree order.
    addServ(db, t[2], "s0");
    addServ(db, t[0], "s1");
    addServ(db, t[2], "s2")->stored[35] = 0x77;
    addServ(db, t[1], "s3", 0);
    addServ(db, t[0], "s4");
    // Every service gets a wrong TP id, so a matching id after the load can only come from the
    // build's renumbering.
    for (int i = 0; i < db.servCount; ++i)
        db.servTable[i]->set_tp_id(-9); // stale values the build renumbers
    const std::vector<std::string> order = tableNames(db);
    // The satellite bytes are copied before the build, so the build must leave them as they were.
    // The service bytes are copied after it because the build rewrites their TP numbers.
    std::vector<Bytes> satBytes{Bytes(a->stored.begin(), a->stored.end()), Bytes(b->stored.begin(), b->stored.end())};

    ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
    std::vector<Bytes> servBytes;
    for (int i = 0; i < db.servCount; ++i)
        servBytes.emplace_back(db.servTable[i]->stored.begin(), db.servTable[i]->stored.end());
    // The state is emptied so that everything checked below comes from the image alone.
    DB_ResetState(db);
    ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);

    expectConsistent(db);
    EXPECT_FALSE(db.loadLoss.any());
    // Services are listed under their TP in tree order, with the table order s0..s4 not affecting
    // it. Thor has no TPs, so nothing follows its colon.
    EXPECT_EQ(describeTree(db), "Astra 19.2E: 11494[s1,s4] 11523[s3] 10744[s0,s2] | Thor 0.8W:");
    EXPECT_EQ(tableNames(db), order);
    const SatRecord* la = db.satList;
    EXPECT_EQ(Bytes(la->stored.begin(), la->stored.end()), satBytes[0]);
    EXPECT_EQ(Bytes(la->next->stored.begin(), la->next->stored.end()), satBytes[1]);
    // TP numbers follow position under the satellite: 11494 gets 0, 11523 gets 1 and 10744 gets 2.
    // Every service carries the number of the TP it sits under.
    int16_t tpId = 0;
    for (const TpRecord* tp = la->firstTp; tp; tp = tp->next, ++tpId) {
        EXPECT_EQ(tp->tp_id, tpId);
        for (const ServRecord* s = tp->firstServ; s; s = s->next)
            EXPECT_EQ(s->tp_id(), tpId);
    }
    // The third TP is 10744, whose uninterpreted byte 17 was set before the build.
    EXPECT_EQ(la->firstTp->next->next->stored[17], 0xA5);
    for (int i = 0; i < db.servCount; ++i)
        EXPECT_EQ(Bytes(db.servTable[i]->stored.begin(), db.servTable[i]->stored.end()),
                  servBytes[static_cast<size_t>(i)]);
}

// An undone delete brings back records numbered before a download renumbered
// the others: two satellites may share a number, a TP or a service may name
// a satellite it no longer sits under.
TEST_F(DbImage, BuildLinksEveryRecordToTheSatelliteItSitsUnder)
{
    // Each case lists the satellites' starting numbers, the owner number written into every TP and
    // service, and the numbers expected once the build has run.
    struct Case {
        const char* what;
        std::vector<int16_t> satIds;
        int16_t staleOwner; // what every TP and service says
        std::vector<int16_t> built; // the satellites' numbers afterwards
    };
    // With duplicate ids {1,0,1} the build renumbers by position to {0,1,2}. The unique ids
    // {4,2,6} are kept, but every TP and service claiming 2 must be relinked to its own satellite.
    const Case cases[] = {
        {"a number shared", {1, 0, 1}, 0, {0, 1, 2}},
        {"owners stale", {4, 2, 6}, 2, {4, 2, 6}},
    };
    for (const Case& c : cases) {
        DB_ResetState(db);
        for (size_t i = 0; i < c.satIds.size(); ++i) {
            const std::string n = std::to_string(i);
            TpRecord* t = addTp(db, addSat(db, "S" + n, c.satIds[i]), 11000 + int32_t(i));
            addServ(db, t, "v" + n)->set_sat_id(c.staleOwner);
            t->set_sat_id(c.staleOwner);
        }
        // The tree text is taken before the build so the loaded tree can be compared with it.
        const std::string tree = describeTree(db);

        ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK) << c.what;
        // Checks that, for every satellite, its first TP and that TP's first service carry the
        // satellite's number, and that the numbers in list order equal the expected ones.
        const auto expectLinked = [&](const char* when) {
            std::vector<int16_t> ids;
            for (const SatRecord* s = db.satList; s; s = s->next) {
                ids.push_back(s->sat_id());
                EXPECT_EQ(s->firstTp->sat_id(), s->sat_id()) << c.what << when;
                EXPECT_EQ(s->firstTp->firstServ->sat_id(), s->sat_id()) << c.what << when;
            }
            EXPECT_EQ(ids, c.built) << c.what << when;
        };
        expectLinked(": the lists after the build");
        DB_ResetState(db);
        ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK) << c.what;
        EXPECT_EQ(describeTree(db), tree) << c.what;
        EXPECT_FALSE(db.loadLoss.any()) << c.what;
        expectLinked(": the lists loaded");
    }
}

// A rebuild rewrites the control block so that it begins with the format template, followed by the
// file system's own records.
TEST_F(DbImage, ControlBlockAfterRebuildStartsWithTheTemplate)
{
    TpRecord* t = addTp(db, addSat(db, "A", 1), 11000);
    addServ(db, t, "x");
    ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
    const auto& tmpl = DB_FormatTemplate();
    EXPECT_TRUE(std::equal(tmpl.begin(), tmpl.begin() + 246, m_image.begin()));

    // Then the records of three creates, three closing flushes and the unmount.
    std::vector<flash::ControlRecord> records;
    // A record header needs at least 29 bytes, because its size is read as four bytes at offset
    // 25, so the walk stops before a header that could not fit in the block.
    for (size_t offset = 246; offset + 29 < FS_BLOCK_SIZE;) {
        const uint32_t size = db::loadU32(&m_image[offset + 25]);
        // A byte other than 'D', or a size running past the block, marks the end of the records.
        if (m_image[offset] != 'D' || size > FS_BLOCK_SIZE - offset)
            break;
        auto record = flash::decodeControlRecord(std::span(m_image).subspan(offset, size));
        ASSERT_TRUE(record) << "at " << offset;
        records.push_back(*record);
        offset += size;
    }
    ASSERT_EQ(records.size(), 7u);
    const auto& last = records.back();
    ASSERT_EQ(last.files.size(), 4u);
    const std::pair<const char*, uint32_t> files[] = {
        {"OrgFavList.txt", 0}, {"satlist.txt", 4 + 52}, {"user_tp.txt", 4 + 20}, {"channel.txt", 4 + 38}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(last.files[i].name, files[i].first);
        uint32_t size = 0;
        for (const auto& extent : last.files[i].extents)
            size += extent.length;
        EXPECT_EQ(size, files[i].second) << files[i].first;
    }
    EXPECT_EQ(last, records[records.size() - 2]) << "the unmount repeats the last state";
}

// Satellites 1 and 2 exist, so TP 1, which names satellite 5, is dropped. A service is kept only
// when its TP survived and that TP sits under the satellite the service names. This loses three of
// the five services.
TEST_F(DbImage, LoadDropsOrphanTpsAndServices)
{
    writeFiles({
        {"satlist.txt", counted(2, storedBytes<SatRecord>({sat(1, "A"), sat(2, "B")}))},
        // TP 1 names a satellite that does not exist.
        {"user_tp.txt", counted(3, storedBytes<TpRecord>({tp(1, 11000), tp(5, 11100), tp(2, 12000)}))},
        {"channel.txt", counted(5, storedBytes<ServRecord>({
                                       serv("ok A", 1, 0),
                                       serv("on orphan", 5, 1),
                                       serv("B's TP", 1, 2), // right satellite, TP of another
                                       serv("ok B", 2, 2),
                                       serv("no TP", 2, 7),
                                   }))},
    });
    ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);
    EXPECT_EQ(describeTree(db), "A: 11000[ok A] | B: 12000[ok B]");
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"ok A", "ok B"}));
    // Lost records are counted against the number each file declared.
    EXPECT_EQ(db::describeLoadLoss(db.loadLoss), "1 of 3 TP records and 3 of 5 service records could not be read");
    expectConsistent(db);
}

// Any failure reading the satellite file empties the database. A file that is present but empty is
// a valid empty database rather than an error.
TEST_F(DbImage, BadSatelliteFileFailsTheLoadAndEmptiesTheDatabase)
{
    const Bytes oneSat = storedBytes<SatRecord>({sat(1)});
    struct Case {
        const char* what;
        std::map<std::string, Bytes> files;
        int result;
    };
    const Case cases[] = {
        {"missing", {}, DB_ERR_FILE},
        {"present but empty", {{"satlist.txt", {}}}, DB_OK},
        {"count 0", {{"satlist.txt", counted(0)}}, DB_ERR_FILE},
        {"negative count", {{"satlist.txt", counted(-1, oneSat)}}, DB_ERR_FILE},
        {"count cut short", {{"satlist.txt", {1, 0}}}, DB_ERR_FILE},
        {"record cut short", {{"satlist.txt", counted(2, oneSat)}}, DB_ERR_FILE},
    };
    for (const Case& c : cases) {
        writeFiles(c.files);
        // Records are added before each load, so every case proves that the earlier contents are
        // discarded.
        addServ(db, addTp(db, addSat(db, "before", 3), 10000), "before");
        EXPECT_EQ(DB_LoadImage(db, m_fs), c.result) << c.what;
        EXPECT_EQ(db.satList, nullptr) << c.what;
        expectConsistent(db);
    }
}

// Damage to the TP or service file costs only the records that cannot be read and linked, while
// the satellites still load. Losing all TPs also loses every service, because those services have
// nothing to sit under.
TEST_F(DbImage, BadTpOrServiceFileLosesOnlyItsRecords)
{
    const Bytes sats = counted(1, storedBytes<SatRecord>({sat(1, "A")}));
    const Bytes tps = counted(1, storedBytes<TpRecord>({tp(1, 11000)}));
    const Bytes servs = counted(1, storedBytes<ServRecord>({serv("s", 1, 0)}));
    const Bytes twoServs = counted(2, storedBytes<ServRecord>({serv("s", 1, 0), serv("t", 1, 0)}));
    struct Case {
        const char* what;
        Bytes tpFile, servFile;
        const char* tree;
        const char* loss;
    };
    const Case cases[] = {
        {"all sound", tps, servs, "A: 11000[s]", ""},
        {"empty files", {}, {}, "A:", ""},
        {"TP count above its records", counted(2, storedBytes<TpRecord>({tp(1, 11000)})), servs,
         "A:", "1 of 1 TP records and 1 of 1 service records could not be read"},
        {"TP count unreadable", {1, 0, 0}, servs, "A:", "1 of 1 service records could not be read"},
        {"service record cut short", tps, Bytes(twoServs.begin(), twoServs.end() - 1), "A: 11000[]",
         "2 of 2 service records could not be read"},
        {"negative service count", tps, counted(-5), "A: 11000[]", ""},
        {"negative count before records", tps, counted(-5, storedBytes<ServRecord>({serv("s", 1, 0)})), "A: 11000[]",
         "channel.txt holds no readable record count; 1 of 1 service records could not be read"},
    };
    for (const Case& c : cases) {
        writeFiles({{"satlist.txt", sats}, {"user_tp.txt", c.tpFile}, {"channel.txt", c.servFile}});
        EXPECT_EQ(DB_LoadImage(db, m_fs), DB_OK) << c.what;
        EXPECT_EQ(describeTree(db), c.tree) << c.what;
        EXPECT_EQ(db::describeLoadLoss(db.loadLoss), c.loss) << c.what;
        expectConsistent(db);
    }
}

// A checksum failure names the file in its own sentence. Breaking the TP file also costs the three
// services whose TPs are gone.
TEST_F(DbImage, AFileThatFailsItsChecksumIsNamedWithTheRecordsItHeld)
{
    const Bytes sats = counted(1, storedBytes<SatRecord>({sat(1, "A")}));
    const Bytes tps = counted(2, storedBytes<TpRecord>({tp(1, 11000), tp(1, 12000)}));
    const Bytes servs = counted(3, storedBytes<ServRecord>({serv("s", 1, 0), serv("t", 1, 1), serv("u", 1, 1)}));
    const std::pair<const char*, const char*> cases[] = {
        {"channel.txt", "channel.txt could not be opened (its contents do not match their checksum); "
                        "3 of 3 service records could not be read"},
        {"user_tp.txt", "user_tp.txt could not be opened (its contents do not match their checksum); "
                        "2 of 2 TP records and 3 of 3 service records could not be read"},
    };
    for (const auto& [broken, says] : cases) {
        writeFiles({{"satlist.txt", sats}, {"user_tp.txt", tps}, {"channel.txt", servs}});
        breakFileChecksum(m_image, broken);
        EXPECT_EQ(DB_LoadImage(db, m_fs), DB_OK) << broken;
        EXPECT_EQ(db::describeLoadLoss(db.loadLoss), says);
        EXPECT_TRUE(db.loadLoss.any());
    }
}

TEST_F(DbImage, FavouriteNamesFromFileWithDefaults)
{
    // Six groups of 16 bytes make 96. Each entry is a kind byte followed by 15 name bytes, so
    // group 3 starts at 48.
    Bytes favs(96, 0);
    favs[0] = FavGroup::kTv;
    std::string fifteen = "ABCDEFGHIJKLMNO";
    std::copy(fifteen.begin(), fifteen.end(), favs.begin() + 1); // byte 15 forced to NUL
    favs[3 * 16] = FavGroup::kTv;
    std::string mine = "Kino";
    std::copy(mine.begin(), mine.end(), favs.begin() + 3 * 16 + 1);
    const Bytes sats = counted(1, storedBytes<SatRecord>({sat(1)}));

    writeFiles({{"satlist.txt", sats}, {"OrgFavList.txt", favs}});
    ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK);
    const auto& groups = db.favGroups;
    // Groups whose names are empty in the file get default names. The 15-letter name loses its
    // last letter to the forced NUL.
    const char* expected[] = {"ABCDEFGHIJKLMN", "Sports", "Music", "Kino", "Users Fav 1", "Users Fav 2"};
    for (int g = 0; g < kFavGroupCount; ++g)
        EXPECT_EQ(groups[g].name(), expected[g]) << g;
    EXPECT_EQ(groups[3].kind(), FavGroup::kTv);

    EXPECT_FALSE(db.loadLoss.favNamesLost);

    // Only a file cut short loses names: a missing or empty one has none.
    struct Case {
        const char* what;
        std::map<std::string, Bytes> files;
        bool lost;
    };
    // A missing or empty file gives only the defaults. 95 bytes is one short of a full file and
    // counts as names lost.
    const Case cases[] = {
        {"missing", {{"satlist.txt", sats}}, false},
        {"empty", {{"satlist.txt", sats}, {"OrgFavList.txt", {}}}, false},
        {"cut short", {{"satlist.txt", sats}, {"OrgFavList.txt", Bytes(95, 'x')}}, true},
    };
    for (const Case& c : cases) {
        writeFiles(c.files);
        ASSERT_EQ(DB_LoadImage(db, m_fs), DB_OK) << c.what;
        // The names from the earlier load are replaced by defaults each time, while group 3 keeps
        // the kind the earlier load gave it.
        EXPECT_EQ(groups[0].name(), "News") << c.what;
        EXPECT_EQ(groups[3].name(), "Moive") << c.what;
        EXPECT_EQ(groups[3].kind(), FavGroup::kTv) << "kinds are kept";
        EXPECT_EQ(db.loadLoss.favNamesLost, c.lost) << c.what;
    }
    // The last case leaves favNamesLost set, so the description consists of that sentence alone.
    EXPECT_EQ(db::describeLoadLoss(db.loadLoss), "the favourite group names could not be read");
}

// The file holds four services, but the table has room for only two more, so the read stops at two
// and returns 2. It takes "a" and "b", and the last slot ends up holding "b".
TEST_F(DbImage, ServiceFileStopsAtTheTableSize)
{
    writeFiles({{"channel.txt", counted(4, storedBytes<ServRecord>({serv("a", 1, 0), serv("b", 1, 0), serv("c", 1, 0),
                                                                    serv("d", 1, 0)}))}});
    ServRecord filler;
    for (int i = 0; i < kServiceTableSize - 2; ++i)
        ASSERT_EQ(DB_AddServToTable(db, &filler), DB_OK);
    // DB_ReadServList is called directly, so the file system is initialised and terminated around
    // it.
    ASSERT_EQ(FS_Init(m_fs, &FS_EDITOR_INIT_PARAM), FS_SUCCESS);
    EXPECT_EQ(DB_ReadServList(db, m_fs), 2);
    EXPECT_EQ(FS_Terminate(m_fs), FS_TERMINATED);
    EXPECT_EQ(db.servCount, kServiceTableSize);
    EXPECT_EQ(db.servTable[kServiceTableSize - 1]->prog_name(), "b");
    // The loaded services are freed and every filler entry is removed, which brings the count back
    // to 0.
    DB_FreeServPool(db);
    DB_RemoveServFromTable(db, &filler);
    EXPECT_EQ(db.servCount, 0);
}

// A build that runs out of room returns DB_ERR_SHORT and changes none of the lists. The first
// block then starts with the template and every byte after it is 0xFF, so the image no longer
// loads.
TEST_F(DbImage, BuildThatDoesNotFitLeavesListsAndNoDatabase)
{
    // 5200 services of 38 bytes pass the 196,608 bytes of the data blocks.
    SatRecord* s = addSat(db, "Full", 1);
    TpRecord* t = addTp(db, s, 11000);
    for (int i = 0; i < 5200; ++i)
        addServ(db, t, "s" + std::to_string(i))->set_tp_id(42);
    EXPECT_EQ(DB_BuildImage(db, m_fs), DB_ERR_SHORT);
    EXPECT_EQ(db.servCount, 5200);
    EXPECT_EQ(t->firstServ->tp_id(), 42) << "the lists are untouched";
    const auto& tmpl = DB_FormatTemplate();
    EXPECT_TRUE(std::equal(tmpl.begin(), tmpl.end(), m_image.begin()));
    EXPECT_TRUE(std::all_of(m_image.begin() + FS_BLOCK_SIZE, m_image.end(), [](uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ(DB_LoadImage(db, m_fs), DB_ERR_FILE) << "what is left does not load as a database";
}

// Without an image, both directions fail with DB_ERR_IMAGE.
TEST_F(DbImage, NoImageFailsLoadAndBuild)
{
    FS_SetImage(m_fs, nullptr);
    EXPECT_EQ(DB_LoadImage(db, m_fs), DB_ERR_IMAGE);
    EXPECT_EQ(DB_BuildImage(db, m_fs), DB_ERR_IMAGE);
}

// DB_RelinkStbData places each pooled service under the pooled TP whose tp_id matches, and each TP
// under the satellite it names. TP 2 names satellite 5, which does not exist, so it is dropped
// along with "orphan". "none" names TP 9, which does not exist, and the sat id 77 is ignored.
TEST_F(DbImage, RelinkMatchesServicesByTpIdAlone)
{
    addSat(db, "A", 1);
    addSat(db, "B", 2);
    const int16_t owners[] = {2, 1, 5};
    for (int16_t i = 0; i < 3; ++i) {
        TpRecord* t = DB_NewTp();
        t->set_sat_id(owners[i]);
        t->set_frequency(11000 + i);
        t->tp_id = i;
        DB_PoolAppendTp(db, t);
        // The counter is raised by hand alongside the pool append, so that expectConsistent sees
        // counts matching the lists.
        ++db.tpCount;
    }
    const std::pair<const char*, int16_t> services[] = {{"x", 1}, {"y", 0}, {"z", 1}, {"orphan", 2}, {"none", 9}};
    for (auto [name, tpId] : services) {
        ServRecord* v = DB_NewServ();
        v->set_prog_name(name);
        v->set_sat_id(77); // not compared
        v->set_tp_id(tpId);
        DB_PoolAppendServ(db, v);
        ASSERT_EQ(DB_AddServToTable(db, v), DB_OK);
    }
    EXPECT_EQ(DB_RelinkStbData(db), DB_OK);
    EXPECT_EQ(describeTree(db), "A: 11001[x,z] | B: 11000[y]");
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"x", "y", "z"}));
    expectConsistent(db);
}

// The plain image, but one program, counted from the first, moves nothing.
class FailingDevice final : public flash::Device {
public:
    // A failingProgram of 0 never matches, because the counter reaches 1 on the first program, so
    // such a device only counts programs.
    FailingDevice(Bytes& image, int failingProgram)
        : m_image(image.data(), uint32_t(image.size())), m_failing(failingProgram)
    {}
    uint32_t size() const override { return m_image.size(); }
    uint32_t read(uint32_t pos, uint8_t* destination, uint32_t length) override
    {
        return m_image.read(pos, destination, length);
    }
    uint32_t program(uint32_t pos, const uint8_t* source, uint32_t length) override
    {
        // The counter is raised before the comparison, so the Nth program returns 0 and writes
        // nothing, while every later program passes through again.
        return ++m_programs == m_failing ? 0 : m_image.program(pos, source, length);
    }
    void erase(uint32_t blockPos) override { m_image.erase(blockPos); }
    int programs() const { return m_programs; }

private:
    flash::BufferDevice m_image;
    int m_failing;
    int m_programs = 0;
};

// A counting device first learns how many programs a build takes, so that the next device can fail
// exactly the last one, which is the unmount's record.
TEST_F(DbImage, UnmountThatCannotWriteItsRecordFailsBuildAndLoad)
{
    addServ(db, addTp(db, addSat(db, "A", 1), 11000), "s");
    FailingDevice counting(m_image, 0);
    FS_SetDevice(m_fs, &counting);
    ASSERT_EQ(DB_BuildImage(db, m_fs), DB_OK);
    const Bytes built = m_image;
    // The build's last program is the unmount's control record.
    FailingDevice lastFails(m_image, counting.programs());
    FS_SetDevice(m_fs, &lastFails);
    EXPECT_EQ(DB_BuildImage(db, m_fs), DB_ERR_SHORT);
    EXPECT_EQ(db.satCount, 1) << "the lists are untouched";
    EXPECT_EQ(DB_LoadImage(db, m_fs), DB_ERR_FILE) << "what is left does not load as a database";

    // The image of the good build is restored. A load's first program is its unmount record, so
    // failing it makes the load return DB_ERR_IMAGE with an empty database.
    m_image = built;
    FailingDevice unmountFails(m_image, 1); // a load programs only its unmount's record
    FS_SetDevice(m_fs, &unmountFails);
    EXPECT_EQ(DB_LoadImage(db, m_fs), DB_ERR_IMAGE);
    EXPECT_EQ(db.satList, nullptr);
    expectConsistent(db);
}

// The file messages come first, each joined by "; ". The record losses are then joined with ", "
// and " and " into one sentence ending "could not be read".
TEST(DbLoadLossText, NamesEveryKindInOneLine)
{
    // %1 is replaced by the message's first argument, as in "user_tp.txt holds no readable record
    // count".
    const platform::Message noCount{"%1 holds no readable record count", {"user_tp.txt"}};
    const platform::Message badSum{"%1 could not be opened (its contents do not match their checksum)",
                                   {"channel.txt"}};
    const struct {
        DbLoadLoss loss;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{5, 2, 0, 0, false, {}}, "2 of 5 TP records could not be read"},
        {{0, 0, 3, 1, false, {}}, "1 of 3 service records could not be read"},
        {{5, 2, 3, 1, false, {}}, "2 of 5 TP records and 1 of 3 service records could not be read"},
        {{0, 0, 0, 0, true, {}}, "the favourite group names could not be read"},
        {{5, 2, 0, 0, true, {}}, "2 of 5 TP records and the favourite group names could not be read"},
        {{0, 0, 3, 1, true, {}}, "1 of 3 service records and the favourite group names could not be read"},
        {{2, 1, 4, 3, true, {}},
         "1 of 2 TP records, 3 of 4 service records and the favourite group names could not be read"},
        {{0, 0, 0, 0, false, {noCount}}, "user_tp.txt holds no readable record count"},
        {{0, 0, 1, 1, false, {noCount, badSum}},
         "user_tp.txt holds no readable record count; channel.txt could not be opened (its contents do not match "
         "their checksum); 1 of 1 service records could not be read"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db::describeLoadLoss(c.loss), c.text);
        // Each sentence stays whole for a translation: one a file, one for the records.
        EXPECT_EQ(db::loadLossMessages(c.loss).size(),
                  c.loss.unreadableFiles.size() + (c.loss.tpsLost + c.loss.servicesLost + c.loss.favNamesLost > 0))
            << c.text;
    }
}

} // namespace
