// zeltool upload / download against stb-sim.
#include "demo_database.h"
#include "sim_process.h"

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class ZeltoolLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zel-zeltool-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        m_sim.stop();
        DB_ResetState();
        fs::remove_all(m_dir);
    }
    std::string path(const char* name) const { return (m_dir / name).string(); }
    std::string output() const
    {
        std::ifstream in(path("zeltool.out"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int zeltool(std::vector<std::string> args)
    {
        args.insert(args.begin(), ZELTOOL_PROGRAM);
        ChildProcess tool;
        EXPECT_TRUE(tool.spawn(args, path("zeltool.out")));
        return tool.wait();
    }

    fs::path m_dir;
    SimProcess m_sim;
};

TEST_F(ZeltoolLink, DownloadThenUploadWritesTheSameDatabase)
{
    buildDemoDatabase();
    const auto sent = carriedTree();
    ASSERT_TRUE(writeSatelliteFile(path("demo.bin")));

    ASSERT_TRUE(m_sim.start(m_dir, {"--receive", path("box.bin"), "--once"}));
    EXPECT_EQ(zeltool({"download", path("demo.bin"), m_sim.link()}), 0) << output();
    EXPECT_NE(output().find("Download successfully, Please reset your receiver !!"), std::string::npos);
    EXPECT_NE(output().find("download: 27/27 packets"), std::string::npos) << output();
    ASSERT_EQ(m_sim.wait(), 0);

    ASSERT_TRUE(m_sim.start(m_dir, {"--serve", path("box.bin"), "--once"}));
    EXPECT_EQ(zeltool({"upload", m_sim.link(), path("back.bin")}), 0) << output();
    EXPECT_NE(output().find("Total - [Satellite:3] - [TP:6] - [Service:18]"), std::string::npos) << output();
    ASSERT_TRUE(readSatelliteFile(path("back.bin")));
    EXPECT_EQ(carriedTree(), sent);
}

TEST_F(ZeltoolLink, CtrlCCancelsAndWritesNothing)
{
    ASSERT_TRUE(m_sim.start(m_dir, {"--reply-delay", "60000"}));
    ChildProcess tool;
    ASSERT_TRUE(tool.spawn({ZELTOOL_PROGRAM, "upload", m_sim.link(), path("never.bin")}, path("zeltool.out")));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    tool.signal(SIGINT);
    EXPECT_EQ(tool.wait(), 1);
    EXPECT_NE(output().find("Abort by user!"), std::string::npos) << output();
    EXPECT_FALSE(fs::exists(path("never.bin")));
}

TEST_F(ZeltoolLink, PortThatCannotBeOpenedFails)
{
    EXPECT_EQ(zeltool({"upload", path("no-such-port"), path("never.bin")}), 1);
    EXPECT_NE(output().find("Can not open " + path("no-such-port") + " !"), std::string::npos) << output();
    EXPECT_FALSE(fs::exists(path("never.bin")));
}

} // namespace
