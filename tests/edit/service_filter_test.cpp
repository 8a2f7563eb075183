// The service list's filter over record bytes: name pieces in any case of
// Latin-1, numbers against the SID and the PIDs, and the blanks around the text.
#include <gtest/gtest.h>

#include "db_fixture.h"

#include "edit/service_filter.h"

namespace {

using dbtest::addSat;
using dbtest::addServ;
using dbtest::addTp;
using edit::ServiceFilter;
using edit::ServiceKind;

class ServiceFilterTest : public dbtest::DbTest {
protected:
    ServRecord* add(const std::string& name, int16_t vid = 101)
    {
        if (!m_tp)
            m_tp = addTp(db, addSat(db, "Sat", 1), 11000);
        return addServ(db, m_tp, name, vid);
    }
    TpRecord* m_tp = nullptr;
};

TEST_F(ServiceFilterTest, NamePiecesMatchInAnyLatin1Case)
{
    const ServRecord& wdr = *add("WDR K\xd6LN");
    const ServRecord& arte = *add("arte \xc9t\xe9");
    struct Case {
        const char* text;
        const ServRecord& serv;
        bool matches;
    };
    const Case cases[] = {
        {"k\xf6ln", wdr, true}, // köln finds KÖLN
        {"WDR k\xd6Ln", wdr, true}, // any mix of cases
        {"koln", wdr, false}, // no folding of accents away
        {"\xc9T\xc9", arte, true}, // ÉTÉ finds Été
        {"arte  \xe9", arte, false}, // the blanks inside count
        {"xyz", arte, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceFilter(c.text).matches(c.serv, ServiceKind::Tv), c.matches) << c.text;
    // × (0xD7) and ÷ (0xF7) are no case pair; ß and ÿ have no capital in Latin-1.
    EXPECT_EQ(edit::foldLatin1Case('\xd7'), '\xd7');
    EXPECT_EQ(edit::foldLatin1Case('\xde'), '\xfe');
    EXPECT_EQ(edit::foldLatin1Case('\xdf'), '\xdf');
    EXPECT_EQ(edit::foldLatin1Case('\xff'), '\xff');
    EXPECT_EQ(edit::foldLatin1Case('@'), '@');
    EXPECT_EQ(edit::foldLatin1Case('['), '[');
}

TEST_F(ServiceFilterTest, EmptyOrBlankTextShowsAll)
{
    const ServRecord& serv = *add("Kino");
    for (const char* text : {"", "  ", "\t\xa0"}) {
        const ServiceFilter filter(text);
        EXPECT_TRUE(filter.showsAll()) << text;
        EXPECT_TRUE(filter.matches(serv, ServiceKind::Radio)) << text;
    }
    EXPECT_FALSE(ServiceFilter(" k ").showsAll());
    EXPECT_TRUE(ServiceFilter(" k ").matches(serv, ServiceKind::Tv)) << "blanks around the text do not count";
}

TEST_F(ServiceFilterTest, NumberMatchesTheSidOrAPidAndTheVidOfTvOnly)
{
    ServRecord& tv = *add("Sport");
    tv.set_sid(int16_t(40000));
    tv.set_pmt(65535);
    tv.set_pcr(-1);
    tv.set_aid(301);
    tv.set_vid(302);
    ServRecord& radio = *add("Jazz", 0);
    radio.set_sid(11);
    radio.set_pmt(12);
    radio.set_pcr(13);
    radio.set_aid(0);
    struct Case {
        const char* text;
        const ServRecord& serv;
        ServiceKind kind;
        bool matches;
    };
    const Case cases[] = {
        {"40000", tv, ServiceKind::Tv, true}, // unsigned SID
        {"65535", tv, ServiceKind::Tv, true}, // unsigned PMT
        {"-1", tv, ServiceKind::Tv, true}, // a signed PCR as stored
        {"+301", tv, ServiceKind::Tv, true},         {"302", tv, ServiceKind::Tv, true},
        {"30", tv, ServiceKind::Tv, false}, // a number is whole, and no name holds it
        {"0", radio, ServiceKind::Radio, true}, // its AID
        {"99999999999", tv, ServiceKind::Tv, false}, {"3O2", tv, ServiceKind::Tv, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceFilter(c.text).matches(c.serv, c.kind), c.matches) << c.text;

    // The radio's VID 0 is what makes it radio; with an AID of its own it
    // no longer answers to 0.
    radio.set_aid(7);
    EXPECT_FALSE(ServiceFilter("0").matches(radio, ServiceKind::Radio));
    EXPECT_TRUE(ServiceFilter("7").matches(radio, ServiceKind::Radio));
}

TEST_F(ServiceFilterTest, ANumberInTheNameMatchesAsText)
{
    const ServRecord& serv = *add("Sport 1");
    EXPECT_TRUE(ServiceFilter(" 1 ").matches(serv, ServiceKind::Tv));
    EXPECT_FALSE(ServiceFilter("2").matches(serv, ServiceKind::Tv));
}

TEST_F(ServiceFilterTest, AFavouriteGroupLetsOnlyItsMembersThroughAndTheTextStillCounts)
{
    ServRecord& news = *add("News");
    ServRecord& sport = *add("Sport");
    ServRecord& both = *add("Sport News");
    news.set_attr(ServRecord::favBit(2) | ServRecord::kAttrLock);
    both.set_attr(ServRecord::favBit(2) | ServRecord::favBit(0));
    sport.set_attr(ServRecord::favBit(1) | ServRecord::kAttrCas);

    const ServiceFilter group2({}, 2);
    EXPECT_FALSE(group2.showsAll());
    EXPECT_TRUE(group2.matches(news, ServiceKind::Tv));
    EXPECT_FALSE(group2.matches(sport, ServiceKind::Tv)) << "another group's member";
    EXPECT_TRUE(group2.matches(both, ServiceKind::Tv));

    const ServiceFilter sportIn2("sport", 2);
    EXPECT_FALSE(sportIn2.matches(news, ServiceKind::Tv));
    EXPECT_FALSE(sportIn2.matches(sport, ServiceKind::Tv));
    EXPECT_TRUE(sportIn2.matches(both, ServiceKind::Tv));
}

} // namespace
