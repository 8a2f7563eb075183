// zeltool upload / download against stb-sim.
#include "child_process.h"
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

// Each test gets its own temporary folder and one simulator handle. Every zeltool run writes its
// combined output to zeltool.out there, and output() reads it back.
class ZeltoolLink : public ::testing::Test {
protected:
    DbState db;
    void SetUp() override { ASSERT_TRUE(m_dir.created()); }
    // Stopping here ends a simulator the test left running, for instance after a failed ASSERT
    // returned early.
    void TearDown() override { m_sim.stop(); }
    static std::string fileText(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string output() const { return fileText(m_dir.path("zeltool.out")); }
    // Waits for the simulator to log that it has gone silent.
    static bool simWentSilent(const std::string& log)
    {
        // 3000 polls 10 ms apart give the simulator roughly 30 seconds to log the marker, and the
        // whole log is re-read on each poll.
        for (int i = 0; i < 3000; ++i) {
            if (fileText(log).find("silent after") != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // zeltool's stdout and stderr, in one file.
    testsupport::ChildOutput toolOutput() const { return testsupport::ChildOutput::bothTo(m_dir.path("zeltool.out")); }
    // Tests compare output() with a whole expected text after each call, which holds only because
    // each run's output replaces the previous run's.
    int zeltool(std::vector<std::string> args)
    {
        // The built tool's path becomes argv[0], so callers pass only its arguments.
        args.insert(args.begin(), testsupport::buildProgram("tools/zeltool/zeltool"));
        ChildProcess tool;
        // A failed spawn is recorded, but the wait still runs and the test goes on to its output
        // checks.
        EXPECT_TRUE(tool.spawn(args, toolOutput()));
        return tool.wait();
    }

    TempDir m_dir{"zel-zeltool"};
    StbSimProcess m_sim;
};

TEST_F(ZeltoolLink, DownloadThenUploadWritesTheSameDatabase)
{
    buildDemoDatabase(db);
    // The tree as sent is kept before db is reused for reading back, so the two can be compared at
    // the end.
    const auto sent = carriedTree(db);
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("demo.bin")));

    // With --once the simulator takes one transfer and exits, so wait() below reports how that
    // transfer ended.
    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--receive", m_dir.path("box.bin"), "--once"}));
    EXPECT_EQ(zeltool({"download", m_dir.path("demo.bin"), m_sim.link()}), 0) << output();
    EXPECT_NE(output().find("Download successfully, Please reset your receiver !!"), std::string::npos);
    // 27 packets are the 3 satellites, 6 TPs and 18 services of the demo database.
    EXPECT_NE(output().find("download: 27/27 packets"), std::string::npos) << output();
    ASSERT_EQ(m_sim.wait(), 0);

    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--serve", m_dir.path("box.bin"), "--once"}));
    EXPECT_EQ(zeltool({"upload", m_sim.link(), m_dir.path("back.bin")}), 0) << output();
    EXPECT_NE(output().find("Total - [Satellite:3] - [TP:6] - [Service:18]"), std::string::npos) << output();
    // The count packet announces the records; it is not one of them.
    EXPECT_NE(output().find("upload: 27/27 packets\n"), std::string::npos) << output();
    // Counting the count packet as a record would show up as 28/27.
    EXPECT_EQ(output().find("28/27"), std::string::npos) << output();
    ASSERT_TRUE(readSatelliteFile(db, m_dir.path("back.bin")));
    EXPECT_EQ(carriedTree(db), sent);
}

TEST_F(ZeltoolLink, CtrlCCancelsAndWritesNothing)
{
    // A 60-second reply delay keeps the tool waiting on the box when the signal arrives.
    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--reply-delay", "60000"}));
    ChildProcess tool;
    ASSERT_TRUE(tool.spawn(
        {testsupport::buildProgram("tools/zeltool/zeltool"), "upload", m_sim.link(), m_dir.path("never.bin")},
        toolOutput()));
    // Half a second gives zeltool time to start its upload before SIGINT.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    tool.signal(SIGINT);
    EXPECT_EQ(tool.wait(), 1);
    EXPECT_NE(output().find("Abort by user!"), std::string::npos) << output();
    EXPECT_FALSE(fs::exists(m_dir.path("never.bin")));
}

TEST_F(ZeltoolLink, PortThatCannotBeOpenedSaysWhy)
{
    const std::string plainFile = m_dir.path("plain-file");
    std::ofstream(plainFile) << "not a port";
    const struct {
        std::string port;
        std::string line;
    } cases[] = {
        {m_dir.path("no-such-port"), "cannot open " + m_dir.path("no-such-port") + ": No such device."},
        {"COM0", "cannot open COM0: Not a port: use COM1 to COM256 or a device path."},
        {plainFile, "cannot open " + plainFile + ": Not a serial device."},
    };
    // Each case reuses never.bin and must leave it absent, and the whole output must be the single
    // expected line.
    for (const auto& c : cases) {
        EXPECT_EQ(zeltool({"upload", c.port, m_dir.path("never.bin")}), 1);
        EXPECT_EQ(output(), "zeltool: " + c.line + "\n");
        EXPECT_FALSE(fs::exists(m_dir.path("never.bin")));
    }
}

TEST_F(ZeltoolLink, UploadToAnOutputItCannotWriteFailsBeforeCallingTheBox)
{
    buildDemoDatabase(db);
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("demo.bin")));
    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--serve", m_dir.path("demo.bin"), "--once"}));
    // The output folder does not exist, so the tool refuses before contacting the box.
    const std::string out = m_dir.path("missing/dir/out.bin");
    EXPECT_EQ(zeltool({"upload", m_sim.link(), out}), 1);
    EXPECT_EQ(output(), "zeltool: cannot write " + out + ": folder " + m_dir.path("missing/dir") +
                            ": No such file or directory\n");
    // A file the user made read-only is refused as the save would refuse it.
    const std::string readOnly = m_dir.path("kept.bin");
    std::ofstream(readOnly) << "kept";
    // Leaving only owner-read makes the existing file unwritable for the tool.
    fs::permissions(readOnly, fs::perms::owner_read);
    EXPECT_EQ(zeltool({"upload", m_sim.link(), readOnly}), 1);
    EXPECT_EQ(output(), "zeltool: cannot write " + readOnly + ": Permission denied\n");
    // The box is still waiting for its first call.
    EXPECT_EQ(zeltool({"upload", m_sim.link(), m_dir.path("out.bin")}), 0) << output();
    // The --once simulator exits 0 only after its single transfer, which shows the two refused
    // runs never reached it.
    EXPECT_EQ(m_sim.wait(), 0);
}

