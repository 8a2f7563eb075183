// The workers against a box scripted byte by byte on the far end.
#include "db_fixture.h"
#include "link/stb_download.h"
#include "link/stb_packet.h"
#include "link/stb_upload.h"
#include "link/wire_records.h"
#include "link_fixture.h"
#include "platform/trace.h"

#include <optional>
#include <thread>

using namespace dbtest;

namespace {

// The worker runs on its own thread against the real packet code, while the test reads and writes
// the box side of the pseudo-terminal byte by byte.
class ScriptedBox : public LinkOverPty {
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        m_com.transferRunning = 0;
        m_com.clock = &m_clock;
        DB_ResetState(db);
    }
    void TearDown() override
    {
        // A worker still blocked on the line is aborted and joined here; destroying a joinable
        // std::thread would terminate the program.
        if (m_worker.joinable()) {
            COM_RequestAbort(m_com);
            m_worker.join();
        }
        DB_ResetState(db);
        LinkOverPty::TearDown();
    }
    void startWorker(int (*worker)(ComState&, DbState&))
    {
        // m_result holds -99 until the worker returns.
        m_worker = std::thread([this, worker] { m_result = worker(m_com, db); });
    }
    int joinWorker()
    {
        m_worker.join();
        // Joining first makes the worker's write to m_result visible to this thread.
        return m_result;
    }
    // Exactly n bytes from the editor.
    std::vector<uint8_t> take(size_t n)
    {
        // Each byte is awaited for up to five seconds. On a timeout or a failed read, fewer than n
        // bytes come back, so the comparison fails instead of hanging.
        std::vector<uint8_t> bytes;
        while (bytes.size() < n) {
            pollfd p{m_pty.masterFd(), POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0)
                break;
            uint8_t byte;
            if (::read(m_pty.masterFd(), &byte, 1) != 1)
                break;
            bytes.push_back(byte);
        }
        return bytes;
    }
    // Answers the first call byte with 'C'.
    void answerCall(uint8_t call)
    {
        // An ASSERT here returns only from this helper.
        ASSERT_EQ(take(1), std::vector<uint8_t>{call});
        boxSends({'C'});
    }
    std::vector<int> progressPositions() const
    {
        std::vector<int> positions;
        // Progress notices whose param is kStbProgressRange carry the total rather than a
        // position, so they are left out.
        for (const auto& n : m_notices)
            if (n.code == STB_NOTIFY_PROGRESS && n.param != kStbProgressRange)
                positions.push_back(n.value);
        return positions;
    }
    bool done() const
    {
        return std::any_of(m_notices.begin(), m_notices.end(), [](const auto& n) { return n.code == STB_NOTIFY_DONE; });
    }

    StepClock m_clock;
    std::thread m_worker;
    int m_result = -99;
};

// 10 ms after the call, the byte gap before each of the count packet's 5
// bytes, 100 ms before the end: by default the box's 1 ms, none when the
// transfer sets none.
TEST_F(ScriptedBox, EmptyDatabaseDownloadSendsCallCountAndEnd)
{
    // With the default gap: 10 after the call, 1 before each of the 5 count bytes and 100 before
    // the end, 115 in all. With a zero gap: 110.
    const struct {
        std::optional<uint32_t> byteGapMs;
        uint32_t slept;
    } cases[] = {{std::nullopt, 10u + 5u + 100u}, {0u, 10u + 100u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byteGapMs ? "gap " + std::to_string(*c.byteGapMs) : std::string("default gap"));
        // Each case opens the port again and starts from a fresh clock, so the slept total belongs
        // to that case alone.
        ASSERT_EQ(COM_Open(m_com, m_pty.slavePath()), 0);
        m_clock = StepClock();
        if (c.byteGapMs)
            m_com.byteGapMs = *c.byteGapMs;
        startWorker(STB_DownloadThread);
        answerCall('W');
        // The count packet for zero records: 0x54 + 0x03 gives the sum 0x57.
        EXPECT_EQ(take(5), (std::vector<uint8_t>{'T', 0x03, 0x00, 0x00, 0x57}));
        boxSends({'N'});
        EXPECT_EQ(take(1), std::vector<uint8_t>{'E'});
        EXPECT_EQ(joinWorker(), 0);
        EXPECT_TRUE(done());
        EXPECT_EQ(m_clock.slept(), c.slept);
    }
}

