// The whole job over a real pseudo-terminal against meter-sim.
#include "case_name.h"
#include "fake_target.h"
#include "meter_sim_process.h"
#include "platform/pseudo_terminal.h"
#include "platform/serial_port.h"
#include "tarnix/update_job.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

using namespace tarnix;

namespace {

// The same seed gives the same bytes, so each case gets a repeatable image without storing it.
std::vector<uint8_t> randomImage(size_t size, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> image(size);
    for (auto& b : image)
        b = static_cast<uint8_t>(random());
    return image;
}

struct E2eCase {
    const char* name;
    std::vector<std::string> simArgs;
    size_t imageSize;
    int32_t result;
    std::vector<std::string> messages;
    size_t blockSize; // 0: the received file is not checked
    std::vector<std::string> notices = {};
};

const std::string kDone = " Write the flash successfully!!";
const std::string kWaitFailed = " could not wait update end !!";

class EndToEnd : public testing::Test {
protected:
    // Runs a job against the simulator; `driver` plays the user, once every 10 ms.
    int32_t runJob(const std::vector<std::string>& simArgs, const std::vector<uint8_t>& image,
                   const std::function<void(UpdateJobContext&)>& driver = {})
    {
        // Case arguments come after these defaults, and the simulator writes what it receives to
        // received.bin.
        std::vector<std::string> args = {"--baud", "0", "--flash-delay", "50", "--out", dir.path("received.bin")};
        args.insert(args.end(), simArgs.begin(), simArgs.end());
        EXPECT_TRUE(sim.start(dir.path("meter"), args));
        job.prompt = &prompt;
        job.notice = &notice;
        job.inputs.imagePath = dir.write("image.up", image);
        job.inputs.portName = dir.path("meter");
        UpdateJobThread worker;
        worker.start(job);
        // After 60 s the test fails and asks the job to cancel, then keeps waiting for the worker
        // to end.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (worker.running()) {
            if (driver)
                driver(job);
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "job still running after 60 s";
                // Cancel is asked for again on every pass after the deadline until the worker
                // stops.
                job.requestCancel();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        worker.join();
        return worker.exitCode();
    }

