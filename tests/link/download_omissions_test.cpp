// What a download leaves behind, read from the lists as the download walks them.
#include "link/download_omissions.h"
#include "case_name.h"
#include "db_fixture.h"

#include <functional>
#include <utility>

using namespace dbtest;

namespace {

// Two TPs, each with a TV and a radio service, in the channel order the
// download sends: TP by TP.
struct Lists {
    DbState db;
    ServRecord* tv1;
    ServRecord* radio1;
    ServRecord* tv2;
    ServRecord* radio2;
    Lists()
    {
        SatRecord* sat = addSat(db, "Astra", 1);
        TpRecord* tp1 = addTp(db, sat, 11494);
        TpRecord* tp2 = addTp(db, sat, 12188);
        tv1 = addServ(db, tp1, "Das Erste");
        radio1 = addServ(db, tp1, "Bayern 3", 0);
        tv2 = addServ(db, tp2, "ZDF");
        radio2 = addServ(db, tp2, "HR3", 0);
    }
};

struct OmissionCase {
    const char* name;
    std::function<void(Lists&)> change;
    DownloadOmissions expected;
};

class Omissions : public ::testing::TestWithParam<OmissionCase> {};

TEST_P(Omissions, NameWhatOnlyTheSatelliteFileKeeps)
{
    Lists lists;
    GetParam().change(lists);
    const DownloadOmissions found = findDownloadOmissions(lists.db);
    const DownloadOmissions& expected = GetParam().expected;
    EXPECT_EQ(found.pmt, expected.pmt);
    EXPECT_EQ(found.lock, expected.lock);
    EXPECT_EQ(found.skip, expected.skip);
    EXPECT_EQ(found.favourites, expected.favourites);
    EXPECT_EQ(found.channelOrder, expected.channelOrder);
    EXPECT_EQ(found.any(), expected.any());
}

void swapInTable(DbState& db, int a, int b)
{
    std::swap(db.servTable[size_t(a)], db.servTable[size_t(b)]);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Omissions,
    ::testing::Values(
        OmissionCase{"Nothing", [](Lists&) {}, {}},
        // CAS and the bits nobody names travel or stay unnoticed alike.
        OmissionCase{"CasAndUnnamedBits", [](Lists& l) { l.tv1->set_attr(ServRecord::kAttrCas | 0x8001); }, {}},
        OmissionCase{"Pmt", [](Lists& l) { l.radio2->set_pmt(0x100); }, {.pmt = true}},
        OmissionCase{"Lock", [](Lists& l) { l.tv2->set_attr(ServRecord::kAttrLock); }, {.lock = true}},
        OmissionCase{"Skip", [](Lists& l) { l.radio1->set_attr(ServRecord::kAttrSkip); }, {.skip = true}},
        OmissionCase{
            "LastFavouriteGroup", [](Lists& l) { l.tv1->set_attr(ServRecord::favBit(5)); }, {.favourites = true}},
        OmissionCase{"FirstFavouriteGroupAndLock",
                     [](Lists& l) { l.tv1->set_attr(ServRecord::favBit(0) | ServRecord::kAttrLock); },
                     {.lock = true, .favourites = true}},
        OmissionCase{"TvOrderSwapped", [](Lists& l) { swapInTable(l.db, 0, 2); }, {.channelOrder = true}},
        OmissionCase{"RadioOrderSwapped", [](Lists& l) { swapInTable(l.db, 1, 3); }, {.channelOrder = true}},
        // The box numbers each kind apart: TV and radio interleaved otherwise
        // keep every channel number.
        OmissionCase{"KindsInterleavedOtherwise", [](Lists& l) { swapInTable(l.db, 1, 2); }, {}}),
    testsupport::CaseName());

} // namespace
