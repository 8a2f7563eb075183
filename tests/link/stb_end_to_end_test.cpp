// The real workers against stb-sim over pseudo-terminals.
#include "case_name.h"
#include "child_process.h"
#include "end_to_end_fixture.h"
#include "link/download_omissions.h"
#include "link/stb_packet.h"
#include "platform/wait_limit.h"

#include <chrono>
#include <cstdio>

using namespace dbtest;

namespace {

// Simulator options for the download and the upload; empty lists give a clean line.
struct LineCase {
    const char* name;
    std::vector<std::string> downloadFaults;
    std::vector<std::string> uploadFaults;
};

class RoundTrip : public EndToEnd, public ::testing::WithParamInterface<LineCase> {};

TEST_P(RoundTrip, DownloadThenUploadOfTheDemoDatabaseGivesItBack)
{
    ASSERT_TRUE(readSatelliteFile(db, testsupport::buildProgram("demo/demo.bin")));
    const auto sent = carriedTree(db);
    // The download's progress must end exactly at this sum of satellites, TPs and services.
    const int records = db.satCount + db.tpCount + db.servCount;
    ASSERT_GT(db.servCount, 0);
    const std::string box = m_dir.path("box.bin");

    auto args = GetParam().downloadFaults;
    args.insert(args.end(), {"--receive", box, "--once"});
    ASSERT_EQ(transfer(STB_DownloadThread, args), 0);
    EXPECT_TRUE(m_done);
    EXPECT_EQ(m_texts.back(), "Send Complete !");
    EXPECT_EQ(m_progress, records);
    // The simulator must exit by itself with status 0 once it has received the database.
    ASSERT_EQ(m_sim.wait(), 0);

    // The database is emptied, so only the upload can rebuild the tree compared below.
    DB_ResetState(db);
    m_done = false;
    args = GetParam().uploadFaults;
    args.insert(args.end(), {"--serve", box, "--once"});
    // The upload's return value is not checked; success is judged by the done notice, the last
    // text and the rebuilt tree.
    transfer(STB_UploadThread, args);
    EXPECT_TRUE(m_done);
    EXPECT_EQ(m_texts.back(), "\r\nReceive data successful!");
    EXPECT_EQ(carriedTree(db), sent);
    expectConsistent(db);
    if (!GetParam().uploadFaults.empty()) {
        // The fixture's trace sink counts checksum errors, so the noisy upload must have hit at
        // least one.
        EXPECT_GT(m_askedAgain, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, RoundTrip,
                         ::testing::Values(LineCase{"Clean", {}, {}},
                                           LineCase{
                                               "NoisyWithRReplies",
                                               {"--r-rate", "0.2", "--seed", "7"},
                                               {"--bit-flip-rate", "0.004", "--drop-rate", "0.002", "--seed", "3"}}),
                         testsupport::CaseName());

// On a line paced as the box's, the download keeps the box's gap before every
// packet byte: from the call to the end it cannot take less than that gap
// for each byte and its two pauses (10 ms after the call, 100 ms before 'E').
TEST_F(EndToEnd, PacedDownloadKeepsTheBoxsByteGap)
{
    buildDemoDatabase(db);
    // One count packet and one packet per record, each its wire size plus 3 bytes; the demo
    // database's 3 satellites, 6 TPs and 18 services make 28 packets.
    const size_t packetBytes = (kCountWireSize + 3) + size_t(db.satCount) * (kSatWireSize + 3) +
                               size_t(db.tpCount) * (kTpWireSize + 3) + size_t(db.servCount) * (kServWireSize + 3);
    // Only here is the box's byte gap restored; the fixture sets it to 0.
    m_com.byteGapMs = kComByteGapMs;
    using Clock = std::chrono::steady_clock;
    Clock::time_point calling, done;
    const StbNotifyFn fixtureNotify = m_com.notify;
    // Wraps the fixture's notify so its recording still runs, taking the time at the power-key
    // notice and at the done notice.
    m_com.notify = [&](const StbNotice& n) {
        if (n.code == STB_NOTIFY_POWER_KEY)
            calling = Clock::now();
        if (n.code == STB_NOTIFY_DONE)
            done = Clock::now();
        fixtureNotify(n);
    };
    ASSERT_EQ(transfer(STB_DownloadThread, {"--receive", m_dir.path("box.bin"), "--once", "--baud", "115200"}), 0);
    ASSERT_TRUE(m_done);
    // With gap g ms the bound is packetBytes×g+110 ms.
    EXPECT_GE(done - calling, std::chrono::milliseconds(packetBytes * kComByteGapMs + 10 + 100));
}

// The small demo database is the editor's, and the box serves it.
class WithDemoDatabase : public EndToEnd {
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        buildDemoDatabase(db);
        // The demo database is saved for the simulator to serve, and its carried tree and list
        // head are kept so a failed or cancelled transfer can be shown to have left it as it was.
        ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("served.bin")));
        m_before = carriedTree(db);
        m_satList = db.satList;
    }
    void expectDatabaseAsBefore()
    {
        // Comparing the list head shows the lists were not replaced, not merely rebuilt equal.
        EXPECT_EQ(db.satList, m_satList);
        EXPECT_EQ(carriedTree(db), m_before);
        expectConsistent(db);
    }
    std::vector<std::string> m_before;
    SatRecord* m_satList = nullptr;
};