TEST_F(ZeltoolLink, TimeoutGivesUpOnABoxThatDoesNotAnswer)
{
    buildDemoDatabase(db);
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("demo.bin")));
    // A value below a second, or below a millisecond, limits as it says.
    for (const auto& [timeout, shown] : {std::pair{"1", "1"}, {"0.25", "0.25"}, {"0.0004", "0.001"}}) {
        SCOPED_TRACE(timeout);
        // A 600-second delay means the box never answers within any tested time-out.
        ASSERT_TRUE(m_sim.start(m_dir.root(), {"--reply-delay", "600000"}));
        // The message shows 0.0004 as 0.001, one millisecond.
        const std::string line = "zeltool: No answer from the box on " + m_sim.link() + " within " + shown + " s !\n";
        EXPECT_EQ(zeltool({"upload", "--timeout", timeout, m_sim.link(), m_dir.path("never.bin")}), 1);
        EXPECT_TRUE(output().ends_with(line)) << output();
        EXPECT_FALSE(fs::exists(m_dir.path("never.bin")));
        // The simulator is restarted between upload and download, so each run meets a box that has
        // taken no call yet.
        m_sim.stop();
        ASSERT_TRUE(m_sim.start(m_dir.root(), {"--reply-delay", "600000"}));
        EXPECT_EQ(zeltool({"download", "--timeout", timeout, m_dir.path("demo.bin"), m_sim.link()}), 1);
        EXPECT_TRUE(output().ends_with(line)) << output();
        m_sim.stop();
    }
}

