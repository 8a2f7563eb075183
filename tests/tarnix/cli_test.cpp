// tarnix-cli as a user runs it: its exit status is the job's result.
#include "meter_sim_process.h"
#include "tarnix/job_codes.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/stat.h>

using testsupport::runProgram;

namespace {

// Path of the built command-line tool, looked up for each run.
std::string cli()
{
    return testsupport::buildProgram("tools/tarnix-cli/tarnix-cli");
}

// Reads the whole file into a string, byte for byte.
std::string textOf(const std::string& path)
{
    const std::vector<uint8_t> bytes = readFile(path);
    return {bytes.begin(), bytes.end()};
}

// What meter-sim says at its end about the line.
std::string bytesHeard(MeterSimProcess& sim, const std::string& log)
{
    // The simulator writes its count only when it ends, so it is stopped before the log is read.
    sim.stop();
    const std::string text = textOf(log);
    const size_t end = text.find(" bytes heard from the sender");
    // The number is the word before the phrase: for "... 3200 bytes heard ..." start is the space
    // before 3200 and the result is "3200". Without the phrase the result is "(nothing said)".
    const size_t start = text.rfind(' ', end - 1);
    return end == std::string::npos ? "(nothing said)" : text.substr(start + 1, end - start - 1);
}

// The last progress line: what stands after the last carriage return
// before the next line ends.
std::string lastProgressLine(const std::string& output)
{
    // Progress lines are redrawn in place after a carriage return, so the last one starts after
    // the last \r before the last " %)". With no \r, npos + 1 wraps to 0 and the line starts at
    // the top. With no newline after it, the line runs to the end.
    const size_t percent = output.rfind(" %)");
    const size_t start = output.rfind('\r', percent) + 1;
    return output.substr(start, output.find('\n', percent) - start);
}

// Polls the file until it holds `text`.
bool eventuallyHolds(const std::string& path, const std::string& text)
{
    // 3000 tries 10 ms apart give the file about 30 seconds to hold the text.
    for (int i = 0; i < 3000; ++i) {
        if (textOf(path).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

TEST(TarnixCli, UpdatesAMeterAndExitsWithZero)
{
    TempDir dir;
    MeterSimProcess sim;
    // The simulator's stderr goes to sim.log so the bytes it heard can be read back at the end.
    ASSERT_TRUE(sim.start(dir.path("meter"), {"--baud", "0", "--flash-delay", "0", "--out", dir.path("out")},
                          testsupport::ChildOutput::stderrTo(dir.path("sim.log"))));
    const std::string image = dir.write("fw.up", std::vector<uint8_t>(3000, 0x77));
    EXPECT_EQ(runProgram({cli(), "--port", dir.path("meter"), "--now", image},
                         testsupport::ChildOutput::stderrTo(dir.path("stderr"))),
              0);
    const std::string output = textOf(dir.path("stderr"));
    EXPECT_NE(output.find("3000 / 3000 bytes (100 %)"), std::string::npos) << output;
    EXPECT_NE(output.find(" Write the flash successfully!!"), std::string::npos) << output;
    // The meter stores whole blocks: the 3000 bytes arrive as 3 × 1024 = 3072.
    EXPECT_EQ(readFile(dir.path("out")).size(), 3072u);
    EXPECT_GT(std::stoul(bytesHeard(sim, dir.path("sim.log"))), 3 * 1029u);
}

TEST(TarnixCli, EmptyImageIsRefusedWithoutTouchingThePort)
{
    TempDir dir;
    MeterSimProcess sim;
    ASSERT_TRUE(sim.start(dir.path("meter"), {"--baud", "0"}, testsupport::ChildOutput::stderrTo(dir.path("sim.log"))));
    // An empty image must be refused before the port is opened, which the simulator confirms by
    // hearing 0 bytes.
    const std::string image = dir.write("empty.up", {});
    EXPECT_EQ(runProgram({cli(), "--port", dir.path("meter"), "--now", image},
                         testsupport::ChildOutput::stderrTo(dir.path("stderr"))),
              tarnix::result::ImageFileInvalid);
    const std::string output = textOf(dir.path("stderr"));
    EXPECT_NE(output.find("Image File Is Invalid, select the right file again! (the file is empty)"), std::string::npos)
        << output;
    EXPECT_EQ(output.find("successfully"), std::string::npos) << output;
    EXPECT_EQ(bytesHeard(sim, dir.path("sim.log")), "0");
}

TEST(TarnixCli, UsageErrorsExitWithTwoAndTheUsageLine)
{
    TempDir dir;
    // No image, no image after --now, an unknown option, two images, a zero time-out and a
    // time-out too large for a double all count as usage errors.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--now"},
        {"--bogus", dir.path("fw.up")},
        {dir.path("a.up"), dir.path("b.up")},
        {"--timeout", "0", dir.path("fw.up")},
        {"--timeout", "1e999", dir.path("fw.up")},
    };
    for (const auto& args : cases) {
        std::vector<std::string> argv = {cli()};
        argv.insert(argv.end(), args.begin(), args.end());
        EXPECT_EQ(runProgram(argv, testsupport::ChildOutput::stderrTo(dir.path("stderr"))), 2);
        EXPECT_NE(textOf(dir.path("stderr"))
                      .find("\nusage: tarnix-cli [--port PORT] [--address HEX] [--now] [--timeout SECONDS] IMAGE\n"),
                  std::string::npos)
            << textOf(dir.path("stderr"));
    }
}

// After a refused or cancelled transfer the line ends with the figures as
// they were, at the rate the line carried them, and no time left.
TEST(TarnixCli, FailedTransferEndsWithTheTrueFigures)
{
    TempDir dir;
    MeterSimProcess sim;
    ASSERT_TRUE(sim.start(dir.path("meter"), {"--can-after", "16"}));
    // At 51234 bytes the image needs 51 blocks of 1024, so the refusal comes well before the end.
    const std::string image = dir.write("fw.up", std::vector<uint8_t>(51234, 0x42));
    EXPECT_EQ(runProgram({cli(), "--port", dir.path("meter"), "--now", image},
                         testsupport::ChildOutput::stderrTo(dir.path("stderr"))),
              tarnix::result::TransferFail);
    const std::string output = textOf(dir.path("stderr"));
    const std::string last = lastProgressLine(output);
    // 17408 of 51234 is 33.98 %, shown truncated as 33. The two spaces after the closing bracket
    // lead to the rate.
    EXPECT_EQ(last.rfind("17408 / 51234 bytes (33 %)  ", 0), 0u) << output;
    EXPECT_EQ(last.find("left"), std::string::npos) << last;
    // 115200 baud carries about 11 KiB/s.
    const double rate = std::stod(last.substr(last.find(")  ") + 3));
    EXPECT_GT(rate, 5.0) << last;
    EXPECT_LT(rate, 12.0) << last;
    // The result line follows the last progress line directly, after a single newline.
    EXPECT_NE(output.find(last + "\nImage File Transfer Fail\n"), std::string::npos) << output;
}

TEST(TarnixCli, WithoutNowTheEndOfInputStandsForEnter)
{
    TempDir dir;
    MeterSimProcess sim;
    // No Enter is ever typed here; the run finishes only because the end of input is taken as one.
    ASSERT_TRUE(sim.start(dir.path("meter"), {"--baud", "0", "--flash-delay", "0", "--form", "checksum"}));
    const std::string image = dir.write("fw.up", std::vector<uint8_t>(500, 0x11));
    EXPECT_EQ(
        runProgram({cli(), "--port", dir.path("meter"), image}, testsupport::ChildOutput::stderrTo(dir.path("stderr"))),
        0);
    const std::string output = textOf(dir.path("stderr"));
    EXPECT_NE(output.find("TRANSFER SOFTWARE"), std::string::npos) << output;
    // With the checksum form, the output must show both the TRANSFER SOFTWARE instruction and the
    // "128 modem" notice.
    EXPECT_NE(output.find("128 modem"), std::string::npos) << output;
}

TEST(TarnixCli, FailuresExitWithTheirResultAndMessage)
{
    TempDir dir;
    // A three-byte image for the cases where the image itself is fine.
    const std::string image = dir.write("fw.up", {1, 2, 3});
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const std::string pipe = dir.path("pipe.up");
    // A named pipe stands for an image that is not a regular file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string noPort = "Serial Port I/O Error (" + dir.path("none") + ": no such device)";
    // The image is checked before the port, so a missing image or a pipe still gives
    // ImageFileInvalid with a port that does not exist. The address case names no port and fails
    // on the address, bfe00001 being one past the bfe00000 limit.
    const Case cases[] = {
        {{"--port", dir.path("none"), dir.path("missing.up")},
         tarnix::result::ImageFileInvalid,
         "Image File Is Invalid, select the right file again! (No such file or directory)"},
        // Opening a pipe without writer would wait for ever.
        {{"--port", dir.path("none"), pipe},
         tarnix::result::ImageFileInvalid,
         "Image File Is Invalid, select the right file again! (not a regular file)"},
        {{"--port", dir.path("none"), image}, tarnix::result::SerialPortIoError, noPort.c_str()},
        {{"--address", "bfe00001", image},
         tarnix::result::AddressError,
         "Address Error (\"bfe00001\" is not 8 hexadecimal digits from bfc00000 to bfe00000)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {cli()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(runProgram(args, testsupport::ChildOutput::stderrTo(dir.path("stderr"))), c.status);
        EXPECT_NE(textOf(dir.path("stderr")).find(c.message), std::string::npos) << c.message;
    }
}

TEST(TarnixCli, CtrlCWhileTheMeterIsSilentCancelsTheJob)
{
    TempDir dir;
    MeterSimProcess sim;
    ASSERT_TRUE(sim.start(dir.path("meter"), {"--baud", "0", "--silent"}));
    const std::string image = dir.write("fw.up", std::vector<uint8_t>(3000, 0x77));
    testsupport::ChildProcess tool;
    ASSERT_TRUE(tool.spawn({cli(), "--port", dir.path("meter"), "--now", image},
                           testsupport::ChildOutput::stderrTo(dir.path("stderr"))));
    // Half a second lets the tool reach the silent meter before the interrupt.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    tool.signal(SIGINT);
    // SIGINT becomes a cancel, and the exit status is the Cancelled result.
    EXPECT_EQ(tool.wait(), tarnix::result::Cancelled);
    EXPECT_NE(textOf(dir.path("stderr")).find("Cancelled"), std::string::npos) << textOf(dir.path("stderr"));
}

// A meter that falls silent ends the job once it has been silent for the
// time-out, with the step it fell silent at; without --timeout it is waited for.
TEST(TarnixCli, TimeoutEndsAJobWhoseMeterFallsSilent)
{
    const struct {
        const char* name;
        std::vector<std::string> simArgs;
        const char* timeout;
        const char* simSays;
        const char* line;
    } cases[] = {
        {"before its first answer",
         {"--silent"},
         "0.5",
         "staying silent",
         "Image File Transfer Fail (the signal finder did not answer the request for the image within 0.5 s)\n"},
        {"mid-transfer",
         {"--silent-after", "2"},
         "2",
         "silent after 2 blocks",
         "Image File Transfer Fail (the signal finder did not answer block 3 of 3 within 2 s)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        MeterSimProcess sim;
        std::vector<std::string> simArgs = c.simArgs;
        // --baud 0 is appended after each case's own simulator arguments.
        simArgs.insert(simArgs.end(), {"--baud", "0"});
        ASSERT_TRUE(sim.start(dir.path("meter"), simArgs, testsupport::ChildOutput::stderrTo(dir.path("sim.log"))));
        const std::string image = dir.write("fw.up", std::vector<uint8_t>(3000, 0x77));
        testsupport::ChildProcess tool;
        ASSERT_TRUE(tool.spawn({cli(), "--port", dir.path("meter"), "--now", "--timeout", c.timeout, image},
                               testsupport::ChildOutput::stderrTo(dir.path("stderr"))));
        // The tool is waited for only after the simulator reports its silent point, so the
        // time-out runs from there.
        ASSERT_TRUE(eventuallyHolds(dir.path("sim.log"), c.simSays)) << textOf(dir.path("sim.log"));
        // The bound is the time-out plus a second: 1500 ms for 0.5 s and 3000 ms for 2 s.
        EXPECT_EQ(tool.wait(std::chrono::milliseconds(static_cast<int>(std::stod(c.timeout) * 1000) + 1000)),
                  tarnix::result::TransferFail)
            << "within the time-out and a second";
        const std::string output = textOf(dir.path("stderr"));
        // The failure line is the last output and names the step: the request for the image, or
        // block 3 of the 3 blocks a 3000-byte image needs.
        EXPECT_TRUE(output.ends_with(c.line)) << output;
    }
}

TEST(TarnixCli, MeterThatVanishesWhileWritingItsFlashIsNamedWithTheReason)
{
    TempDir dir;
    MeterSimProcess sim;
    // A 60000 ms flash delay keeps the meter writing its flash long enough to stop it midway.
    ASSERT_TRUE(sim.start(dir.path("meter"), {"--baud", "0", "--flash-delay", "60000"}));
    const std::string image = dir.write("fw.up", std::vector<uint8_t>(3000, 0x77));
    testsupport::ChildProcess tool;
    ASSERT_TRUE(tool.spawn({cli(), "--port", dir.path("meter"), "--now", image},
                           testsupport::ChildOutput::stderrTo(dir.path("stderr"))));
    ASSERT_TRUE(eventuallyHolds(dir.path("stderr"), "writing its flash")) << textOf(dir.path("stderr"));
    // Stopping the simulator once the tool reports the flash write makes the line hang up under
    // the waiting tool.
    sim.stop();
    EXPECT_EQ(tool.wait(), tarnix::result::SerialPortIoError);
    const std::string output = textOf(dir.path("stderr"));
    EXPECT_NE(output.find(" could not wait update end !!"), std::string::npos) << output;
    // The prompt about the failed wait comes before the final port error, which names the device
    // and says it hung up.
    EXPECT_TRUE(
        output.ends_with("Serial Port I/O Error (lost the connection to " + dir.path("meter") + ": device hung up)\n"))
        << output;
}
