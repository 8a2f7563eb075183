// Reference lists read while a database is open: every format gives the
// services in channel order, and the open database and image stay as they were.
#include <gtest/gtest.h>

#include "db_fixture.h"

#include "db/image.h"
#include "flash/file_system.h"
#include "interchange/database_json.h"
#include "interchange/import_error.h"
#include "interchange/reference_file.h"

namespace {

using namespace dbtest;

// The fixture holds one satellite "Astra" at position 0x132 (306, shown as p306), one horizontal
// TP at 11494 and two services with SIDs 11 and 12. The second service is added with a trailing 0
// and reads back as radio (/R).
class ReferenceFile : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        SatRecord* sat = addSat(db, "Astra", 1);
        sat->set_position(0x132);
        TpRecord* tp = addTp(db, sat, 11494, TpRecord::kHorizontal);
        addServ(db, tp, "One")->set_sid(11);
        addServ(db, tp, "Two", 0)->set_sid(12);
    }
    // Packs each service into one string: name, /R or /T, @frequency, H or V, #SID, then p and the
    // position only when the service carries one, then ~ and the satellite. One vector comparison
    // then checks order and every field, for example "One/T@11494H#11p306~Astra".
    static std::vector<std::string> names(const db::ServiceList& list)
    {
        std::vector<std::string> shown;
        for (const auto& s : list)
            shown.push_back(s.name() + (s.radio() ? "/R" : "/T") + '@' + std::to_string(s.frequency) +
                            (s.horizontal ? "H" : "V") + '#' + std::to_string(s.sid()) +
                            (s.position ? "p" + std::to_string(*s.position) : "") + "~" + s.satellite);
        return shown;
    }
};

TEST_F(ReferenceFile, EachFormatReadsWithTheOpenDatabaseLeftAlone)
{
    const std::vector<std::string> expected{"One/T@11494H#11p306~Astra", "Two/R@11494H#12p306~Astra"};
    std::vector<uint8_t> built(FS_IMAGE_SIZE, 0xFF), document(FS_IMAGE_SIZE, 0xFF);
    flash::FileSystem builtFs, documentFs;
    FS_SetImage(builtFs, built.data());
    ASSERT_EQ(DB_BuildImage(db, builtFs), DB_OK);
    // The image and the JSON are taken from the fixture's database before DB_ResetState replaces
    // it. After the reset the open database holds only "Stays", which every read below must leave
    // in place.
    const std::string image(built.begin(), built.end());
    const std::string json = interchange::databaseJsonText(db);
    DB_ResetState(db);
    SatRecord* open = addSat(db, "Open", 2);
    addServ(db, addTp(db, open, 10000), "Stays");

    FS_SetImage(documentFs, document.data());
    EXPECT_EQ(names(interchange::readReference(image, "a.bin")), expected);
    // The open database is built into the second image only after the image reference is read.
    ASSERT_EQ(DB_BuildImage(db, documentFs), DB_OK);
    EXPECT_EQ(document[0], 'D') << "the document's file system is untouched";
    EXPECT_EQ(names(interchange::readReference(json, "a.json")), expected);
    // A CSV carries no position, so no p part appears. The second row's empty Satellite gives an
    // empty satellite name, and with VID 0 and AID 5 it reads as radio.
    EXPECT_EQ(names(interchange::readReference("Satellite,Name,Frequency,Pol,SID,VID,AID\n"
                                               "Astra,One,11494,H,11,101,0\n"
                                               ",Two,11494,V,12,0,5\n",
                                               "a.csv")),
              (std::vector<std::string>{"One/T@11494H#11~Astra", "Two/R@11494V#12~"}));
    // The open database must still be the one set up after the reset, and consistent, after all
    // three reads.
    EXPECT_EQ(tableNames(db), std::vector<std::string>{"Stays"});
    expectConsistent(db);
}

TEST_F(ReferenceFile, WhatCannotBeReadIsNamed)
{
    const struct {
        std::string bytes;
        const char* said;
    } cases[] = {
        {std::string(100, '\xFF'), "r.x: 100 bytes, too short"},
        {std::string(FS_IMAGE_SIZE, '\x00'), "r.x: line 1"}, // no image, no CSV
        {std::string(FS_IMAGE_SIZE, '\xFF'), "r.x: bad file system"},
        {"{ \"satellites\": 3 }", "r.x"},
        {"V,\"A\",1,1,Sideways,1,1,1,0\n", "line 1: Polarisation"},
        {"\n\n", "r.x: no service rows"},
    };
    // Only a substring of what() is matched, so the reasons may go on past the fragment given.
    for (const auto& c : cases) {
        try {
            interchange::readReference(c.bytes, "r.x");
            ADD_FAILURE() << c.said;
        } catch (const interchange::ImportError& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
    }
    // Refused reads leave the fixture's two services in place.
    EXPECT_EQ(tableNames(db), (std::vector<std::string>{"One", "Two"}));
}

// Each a whole wording the editor translates, its English as before.
TEST_F(ReferenceFile, WhatIsNoListOfServicesIsToldInOneWording)
{
    // The wording keeps %1, %2 and so on for the editor to translate, and english is the filled-in
    // text. A too-short file gives its size and FS_IMAGE_SIZE (327680). Two bad CSV rows report
    // the first reason and "(and 1 more)".
    const struct {
        std::string bytes;
        const char* wording;
        std::string english;
    } cases[] = {
        {std::string(100, '\xFF'), "%1: %2 bytes, too short for a satellite file (%3 bytes)",
         "r.x: 100 bytes, too short for a satellite file (327680 bytes)"},
        {std::string(FS_IMAGE_SIZE, '\xFF'), "%1: bad file system, no channel database",
         "r.x: bad file system, no channel database"},
        {"\n\n", "%1: no service rows", "r.x: no service rows"},
        {"{ \"satellites\": 3 }", "%1: %2", "r.x: \"satellites\" must be an array"},
        {"V,\"A\",1,1,Sideways,1,1,1,0\n", "%1: line %2: %3",
         "r.x: line 1: Polarisation is \"Sideways\", not Horizontal or Vertical"},
        {"V,\"A\",1,1,Sideways,1,1,1,0\nV,\"B\",1,1,Up,1,1,1,0\n", "%1: line %2: %3 (and %4 more)",
         "r.x: line 1: Polarisation is \"Sideways\", not Horizontal or Vertical (and 1 more)"},
    };
    for (const auto& c : cases) {
        try {
            interchange::readReference(c.bytes, "r.x");
            ADD_FAILURE() << c.wording;
        } catch (const interchange::ImportError& e) {
            EXPECT_STREQ(e.message.wording, c.wording);
            EXPECT_EQ(e.what(), c.english);
        }
    }
}

} // namespace
