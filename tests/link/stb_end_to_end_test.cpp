// The real workers against stb-sim over pseudo-terminals.
#include "demo_database.h"
#include "link/com_port.h"
#include "link/stb_download.h"
#include "link/stb_upload.h"
#include "link_fixture.h"
#include "platform/trace.h"
#include "stb_sim_process.h"
#include "temp_dir.h"

#include <atomic>
#include <functional>
#include <thread>

using namespace dbtest;

namespace {

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.created());
        DB_ResetState();
        COM_ResetState();
        comState().prompt = &m_prompt;
        comState().notify = [this](const StbNotice& n) {
            if (n.code == STB_NOTIFY_TEXT && n.text)
                m_texts.push_back(n.text);
            if (n.code == STB_NOTIFY_DONE)
                m_done = true;
            if (n.code == STB_NOTIFY_PROGRESS && n.param != kStbProgressRange)
                m_progress = std::max(m_progress.load(), n.value);
        };
        platform::setTraceSink([this](std::string_view t) {
            if (t.find("---Check Sum Error!--") != std::string_view::npos)
                ++m_askedAgain;
        });
    }
    void TearDown() override
    {
        platform::setTraceSink({});
        m_sim.stop();
        COM_ResetState();
        DB_ResetState();
    }

    // Runs the worker on its own thread, as the transfer dialog does.
    int transfer(int (*worker)(), const std::vector<std::string>& simArgs)
    {
        EXPECT_TRUE(m_sim.start(m_dir.root(), simArgs));
        EXPECT_EQ(COM_Open(m_sim.link()), 0);
        int result = -99;
        std::thread thread([&] { result = worker(); });
        thread.join();
        return result;
    }
    // Cancel, as the dialog's button does, once `when` holds and `afterPolls`
    // more polls have passed.
    void cancelWhen(std::function<bool()> when, int afterPolls)
    {
        comState().pump = [this, when, afterPolls] {
            if (when() && ++m_pollsSince > afterPolls)
                comState().transferRunning = 0;
        };
    }
    void expectAborted()
    {
        ASSERT_FALSE(m_texts.empty());
        EXPECT_EQ(m_texts.back(), "Abort by user!");
        EXPECT_FALSE(m_done);
        EXPECT_FALSE(comState().port.isOpen());
        EXPECT_TRUE(m_prompt.texts.empty());
    }

    TempDir m_dir{"zel-link"};
    StbSimProcess m_sim;
    RecordingPrompt m_prompt;
    std::vector<std::string> m_texts;
    bool m_done = false;
    std::atomic<int> m_progress{0};
    int m_pollsSince = 0;
    int m_askedAgain = 0;
};

struct LineCase {
    const char* name;
    std::vector<std::string> downloadFaults;
    std::vector<std::string> uploadFaults;
};

class RoundTrip : public EndToEnd, public ::testing::WithParamInterface<LineCase> {};

TEST_P(RoundTrip, DownloadThenUploadOfTheDemoDatabaseGivesItBack)
{
    ASSERT_TRUE(readSatelliteFile(DEMO_IMAGE));
    const auto sent = carriedTree();
    const int records = dbState().satCount + dbState().tpCount + dbState().servCount;
    ASSERT_GT(dbState().servCount, 0);
    const std::string box = m_dir.path("box.bin");

    auto args = GetParam().downloadFaults;
    args.insert(args.end(), {"--receive", box, "--once"});
    ASSERT_EQ(transfer(STB_DownloadThread, args), 0);
    EXPECT_TRUE(m_done);
    EXPECT_EQ(m_texts.back(), "Send Complete !");
    EXPECT_EQ(m_progress, records);
    ASSERT_EQ(m_sim.wait(), 0);

    DB_ResetState();
    m_done = false;
    args = GetParam().uploadFaults;
    args.insert(args.end(), {"--serve", box, "--once"});
    transfer(STB_UploadThread, args);
    EXPECT_TRUE(m_done);
    EXPECT_EQ(m_texts.back(), "\r\nReceive data successful!");
    EXPECT_EQ(carriedTree(), sent);
    expectConsistent();
    if (!GetParam().uploadFaults.empty()) {
        EXPECT_GT(m_askedAgain, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, RoundTrip,
    ::testing::Values(LineCase{"Clean", {}, {}},
                      LineCase{"NoisyWithRReplies", {"--r-rate", "0.2", "--seed", "7"},
                               {"--bit-flip-rate", "0.004", "--drop-rate", "0.002", "--seed", "3"}}),
    [](const auto& info) { return std::string(info.param.name); });

class Cancel : public EndToEnd {
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        buildDemoDatabase();
        ASSERT_TRUE(writeSatelliteFile(m_dir.path("served.bin")));
        m_before = carriedTree();
        m_satList = dbState().satList;
    }
    void expectDatabaseAsBefore()
    {
        EXPECT_EQ(dbState().satList, m_satList);
        EXPECT_EQ(carriedTree(), m_before);
        expectConsistent();
    }
    std::vector<std::string> m_before;
    SatRecord* m_satList = nullptr;
};

TEST_F(Cancel, WhileCallingABoxThatDoesNotAnswer)
{
    cancelWhen([] { return true; }, 300);
    EXPECT_EQ(transfer(STB_UploadThread, {"--reply-delay", "60000"}), 1);
    expectAborted();
    expectDatabaseAsBefore();
}

TEST_F(Cancel, WhileReceiving)
{
    cancelWhen([this] { return m_progress >= 10; }, 0);
    transfer(STB_UploadThread, {"--serve", m_dir.path("served.bin")});
    EXPECT_GE(m_progress, 10);
    expectAborted();
    expectDatabaseAsBefore();
}

TEST_F(Cancel, WhileTheBoxIsSilentDuringAnUpload)
{
    cancelWhen([this] { return m_progress >= 6; }, 1500);
    transfer(STB_UploadThread, {"--serve", m_dir.path("served.bin"), "--silent-after", "6"});
    EXPECT_EQ(m_progress, 6);
    expectAborted();
    expectDatabaseAsBefore();
}

TEST_F(Cancel, WhileTheBoxIsSilentAfterADownloadPacket)
{
    cancelWhen([this] { return m_progress >= 3; }, 300);
    EXPECT_EQ(transfer(STB_DownloadThread, {"--silent-after", "4"}), -1);
    // T and three satellites went through; the unanswered TP counts too.
    EXPECT_EQ(m_progress, 4);
    expectAborted();
    expectDatabaseAsBefore();
}

TEST_F(Cancel, BoxThatGoesAwayEndsTheTransferAsALostLine)
{
    comState().pump = [this] {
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

} // namespace