class Cancel : public WithDemoDatabase {};

TEST_F(Cancel, WhileCallingABoxThatDoesNotAnswer)
{
    // The condition holds at once, so Cancel comes 300 ms into a call that the simulator answers
    // only after 60 s; the upload returns 1.
    cancelWhen([] { return true; }, 300);
    EXPECT_EQ(transfer(STB_UploadThread, {"--reply-delay", "60000"}), 1);
    expectAborted();
    expectDatabaseAsBefore();
}

TEST_F(Cancel, WhileReceiving)
{
    // Cancel comes the moment ten records have been counted, in the middle of receiving.
    cancelWhen([this] { return m_progress >= 10; }, 0);
    transfer(STB_UploadThread, {"--serve", m_dir.path("served.bin")});
    EXPECT_GE(m_progress, 10);
    expectAborted();
    expectDatabaseAsBefore();
}

TEST_F(Cancel, WhileTheBoxIsSilentDuringAnUpload)
{
    // The count packet and five records arrive; the progress counts the records.
    cancelWhen([this] { return m_progress >= 5; }, 1500);
    // Cancel waits a further 1.5 s, so it has to end a wait for the silent box that is already
    // running.
    transfer(STB_UploadThread, {"--serve", m_dir.path("served.bin"), "--silent-after", "6"});
    EXPECT_EQ(m_progress, 5);
    expectAborted();
    expectDatabaseAsBefore();
}

TEST_F(Cancel, WhileTheBoxIsSilentAfterADownloadPacket)
{
    cancelWhen([this] { return m_progress >= 3; }, 300);
    // This cancelled download must return -1, where the cancelled uploads above return 1.
    EXPECT_EQ(transfer(STB_DownloadThread, {"--silent-after", "4"}), -1);
    // T and three satellites went through; the unanswered TP counts too.
    EXPECT_EQ(m_progress, 4);
    expectAborted();
    expectDatabaseAsBefore();
}

TEST_F(Cancel, BoxThatGoesAwayEndsTheTransferAsALostLine)
{
    // The pump hook stops the simulator once progress reaches 3, so the worker has to handle a
    // line that goes away.
    m_com.pump = [this] {
        if (m_progress >= 3)
            m_sim.stop();
    };
    EXPECT_EQ(transfer(STB_DownloadThread, {"--silent-after", "4"}), -1);
    ASSERT_EQ(m_prompt.texts.size(), 1u);
    EXPECT_EQ(m_prompt.texts[0], "Lost the connection on " + m_sim.link() + " !");
    EXPECT_EQ(m_texts.back(), m_prompt.texts[0]);
    EXPECT_FALSE(m_done);
    expectDatabaseAsBefore();
}