TEST_F(ZeltoolLink, TimeoutThatIsNoTimeIsAUsageError)
{
    // Zero, a negative value, 1e999 (too large for a double) and 4294968 are all refused. 4294968
    // s is 4,294,968,000 ms, just past 4,294,967,295, the largest 32-bit unsigned number. Exit
    // status 2 marks these usage errors, apart from failed transfers, which exit 1.
    for (const char* timeout : {"0", "-1", "1e999", "4294968"}) {
        EXPECT_EQ(zeltool({"upload", "--timeout", timeout, "COM1", m_dir.path("never.bin")}), 2) << timeout;
        const std::string text = output();
        EXPECT_TRUE(text.starts_with("zeltool: --timeout: ")) << text;
        EXPECT_LT(text.size(), 200u) << text;
    }
}

// The box answers the call and some packets, then says nothing more: the
// tool gives up once it has been silent for the time-out, and says where.
TEST_F(ZeltoolLink, TimeoutEndsATransferWhoseBoxFallsSilent)
{
    buildDemoDatabase(db);
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("demo.bin")));
    // The simulator goes silent after 10 packets, and with the count packet among them 9 records
    // pass. So the download stalls on the first of 18 services, after 3 satellites and 6 TPs. The
    // upload stalls after 9 of its 27 records.
    const struct {
        const char* command;
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {"download",
         {"download", "--timeout", "2", m_dir.path("demo.bin"), m_dir.path("stb")},
         "did not answer service 1 of 18 within 2 s: the download stopped. The box may hold part of the database; "
         "start the download again.\n"},
        {"upload",
         {"upload", "--timeout", "2", m_dir.path("stb"), m_dir.path("never.bin")},
         "has sent nothing for 2 s, after 9 of the 27 records it announced. Nothing was changed; start the upload "
         "again.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string simLog = m_dir.path("sim.log");
        // The simulator's stderr goes to sim.log so simWentSilent can watch for its marker.
        ASSERT_TRUE(m_sim.start(m_dir.root(), {"--serve", m_dir.path("demo.bin"), "--silent-after", "10"},
                                testsupport::ChildOutput::stderrTo(simLog)));
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), testsupport::buildProgram("tools/zeltool/zeltool"));
        ChildProcess tool;
        ASSERT_TRUE(tool.spawn(args, toolOutput()));
        // Waiting for the marker first means the 3-second wait below starts no earlier than the
        // silence.
        ASSERT_TRUE(simWentSilent(simLog)) << fileText(simLog);
        // Three seconds is the 2-second time-out plus one second of slack.
        EXPECT_EQ(tool.wait(std::chrono::seconds(3)), 1) << "within the time-out and a second";
        EXPECT_TRUE(output().ends_with("zeltool: The box on " + m_sim.link() + " " + c.line)) << output();
        EXPECT_FALSE(fs::exists(m_dir.path("never.bin")));
        m_sim.stop();
    }
}

TEST_F(ZeltoolLink, OneSimulatorServesTransfersBackToBack)
{
    buildDemoDatabase(db);
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("demo.bin")));
    // Without --once the one simulator both serves and receives, across three transfers in a row.
    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--serve", m_dir.path("demo.bin"), "--receive", m_dir.path("box.bin")}));
    EXPECT_EQ(zeltool({"upload", "--timeout", "20", m_sim.link(), m_dir.path("back.bin")}), 0) << output();
    // The download sends back the file the first upload wrote, and the last upload checks the
    // simulator still answers after both directions.
    EXPECT_EQ(zeltool({"download", "--timeout", "20", "--byte-gap-ms", "0", m_dir.path("back.bin"), m_sim.link()}), 0)
        << output();
    EXPECT_EQ(zeltool({"upload", "--timeout", "20", m_sim.link(), m_dir.path("again.bin")}), 0) << output();
}