    TempDir dir;
    MeterSimProcess sim;
    UpdateJobContext job;
    RecordingPrompt prompt;
    RecordingNotice notice;
};

class EndToEndCases : public EndToEnd, public testing::WithParamInterface<E2eCase> {};

TEST_P(EndToEndCases, ResultMessagesAndReceivedImage)
{
    const E2eCase& c = GetParam();
    const std::vector<uint8_t> image = randomImage(c.imageSize, 99);
    // Setting the transfer request before the start lets the job pass the wake-up stream without a
    // driver.
    job.transferRequested.store(true);
    EXPECT_EQ(runJob(c.simArgs, image), c.result);
    EXPECT_EQ(prompt.texts, c.messages);
    EXPECT_EQ(notice.texts, c.notices);
    if (c.blockSize != 0) {
        std::vector<uint8_t> expected = image;
        // The image is padded with 0x1A up to whole blocks: 70000 bytes in 1024-byte blocks become
        // 69 × 1024 = 70656, 4096 needs no padding, and 40000 in 128-byte blocks become 313 × 128
        // = 40064.
        expected.resize((image.size() + c.blockSize - 1) / c.blockSize * c.blockSize, 0x1A);
        EXPECT_EQ(readFile(dir.path("received.bin")), expected);
    }
}

// The checksum case sends 313 blocks, more than 256. The NAK and corrupt cases must still deliver
// the image intact. A CAN from the target ends with TransferFail and no prompt, and an Abort
// report ends with UpdateFail after the image has arrived.
INSTANTIATE_TEST_SUITE_P(
    Sim, EndToEndCases,
    testing::Values(
        E2eCase{"Crc", {}, 70000, result::Success, {kDone}, 1024},
        E2eCase{"CrcExactBlocks", {}, 4096, result::Success, {kDone}, 1024},
        E2eCase{
            "ChecksumPastTheNumberWrap", {"--form", "checksum"}, 40000, result::Success, {kDone}, 128, {"128 modem"}},
        E2eCase{"CrcNakAndCorruptAnswers",
                {"--nak-first", "3", "--corrupt-rate", "0.15", "--seed", "7"},
                20000,
                result::Success,
                {kDone},
                1024},
        E2eCase{"ChecksumNakAndCorruptAnswers",
                {"--form", "checksum", "--nak-first", "2", "--corrupt-rate", "0.1", "--seed", "3"},
                2500,
                result::Success,
                {kDone},
                128,
                {"128 modem"}},
        E2eCase{"PromptReport", {"--report", "prompt"}, 3000, result::Success, {kDone}, 1024},
        E2eCase{"CanFromTarget", {"--can-after", "2"}, 10000, result::TransferFail, {}, 0},
        E2eCase{"AbortReport", {"--report", "abort"}, 3000, result::UpdateFail, {kWaitFailed}, 1024}),
    testsupport::CaseName());

TEST_F(EndToEnd, WakeUpStreamThenTransferSoftware)
{
    const std::vector<uint8_t> image = randomImage(5000, 1);
    int ticksInStream = 0;
    EXPECT_EQ(runJob({}, image,
                     [&](UpdateJobContext& j) {
                         // Because of &&, the counter advances only while in the wake-up stream.
                         // The request comes on the 20th such tick, about 200 ms in.
                         if (j.stateCode.load() == state::WakeUpStream && ++ticksInStream == 20)
                             j.transferRequested.store(true);
                     }),
              result::Success);
    EXPECT_GE(ticksInStream, 20);
}

struct CancelCase {
    const char* name;
    std::vector<std::string> simArgs;
    int32_t cancelInState;
    bool transferRequested;
    std::vector<std::string> messages;
};

class CancelInPhase : public EndToEnd, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelInPhase, EndsWithOne)
{
    const CancelCase& c = GetParam();
    // Without a transfer request the job stays in the wake-up stream, where the first case cancels
    // it.
    job.transferRequested.store(c.transferRequested);
    // A 200000-byte image keeps the transfer running long enough to be cancelled in it.
    const std::vector<uint8_t> image = randomImage(200000, 5);
    EXPECT_EQ(runJob(c.simArgs, image,
                     [&](UpdateJobContext& j) {
                         if (j.stateCode.load() == c.cancelInState)
                             j.requestCancel();
                     }),
              result::Cancelled);
    // The job keeps the state it was cancelled in. Only a cancel while waiting for completion
    // shows the failed-wait prompt.
    EXPECT_EQ(job.stateCode.load(), c.cancelInState);
    EXPECT_EQ(prompt.texts, c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, CancelInPhase,
    testing::Values(CancelCase{"WakeUpStream", {}, state::WakeUpStream, false, {}},
                    CancelCase{"WaitingForTarget", {"--silent"}, state::WaitingForTarget, true, {}},
                    CancelCase{"Transfer", {"--baud", "115200"}, state::Transferring, true, {}},
                    CancelCase{"CompletionWait", {"--flash-delay", "60000"}, state::Updating, true, {kWaitFailed}}),
    testsupport::CaseName());

TEST(EndToEndInputs, MissingImageEndsWithFourBeforeThePortIsOpened)
{
    TempDir dir;
    UpdateJobContext job;
    job.inputs.imagePath = dir.path("missing.up");
    job.inputs.portName = dir.path("no-such-port"); // opening it would give 3
    // The image is checked first, so the bad port is never tried and the job ends in
    // CheckingImage.
    EXPECT_EQ(RunUpdateJob(job), result::ImageFileInvalid);
    EXPECT_EQ(job.stateCode.load(), state::CheckingImage);
}

// Ports that do not open end with 3, name the device and say why, and leave
// the image file closed.
TEST(EndToEndInputs, PortThatDoesNotOpenIsNamedWithTheReason)
{
    TempDir dir;
    platform::PseudoTerminal pty;
    ASSERT_TRUE(pty.create());
    // Holding the pty's slave open makes a second open of it report busy.
    platform::SerialPort holder;
    ASSERT_TRUE(holder.open(pty.slavePath()));
    const std::string notATerminal = dir.write("notes.txt", {1});
    struct Case {
        std::string portName;
        std::string detail;
    };
    // COM200 maps to /dev/ttyS199, and a name that is neither COMn nor a path is refused by its
    // form alone.
    const Case cases[] = {
        {dir.path("no-such-port"), dir.path("no-such-port") + ": no such device"},
        {"COM200", "/dev/ttyS199 for COM200: no such device"},
        {"bogus", "\"bogus\" is neither COMn nor a device path"},
        {pty.slavePath(), pty.slavePath() + ": busy, another program is using it"},
        {notATerminal, notATerminal + ": not a serial device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.portName);
        UpdateJobContext job;
        job.inputs.imagePath = dir.write("image.up", {1, 2, 3});
        job.inputs.portName = c.portName;
        EXPECT_EQ(RunUpdateJob(job), result::SerialPortIoError);
        EXPECT_EQ(job.failureDetail, c.detail);
        EXPECT_EQ(job.stateCode.load(), state::Connecting);
        // On a port failure the job leaves the image file closed and its data empty, even though
        // the image was checked first.
        EXPECT_FALSE(job.imageFile.isOpen());
        EXPECT_TRUE(job.imageData.empty());
    }
}

} // namespace