TEST_F(Cancel, PressedBeforeTheWorkerRunsEndsTheCall)
{
    // Start has opened the port; the worker has not yet begun calling.
    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--reply-delay", "60000"}));
    ASSERT_EQ(COM_Open(m_com, m_sim.link()), 0);
    // The abort is requested before the worker thread exists; the worker must still see it and
    // return 1.
    COM_RequestAbort(m_com);
    int polls = 0;
    m_com.pump = [this, &polls] {
        if (++polls == 3000) // a lost Cancel: end the test's transfer anyway
            m_com.transferRunning = 0;
    };
    int result = -99;
    std::thread([&] { result = STB_UploadThread(m_com, db); }).join();
    EXPECT_EQ(result, 1);
    // Fewer than 3000 polls shows that the abort, not the fallback, ended the call.
    EXPECT_LT(polls, 3000);
    expectAborted();
    expectDatabaseAsBefore();
}

// A download that ends in any way leaves a database that saves and opens
// again as itself, though its records now carry their sending numbers.
struct DownloadEnd {
    const char* name;
    std::vector<std::string> simArgs;
    int abortAtProgress; // 0: never
};

class SaveAfterDownload : public EndToEnd, public ::testing::WithParamInterface<DownloadEnd> {};

TEST_P(SaveAfterDownload, OpensAsTheSameSatellitesTpsAndServices)
{
    ASSERT_TRUE(readSatelliteFile(db, testsupport::buildProgram("demo/demo.bin")));
    const auto before = carriedTree(db);
    const int counts[] = {db.satCount, db.tpCount, db.servCount};
    // Only the cancelled case starts the user thread; its Cancel comes 300 ms after progress
    // reaches 3.
    if (GetParam().abortAtProgress > 0)
        cancelWhen([this] { return m_progress >= GetParam().abortAtProgress; }, 300);

    auto args = GetParam().simArgs;
    args.insert(args.end(), {"--baud", "0"});
    transfer(STB_DownloadThread, args);
    // Only the case without simulator options must finish; the cancelled and refused downloads end
    // without the done notice.
    EXPECT_EQ(m_done, GetParam().simArgs.empty());

    const std::string saved = m_dir.path("saved.bin");
    // The database is saved, emptied and read back; equal trees and counts show that the download
    // left every record in place.
    ASSERT_TRUE(writeSatelliteFile(db, saved));
    DB_ResetState(db);
    ASSERT_TRUE(readSatelliteFile(db, saved));
    EXPECT_EQ(carriedTree(db), before);
    EXPECT_EQ(db.satCount, counts[0]);
    EXPECT_EQ(db.tpCount, counts[1]);
    EXPECT_EQ(db.servCount, counts[2]);
}

INSTANTIATE_TEST_SUITE_P(Ends, SaveAfterDownload,
                         ::testing::Values(DownloadEnd{"Finished", {}, 0},
                                           DownloadEnd{"CancelledAfterTheCall", {"--silent-after", "4"}, 3},
                                           DownloadEnd{"Refused", {"--reply-with", "0"}, 0}),
                         testsupport::CaseName());

// The box misbehaves during an upload: the upload fails, says why, and the
// editor's database stays as it was.
struct FaultyBox {
    const char* name;
    std::vector<std::string> simArgs;
    std::string text;
};

class UploadFromAFaultyBox : public WithDemoDatabase, public ::testing::WithParamInterface<FaultyBox> {};

