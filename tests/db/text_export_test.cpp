/*
 * Checks the CSV text that DB_ExportText writes for small databases built with the shared fixture
 * helpers, and its failure on a path it cannot create. Each test gets a per-process folder that
 * TearDown removes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/text_export.h"
#include "db_fixture.h"

namespace {

using namespace dbtest;

class DbTextExport : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_dir = std::filesystem::temp_directory_path() / ("db_export_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_dir);
        DbTest::TearDown();
    }
    std::string exported()
    {
        const auto path = m_dir / "out.txt";
        EXPECT_EQ(DB_ExportText(db, path), 0);
        // The file is read in binary so the \r\n line ends reach the comparison unchanged.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path m_dir;
};

TEST_F(DbTextExport, EmptyDatabaseGivesEmptyFile)
{
    EXPECT_EQ(exported(), "");
}

TEST_F(DbTextExport, TvRowsComeFirstThenRadioInTreeOrder)
{
    SatRecord* sat = addSat(db, "Hot Bird", 1);
    TpRecord* tp = addTp(db, sat, 10750, 0, 27500);
    ServRecord* radio = addServ(db, tp, "Radio 1", 0);
    radio->set_sid(int16_t(40000));
    radio->set_aid(650);
    ServRecord* tv = addServ(db, tp, "abc", 512);
    tv->set_aid(650);
    tv->set_sid(1001);
    TpRecord* odd = addTp(db, sat, 11000, 2, 22000); // polarisation 2 is not Horizontal
    ServRecord* flagged = addServ(db, odd, "Q\"uote", 300);
    flagged->set_flag(7);
    flagged->set_sid(5);
    flagged->set_aid(-1);
    TpRecord* horizontal = addTp(db, addSat(db, "Astra", 2), 12603, 1, 22000);
    addServ(db, horizontal, "h", 1);

    // The columns are kind, quoted name, frequency, symbol rate, polarisation, SID, VID, AID and
    // flag. Polarisation 1 prints as Horizontal and 0 or 2 as Vertical, and the SID prints signed.
    // Radio rows follow all TV rows.
    EXPECT_EQ(exported(), "V,\"abc\",10750,27500,Vertical,1001,512,650,0\r\n"
                          "V,\"Q\"uote\",11000,22000,Vertical,5,300,-1,1\r\n"
                          "V,\"h\",12603,22000,Horizontal,0,1,0,0\r\n"
                          "R,\"Radio 1\",10750,27500,Vertical,-25536,0,650,0\r\n");
}

TEST_F(DbTextExport, UnwritableFileFails)
{
    // The parent folder does not exist, so opening fails and the call returns -1.
    EXPECT_EQ(DB_ExportText(db, m_dir / "missing" / "out.txt"), -1);
}

} // namespace