// Cancel pressed while the download sleeps: in the pause after the call,
// between the count packet's bytes, and in the pause before the end. The
// download stops there as aborted; the box hears nothing more, no end.
TEST_F(ScriptedBox, CancelDuringEveryPauseOfADownloadStopsIt)
{
    const struct {
        const char* pause;
        // duringSleep gets each sleep's ordinal. Aborting at sleep 4 stops the download before the
        // fourth count byte, so the box hears three bytes.
        int sleep; // 0: 10 ms after the call, 1-5: before each count byte, 6: 100 ms before 'E'
        std::vector<uint8_t> boxHears;
    } cases[] = {
        {"after the call", 0, {}},
        {"between packet bytes", 4, {'T', 0x03, 0x00}},
        {"before the end", 6, {'T', 0x03, 0x00, 0x00, 0x57}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(COM_Open(m_com, m_pty.slavePath()), 0);
        m_notices.clear();
        m_noticeTexts.clear();
        m_clock.duringSleep = [this, &c](int sleep) {
            if (sleep == c.sleep)
                COM_RequestAbort(m_com);
        };
        startWorker(STB_DownloadThread);
        answerCall('W');
        EXPECT_EQ(take(c.boxHears.size()), c.boxHears) << c.pause;
        // Only after the whole count packet does the box accept it, which lets the download reach
        // its pause before 'E'.
        if (c.boxHears.size() == 5)
            boxSends({'N'});
        // An aborted download returns -1, sends nothing more and leaves the abort text among the
        // notices.
        EXPECT_EQ(joinWorker(), -1) << c.pause;
        EXPECT_TRUE(boxReceives(50).empty()) << c.pause;
        EXPECT_FALSE(done()) << c.pause;
        EXPECT_NE(std::find(m_noticeTexts.begin(), m_noticeTexts.end(), kAbortByUserText), m_noticeTexts.end())
            << c.pause;
        // A fresh clock also drops the duringSleep hook set for this case.
        m_clock = StepClock();
    }
}

TEST_F(ScriptedBox, DownloadOfWhatTheLineCannotNumberSendsNothing)
{
    // Satellites numbered 1 to 257, one more than the box takes.
    for (int i = 0; i < 257; ++i)
        addSat(db, "Sat", int16_t(i + 1));
    startWorker(STB_DownloadThread);
    // The download refuses with 1 before the call byte, sends nothing and leaves the numbers
    // untouched.
    EXPECT_EQ(joinWorker(), 1);
    EXPECT_TRUE(boxReceives(100).empty());
    EXPECT_EQ(m_prompt.texts, std::vector<std::string>{
                                  "The box takes at most 256 satellites; this database has 257. Nothing was sent."});
    EXPECT_FALSE(done());
    EXPECT_EQ(db.satList->sat_id(), 1); // not renumbered
}

TEST_F(ScriptedBox, DownloadSendsPacketsInOrderAndCountsThemAsProgress)
{
    SatRecord* sat = addSat(db, "Sat", 7);
    TpRecord* tp = addTp(db, sat, 11000, TpRecord::kVertical);
    addServ(db, tp, "One", 0x100);
    addServ(db, tp, "Two", 0x100);

    startWorker(STB_DownloadThread);
    answerCall('W');
    // Four records (one satellite, one TP, two services) give the count 0x00, 0x04 and the sum
    // 0x54 + 0x03 + 0x04, that is 0x5B.
    EXPECT_EQ(take(5), (std::vector<uint8_t>{'T', 0x03, 0x00, 0x04, 0x5B}));
    boxSends({'N'});
    const struct {
        uint8_t flag;
        size_t size;
    } expected[] = {{'S', 42}, {'H', 31}, {'P', 32}, {'P', 32}};
    // Each packet is checked for size, flag and sum, then accepted.
    for (const auto& e : expected) {
        const auto packet = take(e.size);
        ASSERT_EQ(packet.size(), e.size);
        EXPECT_EQ(packet[0], e.flag);
        EXPECT_EQ(packet.back(), STB_Checksum(packet.data(), packet.size() - 1));
        boxSends({'N'});
    }
    EXPECT_EQ(take(1), std::vector<uint8_t>{'E'});
    EXPECT_EQ(joinWorker(), 0);
    // Progress runs 0 to 4 over the four records and returns to 0 at the end; satellite 7 was sent
    // as 0.
    EXPECT_EQ(progressPositions(), (std::vector<int>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(sat->sat_id(), 0);
}

// A box that answers one packet twice (noise, or its own repeat after a
// silence) leaves a stale 'N' that must not pass for the next packet's answer.
TEST_F(ScriptedBox, StaleAnswerIsNotTakenForTheNextPacketsAcceptance)
{
    SatRecord* sat = addSat(db, "Sat", 7);
    TpRecord* tp = addTp(db, sat, 11000, TpRecord::kVertical);
    addServ(db, tp, "One", 0x100);

    startWorker(STB_DownloadThread);
    answerCall('W');
    EXPECT_EQ(take(5).size(), 5u);
    boxSends({'N'});
    const auto satPacket = take(42);
    ASSERT_EQ(satPacket.size(), 42u);
    EXPECT_EQ(satPacket[0], 'S');
    // The second 'N' is the stale one. Had it been taken as the TP's answer, the download would go
    // on to the service instead of sending the TP again after 'r', and the next take(31) would
    // fail.
    boxSends({'N', 'N'});
    const auto tpPacket = take(31);
    ASSERT_EQ(tpPacket.size(), 31u);
    EXPECT_EQ(tpPacket[0], 'H');
    // The TP arrived damaged: the box asks for it again.
    boxSends({'r'});
    EXPECT_EQ(take(31), tpPacket);
    boxSends({'N'});
    const auto servPacket = take(32);
    ASSERT_EQ(servPacket.size(), 32u);
    EXPECT_EQ(servPacket[0], 'P');
    boxSends({'N'});
    EXPECT_EQ(take(1), std::vector<uint8_t>{'E'});
    EXPECT_EQ(joinWorker(), 0);
    EXPECT_TRUE(done());
}

// One satellite, TP and service, the first satellite packet corrupted once.
class ScriptedUpload : public ScriptedBox {
protected:
    // The buffer has the satellite's wire size, the largest of the three records: their packets
    // are 42, 31 and 32 bytes.
    static std::vector<uint8_t> packet(uint8_t flag, auto encode, const auto& record)
    {
        uint8_t wire[kSatWireSize];
        encode(record, wire);
        std::vector<uint8_t> p(kMaxPacketSize);
        p.resize(STB_BuildPacket(flag, wire, p.data()));
        return p;
    }
    // Sends the count packet for `announced` records, the three records, then 'E'.
    void boxServes(uint16_t announced)
    {
        SatRecord sat;
        sat.set_name("New");
        TpRecord tp;
        tp.set_frequency(12000);
        ServRecord serv;
        serv.set_prog_name("Channel");
        serv.set_vid(0x100);
        // By default the service points at position 0, the one TP sent.
        serv.set_tp_id(m_serviceTp);
        uint8_t count[kCountWireSize];
        STB_EncodeCount(announced, count);
        std::vector<uint8_t> countPacket(kMaxPacketSize);
        countPacket.resize(STB_BuildPacket('t', count, countPacket.data()));

        startWorker(STB_UploadThread);
        answerCall('R');
        boxSends(countPacket);
        EXPECT_EQ(take(1), std::vector<uint8_t>{'N'});
        auto corrupt = packet('s', STB_EncodeSat, sat);
        corrupt[20] ^= 0x01;
        boxSends(corrupt);
        EXPECT_EQ(take(1), std::vector<uint8_t>{'r'});
        for (const auto& p :
             {packet('s', STB_EncodeSat, sat), packet('h', STB_EncodeTp, tp), packet('p', STB_EncodeServ, serv)}) {
            boxSends(p);
            EXPECT_EQ(take(1), std::vector<uint8_t>{'N'});
        }
        boxSends({'E'});
        EXPECT_EQ(joinWorker(), -1);
    }
    int16_t m_serviceTp = 0;
    // The range notice carries the announced record count.
    bool sawRange(int range) const
    {
        return std::any_of(m_notices.begin(), m_notices.end(), [range](const auto& n) {
            return n.code == STB_NOTIFY_PROGRESS && n.param == kStbProgressRange && n.value == range;
        });
    }
};

TEST_F(ScriptedUpload, AsksAgainForABadPacketAndInstallsWhatArrived)
{
    std::string trace;
    // The trace sink collects the checksum-error message and is cleared once the script is done.
    platform::setTraceSink([&trace](std::string_view t) { trace += t; });
    addSat(db, "Old", 3); // replaced by the upload
    boxServes(3);
    platform::setTraceSink({});

    EXPECT_NE(trace.find("---Check Sum Error!--"), std::string::npos);
    EXPECT_TRUE(done());
    EXPECT_TRUE(m_prompt.texts.empty());
    EXPECT_TRUE(sawRange(3));
    EXPECT_EQ(progressPositions().back(), 0);
    ASSERT_NE(db.satList, nullptr);
    EXPECT_EQ(db.satList->name(), "New");
    ASSERT_NE(db.satList->firstTp, nullptr);
    ASSERT_NE(db.satList->firstTp->firstServ, nullptr);
    EXPECT_EQ(db.satList->firstTp->firstServ->prog_name(), "Channel");
    expectConsistent(db);
}

TEST_F(ScriptedUpload, EndBeforeTheAnnouncedCountChangesNothingAndSaysSo)
{
    addSat(db, "Old", 3);
    // Only 3 of the 300 announced records arrive, so nothing is installed. The old satellite stays
    // alone, and the same text goes both to a critical prompt and to the notices.
    boxServes(300);

    EXPECT_TRUE(sawRange(300));
    EXPECT_FALSE(done());
    const std::string text = "The box ended the upload after 3 of the 300 records it announced. "
                             "Nothing was changed; start the upload again.";
    ASSERT_EQ(m_prompt.texts, std::vector<std::string>{text});
    EXPECT_EQ(m_prompt.icons[0], platform::PromptIcon::Critical);
    EXPECT_NE(std::find(m_noticeTexts.begin(), m_noticeTexts.end(), text), m_noticeTexts.end());
    ASSERT_NE(db.satList, nullptr);
    EXPECT_EQ(db.satList->name(), "Old");
    EXPECT_EQ(db.satList->next, nullptr);
    expectConsistent(db);
}

TEST_F(ScriptedUpload, RecordsThatDoNotLinkFailTheUploadAsDamaged)
{
    addSat(db, "Old", 3);
    // With one service at position 4, where no TP exists, the whole upload is refused and the old
    // database stays.
    m_serviceTp = 4; // no such TP: a position a line error made
    boxServes(3);

    EXPECT_FALSE(done());
    ASSERT_EQ(m_prompt.texts,
              std::vector<std::string>{
                  "The box sent 0 TPs and 1 services that belong to no satellite it sent: the records may have been "
                  "damaged on the line. Nothing was changed; start the upload again."});
    EXPECT_EQ(db.satList->name(), "Old");
    expectConsistent(db);
}

// An 'N' where a packet should start is answered with 'r'; the abort that follows ends the upload
// with -1 and no done notice.
TEST_F(ScriptedBox, StrayAnswerWhereAPacketShouldStartIsAskedAgain)
{
    startWorker(STB_UploadThread);
    answerCall('R');
    boxSends({'N'});
    EXPECT_EQ(take(1), std::vector<uint8_t>{'r'});
    COM_RequestAbort(m_com);
    EXPECT_EQ(joinWorker(), -1);
    EXPECT_FALSE(done());
}

} // namespace