TEST_P(UploadFromAFaultyBox, FailsSayingWhyAndChangesNothing)
{
    auto args = GetParam().simArgs;
    args.insert(args.end(), {"--serve", m_dir.path("served.bin"), "--baud", "0"});
    EXPECT_EQ(transfer(STB_UploadThread, args), -1);
    EXPECT_FALSE(m_done);
    // Exactly one prompt, with the expected text and the critical icon.
    ASSERT_EQ(m_prompt.texts, std::vector<std::string>{GetParam().text});
    EXPECT_EQ(m_prompt.icons[0], platform::PromptIcon::Critical);
    EXPECT_EQ(m_texts.back(), GetParam().text);
    EXPECT_FALSE(m_com.port.isOpen());
    expectDatabaseAsBefore();
}

const std::string kWithoutCount = "The box ended the upload without announcing how many records it sends. "
                                  "Nothing was changed; start the upload again.";

// 27 is the demo database's 3 satellites, 6 TPs and 18 services; with --stray-after 5 the text
// reports 4 records received.
INSTANTIATE_TEST_SUITE_P(Faults, UploadFromAFaultyBox,
                         ::testing::Values(FaultyBox{"StrayEndByte",
                                                     {"--stray-after", "5"},
                                                     "The box ended the upload after 4 of the 27 records it announced. "
                                                     "Nothing was changed; start the upload again."},
                                           FaultyBox{"NoCountPacket", {"--no-count"}, kWithoutCount},
                                           FaultyBox{
                                               "RandomBytesAfterTheAnswer", {"--garbage-after", "0"}, kWithoutCount}),
                         testsupport::CaseName());

class DownloadToAFaultyBox : public WithDemoDatabase, public ::testing::WithParamInterface<int> {};

TEST_P(DownloadToAFaultyBox, AnswerThatIsNeitherAcceptNorResendStopsWithoutSuccess)
{
    EXPECT_EQ(transfer(STB_DownloadThread, {"--reply-with", std::to_string(GetParam()), "--baud", "0"}), -1);
    EXPECT_FALSE(m_done);
    char byte[8];
    // Formats the reply as the message shows it: 'C' gives 0x43 and 0xFF gives 0xFF.
    std::snprintf(byte, sizeof byte, "0x%02X", GetParam());
    const std::string text = "The box answered " + std::string(byte) +
                             " to the count packet, neither accepting "
                             "it nor asking for it again: the download stopped. The box may hold part of the database; "
                             "start the download again.";
    ASSERT_EQ(m_prompt.texts, std::vector<std::string>{text});
    EXPECT_EQ(m_texts.back(), text);
    EXPECT_EQ(m_progress, 0);
}

INSTANTIATE_TEST_SUITE_P(Replies, DownloadToAFaultyBox, ::testing::Values(0x00, 'C', 0xFF));

// The box falls silent before each kind of packet: the failure names the
// packet the download stopped at, counted from 1.
TEST_F(WithDemoDatabase, ADownloadThatMeetsSilenceNamesThePacketItStoppedAt)
{
    // A 300 ms limit keeps each case short; the message quotes it through secondsText.
    m_com.silenceLimitMs = 300;
    const std::string sats = std::to_string(db.satCount);
    const std::string tps = std::to_string(db.tpCount);
    const std::string servs = std::to_string(db.servCount);
    const struct {
        int silentAfter;
        std::string packet;
    } cases[] = {
        {1, "satellite 1 of " + sats},
        {1 + db.satCount, "TP 1 of " + tps},
        {2 + db.satCount + db.tpCount, "service 2 of " + servs},
    };
    // silentAfter is the number of packets let through. With the demo's 3 satellites and 6 TPs, 1
    // passes only the count packet and stops at satellite 1, 4 stops at TP 1, and 11 passes
    // service 1 and stops at service 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packet);
        EXPECT_EQ(transfer(STB_DownloadThread, {"--silent-after", std::to_string(c.silentAfter), "--baud", "0"}), -1);
        const std::string text = "The box on " + m_com.deviceName + " did not answer " + c.packet + " within " +
                                 platform::secondsText(m_com.silenceLimitMs) +
                                 " s: the download stopped. The box may hold part of the database; start the "
                                 "download again.";
        EXPECT_EQ(m_prompt.texts, std::vector<std::string>{text});
        EXPECT_EQ(m_texts.back(), text);
        // Each case needs a fresh simulator and cleared records, because the prompt list is
        // compared as a whole.
        nextTransfer();
    }
}

