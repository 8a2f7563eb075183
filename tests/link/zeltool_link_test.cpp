// zeltool upload / download against stb-sim.
#include "demo_database.h"
#include "stb_sim_process.h"
#include "temp_dir.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testsupport::ChildProcess;

class ZeltoolLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.created());
    }
    void TearDown() override
    {
        m_sim.stop();
        DB_ResetState();
    }
    std::string output() const
    {
        std::ifstream in(m_dir.path("zeltool.out"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // zeltool's stdout and stderr, in one file.
    testsupport::ChildOutput toolOutput() const { return testsupport::ChildOutput::bothTo(m_dir.path("zeltool.out")); }
    int zeltool(std::vector<std::string> args)
    {
        args.insert(args.begin(), ZELTOOL_PROGRAM);
        ChildProcess tool;
        EXPECT_TRUE(tool.spawn(args, toolOutput()));
        return tool.wait();
    }

    TempDir m_dir{"zel-zeltool"};
    StbSimProcess m_sim;
};

TEST_F(ZeltoolLink, DownloadThenUploadWritesTheSameDatabase)
{
    buildDemoDatabase();
    const auto sent = carriedTree();
    ASSERT_TRUE(writeSatelliteFile(m_dir.path("demo.bin")));

    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--receive", m_dir.path("box.bin"), "--once"}));
    EXPECT_EQ(zeltool({"download", m_dir.path("demo.bin"), m_sim.link()}), 0) << output();
    EXPECT_NE(output().find("Download successfully, Please reset your receiver !!"), std::string::npos);
    EXPECT_NE(output().find("download: 27/27 packets"), std::string::npos) << output();
    ASSERT_EQ(m_sim.wait(), 0);

    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--serve", m_dir.path("box.bin"), "--once"}));
    EXPECT_EQ(zeltool({"upload", m_sim.link(), m_dir.path("back.bin")}), 0) << output();
    EXPECT_NE(output().find("Total - [Satellite:3] - [TP:6] - [Service:18]"), std::string::npos) << output();
    ASSERT_TRUE(readSatelliteFile(m_dir.path("back.bin")));
    EXPECT_EQ(carriedTree(), sent);
}

TEST_F(ZeltoolLink, CtrlCCancelsAndWritesNothing)
{
    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--reply-delay", "60000"}));
    ChildProcess tool;
    ASSERT_TRUE(tool.spawn({ZELTOOL_PROGRAM, "upload", m_sim.link(), m_dir.path("never.bin")}, toolOutput()));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    tool.signal(SIGINT);
    EXPECT_EQ(tool.wait(), 1);
    EXPECT_NE(output().find("Abort by user!"), std::string::npos) << output();
    EXPECT_FALSE(fs::exists(m_dir.path("never.bin")));
}

TEST_F(ZeltoolLink, PortThatCannotBeOpenedFails)
{
    EXPECT_EQ(zeltool({"upload", m_dir.path("no-such-port"), m_dir.path("never.bin")}), 1);
    EXPECT_NE(output().find("Can not open " + m_dir.path("no-such-port") + " !"), std::string::npos) << output();
    EXPECT_FALSE(fs::exists(m_dir.path("never.bin")));
}

} // namespace
