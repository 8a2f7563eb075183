// tarnix-cli as a user runs it: its exit status is the job's result.
#include "meter_sim_process.h"
#include "temp_dir.h"
#include "tarnix/job_codes.h"

#include <gtest/gtest.h>

using testsupport::runProgram;

namespace {

std::string cli()
{
    return testsupport::buildProgram("tools/tarnix-cli/tarnix-cli");
}

std::string textOf(const std::string& path)
{
    const std::vector<uint8_t> bytes = readFile(path);
    return {bytes.begin(), bytes.end()};
}

} // namespace

TEST(TarnixCli, UpdatesAMeterAndExitsWithZero)
{
    TempDir dir;
    MeterSimProcess sim;
    ASSERT_TRUE(sim.start(dir.path("meter"), {"--baud", "0", "--flash-delay", "0", "--out", dir.path("out")}));
    const std::string image = dir.write("fw.up", std::vector<uint8_t>(3000, 0x77));
    EXPECT_EQ(runProgram({cli(), "--port", dir.path("meter"), "--now", image}, testsupport::ChildOutput::stderrTo(dir.path("stderr"))), 0);
    const std::string output = textOf(dir.path("stderr"));
    EXPECT_NE(output.find("3000 / 3000 bytes (100 %)"), std::string::npos) << output;
    EXPECT_NE(output.find(" Write the flash successfully!!"), std::string::npos) << output;
    EXPECT_EQ(readFile(dir.path("out")).size(), 3072u);
}

TEST(TarnixCli, WithoutNowTheEndOfInputStandsForEnter)
{
    TempDir dir;
    MeterSimProcess sim;
    ASSERT_TRUE(sim.start(dir.path("meter"), {"--baud", "0", "--flash-delay", "0", "--form", "checksum"}));
    const std::string image = dir.write("fw.up", std::vector<uint8_t>(500, 0x11));
    EXPECT_EQ(runProgram({cli(), "--port", dir.path("meter"), image}, testsupport::ChildOutput::stderrTo(dir.path("stderr"))), 0);
    const std::string output = textOf(dir.path("stderr"));
    EXPECT_NE(output.find("TRANSFER SOFTWARE"), std::string::npos) << output;
    EXPECT_NE(output.find("128 modem"), std::string::npos) << output;
}

TEST(TarnixCli, FailuresExitWithTheirResultAndMessage)
{
    TempDir dir;
    const std::string image = dir.write("fw.up", {1, 2, 3});
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--port", dir.path("none"), dir.path("missing.up")}, tarnix::result::ImageFileInvalid,
         "Image File Is Invalid, select the right file again!"},
        {{"--port", dir.path("none"), image}, tarnix::result::SerialPortIoError, "Serial Port I/O Error"},
        {{"--address", "bfe00001", image}, tarnix::result::AddressError, "Address Error"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {cli()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(runProgram(args, testsupport::ChildOutput::stderrTo(dir.path("stderr"))), c.status);
        EXPECT_NE(textOf(dir.path("stderr")).find(c.message), std::string::npos) << c.message;
    }
}