TEST_F(ZeltoolLink, UploadThatEndsEarlyFailsAndLeavesTheOutputAlone)
{
    buildDemoDatabase(db);
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("demo.bin")));
    // A file already at the output path must survive a failed upload unchanged.
    std::ofstream(m_dir.path("out.bin")) << "what was there";
    // With the count packet among the first 9 packets, 8 records arrive before the simulator
    // breaks off the upload.
    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--serve", m_dir.path("demo.bin"), "--stray-after", "9"}));
    EXPECT_EQ(zeltool({"upload", m_sim.link(), m_dir.path("out.bin")}), 1);
    EXPECT_TRUE(output().ends_with("zeltool: The box ended the upload after 8 of the 27 records it announced. "
                                   "Nothing was changed; start the upload again.\n"))
        << output();
    std::ifstream in(m_dir.path("out.bin"));
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "what was there");
}

TEST_F(ZeltoolLink, UploadKeepsTpsOfEqualFrequency)
{
    SatRecord* sat = dbtest::addSat(db, "Twins", 1);
    // The two TPs share frequency 11778 and vertical polarisation and differ only in symbol rate,
    // 2200 against 27500.
    dbtest::addServ(db, dbtest::addTp(db, sat, 11778, TpRecord::kVertical, 2200), "Narrow");
    TpRecord* wide = dbtest::addTp(db, sat, 11778, TpRecord::kVertical, 27500);
    dbtest::addServ(db, wide, "Wide one");
    dbtest::addServ(db, wide, "Wide two");
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("twins.bin")));
    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--serve", m_dir.path("twins.bin"), "--once"}));
    EXPECT_EQ(zeltool({"upload", m_sim.link(), m_dir.path("out.bin")}), 0) << output();
    // Two TPs and 3 services show that neither TP was merged into the other.
    EXPECT_NE(output().find("Total - [Satellite:1] - [TP:2] - [Service:3]"), std::string::npos) << output();
}

TEST_F(ZeltoolLink, BoxDatabaseLargerThanASatelliteFileSaysWhatArrivedAndWhatFits)
{
    buildDemoDatabase(db);
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("demo.bin")));
    // 18 services, 290 times over: within the editor's 7000, beyond the flash.
    ASSERT_TRUE(
        m_sim.start(m_dir.root(), {"--serve", m_dir.path("demo.bin"), "--service-copies", "290", "--baud", "0"}));
    // 18 services copied 290 times make 5220. The tool refuses them and writes no out.bin.
    EXPECT_EQ(zeltool({"upload", m_sim.link(), m_dir.path("out.bin")}), 1);
    const std::string text = output();
    const auto line = text.find("zeltool: the box sent 3 satellites, 6 TPs and 5220 services, more than a satellite "
                                "file holds: beside the satellites and TPs there is room for ");
    ASSERT_NE(line, std::string::npos) << text;
    // The number after "room for " is parsed and only bounded between 5000 and 5220, so the exact
    // capacity is not fixed here.
    const int room = std::stoi(text.substr(text.find("room for ") + 9));
    EXPECT_GT(room, 5000);
    EXPECT_LT(room, 5220);
    EXPECT_FALSE(fs::exists(m_dir.path("out.bin")));
}

TEST_F(ZeltoolLink, DatabaseTheLineCannotCarryIsRefusedBeforeAnythingIsSent)
{
    // 258 satellites with ids 1 to 258 are two more than the 256 the tool accepts.
    for (int i = 0; i < 258; ++i)
        dbtest::addSat(db, "Sat " + std::to_string(i), int16_t(i + 1));
    ASSERT_TRUE(writeSatelliteFile(db, m_dir.path("many.bin")));
    ASSERT_TRUE(m_sim.start(m_dir.root(), {"--receive", m_dir.path("box.bin"), "--once"}));
    EXPECT_EQ(zeltool({"download", m_dir.path("many.bin"), m_sim.link()}), 1);
    EXPECT_EQ(output(), "zeltool: The box takes at most 256 satellites; this database has 258. Nothing was sent.\n");
    // The --once simulator never got a transfer, so it is stopped here, and box.bin was never
    // created.
    m_sim.stop();
    EXPECT_FALSE(fs::exists(m_dir.path("box.bin")));
}

} // namespace