TEST_F(EndToEnd, TpsOfEqualFrequencyAndPolarisationAllArrive)
{
    SatRecord* sat = addSat(db, "Twins", 4);
    // Both TPs share frequency 11778 and vertical polarisation and differ only in symbol rate; the
    // counts below require both to come back.
    TpRecord* narrow = addTp(db, sat, 11778, TpRecord::kVertical, 2200);
    TpRecord* wide = addTp(db, sat, 11778, TpRecord::kVertical, 27500);
    addServ(db, narrow, "Narrow");
    addServ(db, wide, "Wide one");
    addServ(db, wide, "Wide two");
    const auto served = carriedTree(db);
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("twins.bin")));
    // The database is emptied, so the upload alone must bring back both TPs and all three
    // services.
    DB_ResetState(db);

    transfer(STB_UploadThread, {"--serve", m_dir.path("twins.bin"), "--once", "--baud", "0"});
    EXPECT_TRUE(m_done);
    EXPECT_TRUE(m_prompt.texts.empty());
    EXPECT_EQ(carriedTree(db), served);
    EXPECT_EQ(db.tpCount, 2);
    EXPECT_EQ(db.servCount, 3);
    expectConsistent(db);
}

} // namespace

// What only the satellite file keeps does not come back from the box: the
// services arrive TP by TP with no PMT, lock, skip or favourites, and the
// groups with their default names.
TEST_F(EndToEnd, UploadAfterDownloadGivesWhatOnlyTheFileKeptAsZero)
{
    ASSERT_TRUE(readSatelliteFile(db, testsupport::buildProgram("demo/demo.bin")));
    ASSERT_GE(db.servCount, 3);
    // Lock with favourite group 2, skip with CAS, and a PMT are set on three services, and
    // swapping the first and last table entries changes the channel order, so omissions must be
    // found.
    db.servTable[0]->set_attr(ServRecord::kAttrLock | ServRecord::favBit(2));
    db.servTable[1]->set_attr(ServRecord::kAttrSkip | ServRecord::kAttrCas);
    db.servTable[2]->set_pmt(0x64);
    std::swap(db.servTable[0], db.servTable[db.servCount - 1]);
    db.favGroups[2].set_name("Klassik");
    ASSERT_TRUE(findDownloadOmissions(db).any());
    const std::string box = m_dir.path("box.bin");
    ASSERT_EQ(transfer(STB_DownloadThread, {"--receive", box, "--once"}), 0);
    ASSERT_EQ(m_sim.wait(), 0);

    DB_ResetState(db);
    // This name is set after the reset, so the check below shows the upload put back the default
    // names and did not keep leftovers.
    db.favGroups[2].set_name("Left over");
    nextTransfer();
    transfer(STB_UploadThread, {"--serve", box, "--once"});
    ASSERT_TRUE(m_done);
    expectConsistent(db);
    const DownloadOmissions found = findDownloadOmissions(db);
    EXPECT_FALSE(found.any());
    for (int i = 0; i < db.servCount; ++i) {
        // Only CAS may survive the round trip; every other attribute bit and the PMT come back as
        // 0.
        EXPECT_EQ(db.servTable[i]->attr() & ~ServRecord::kAttrCas, 0) << i;
        EXPECT_EQ(db.servTable[i]->pmt(), 0) << i;
    }
    for (int g = 0; g < kFavGroupCount; ++g)
        EXPECT_EQ(db.favGroups[g].name(), DB_DefaultFavName(g)) << g;
    EXPECT_FALSE(db.favListAsLoaded);
}
