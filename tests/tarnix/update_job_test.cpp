// The job around the transfer: inputs, clean-up and result codes.
#include "job_fixture.h"
#include "temp_dir.h"
#include "tarnix/update_job.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace tarnix;

struct AddressCase {
    const char* text;
    bool valid;
};

class Address : public testing::TestWithParam<AddressCase> {};

TEST_P(Address, Check)
{
    EXPECT_EQ(CheckAddress(GetParam().text), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, Address, testing::Values(
    AddressCase{"bfc10000", true}, AddressCase{"BFC00000", true}, AddressCase{"bfe00000", true},
    AddressCase{"BFE00000", true}, AddressCase{"BfC1aBcD", true},
    AddressCase{"bfe00001", false}, AddressCase{"bfbfffff", false}, AddressCase{"0bfc1000", false},
    AddressCase{"bfc1000", false}, AddressCase{"bfc100000", false}, AddressCase{"", false},
    AddressCase{"bfc1000g", false}, AddressCase{"bfc 0000", false}, AddressCase{"+bfc1000", false},
    AddressCase{"0xbfc100", false}, AddressCase{"ffffffff", false}));

namespace {

class UpdateJobTest : public FakeTargetJobTest {
protected:
    UpdateJobTest()
    {
        job.inputs.imagePath = dir.write("image.up", image);
        job.inputs.portName = "COM4";
        // A receiver that says "Done" once the transfer is over, recording the
        // job's step at every call.
        target->answer({'C'});
        target->onWrite = [this](const std::vector<uint8_t>& w) {
            states.push_back(job.stateCode.load());
            if (w.size() == 1029)
                target->answer({ctl::ACK});
            if (w == std::vector<uint8_t>{ctl::EOT})
                target->answer({ctl::ACK, 'D', 'o', 'n', 'e', '\r', '\n'});
        };
    }

    // The job may not hold the image file open once it has ended.
    bool imageFileIsFree() const
    {
        const int fd = ::open(job.inputs.imagePath.c_str(), O_RDONLY);
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0)
            ::close(fd);
        return free;
    }

    TempDir dir;
    std::vector<uint8_t> image = std::vector<uint8_t>(2500, 0x33);
    std::vector<int32_t> states;
};

} // namespace

TEST_F(UpdateJobTest, SuccessfulJobPassesItsStepsAndReleasesEverything)
{
    EXPECT_EQ(RunUpdateJob(job), result::Success);
    EXPECT_EQ(target->openedDevice, "/dev/ttyS3");
    EXPECT_EQ(prompt.texts, std::vector<std::string>{" Write the flash successfully!!"});
    EXPECT_EQ(job.stateCode.load(), state::Idle);
    EXPECT_EQ(job.resultCode.load(), result::Success);
    EXPECT_EQ(job.bytesSent.load(), 2500u);
    EXPECT_EQ(job.transferEndTick.load(), clock.now);
    EXPECT_FALSE(target->isOpen());
    EXPECT_TRUE(job.imageData.empty());
    EXPECT_EQ(job.imageFd, -1);
    EXPECT_TRUE(imageFileIsFree());
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), state::Connecting); // the wake-up bytes
    EXPECT_EQ(states.back(), state::Transferring); // EOT
}

TEST_F(UpdateJobTest, EmptyImageFileIsAccepted)
{
    job.inputs.imagePath = dir.write("empty.bin", {});
    EXPECT_EQ(RunUpdateJob(job), result::Success);
    EXPECT_EQ(target->writes.back(), std::vector<uint8_t>{ctl::EOT});
}

TEST_F(UpdateJobTest, BadAddressFailsBeforeTheImageFileIsTouched)
{
    job.inputs.addressText = "bfe00001";
    job.inputs.imagePath = dir.path("missing.up");
    EXPECT_EQ(RunUpdateJob(job), result::AddressError);
    EXPECT_EQ(job.stateCode.load(), state::CheckingAddress);
    EXPECT_TRUE(target->openedDevice.empty());
}

TEST_F(UpdateJobTest, UnreadableImageFailsBeforeThePortIsOpened)
{
    const std::string held = job.inputs.imagePath;
    const int holder = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    for (const std::string& path : {dir.path("missing.up"), held, dir.path("")}) {
        SCOPED_TRACE(path);
        job.inputs.imagePath = path;
        EXPECT_EQ(RunUpdateJob(job), result::ImageFileInvalid);
        EXPECT_EQ(job.stateCode.load(), state::CheckingImage);
        EXPECT_TRUE(target->openedDevice.empty());
        EXPECT_EQ(job.imageFd, -1);
    }
    ::close(holder);
}

struct PortFailureCase {
    const char* name;
    int failTimeoutsCall; // 1: on open, 2-3: before the wake-up bytes, 4: after them, 5: before the transfer
    bool openFails;
    int32_t result;
};

class PortFailure : public UpdateJobTest, public testing::WithParamInterface<PortFailureCase> {};

TEST_P(PortFailure, EndsWithItsCodeAndReleasesEverything)
{
    target->failTimeoutsCall = GetParam().failTimeoutsCall;
    target->openOk = !GetParam().openFails;
    EXPECT_EQ(RunUpdateJob(job), GetParam().result);
    EXPECT_FALSE(target->isOpen());
    EXPECT_TRUE(job.imageData.empty());
    EXPECT_TRUE(imageFileIsFree());
    EXPECT_TRUE(prompt.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, PortFailure, testing::Values(
    PortFailureCase{"OpenFails", 0, true, result::SerialPortIoError},
    PortFailureCase{"TimeoutsOnOpen", 1, false, result::SerialPortIoError},
    PortFailureCase{"TimeoutsBeforeWakeUp", 2, false, result::SerialPortIoError},
    PortFailureCase{"ConfigureBeforeWakeUp", 3, false, result::SerialPortIoError},
    PortFailureCase{"TimeoutsAfterWakeUp", 4, false, result::ImageFileIoError},
    PortFailureCase{"TimeoutsBeforeTransfer", 5, false, result::SerialPortIoError}),
    [](const testing::TestParamInfo<PortFailureCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateJobTest, AbortFromTheTargetShowsTheWaitMessageAndEndsWithEight)
{
    target->onWrite = [this](const std::vector<uint8_t>& w) {
        if (w.size() == 1029)
            target->answer({ctl::ACK});
        if (w == std::vector<uint8_t>{ctl::EOT})
            target->answer({ctl::ACK, 'A', 'b', 'o', 'r', 't', '\n'});
    };
    EXPECT_EQ(RunUpdateJob(job), result::UpdateFail);
    EXPECT_EQ(prompt.texts, std::vector<std::string>{" could not wait update end !!"});
    EXPECT_EQ(job.stateCode.load(), state::Updating);
    EXPECT_FALSE(target->isOpen());
    EXPECT_TRUE(imageFileIsFree());
}

TEST_F(UpdateJobTest, CancelDuringTheCompletionWaitShowsTheWaitMessage)
{
    target->onWrite = [this](const std::vector<uint8_t>& w) {
        if (w.size() == 1029)
            target->answer({ctl::ACK});
        if (w == std::vector<uint8_t>{ctl::EOT})
            target->answer({ctl::ACK, 'W', 'r', 'i', 't', 'i', 'n', 'g'});
    };
    target->onIdle = [this] {
        if (job.stateCode.load() == state::Updating)
            job.cancelRequested.store(true);
    };
    EXPECT_EQ(RunUpdateJob(job), result::Cancelled);
    EXPECT_EQ(prompt.texts, std::vector<std::string>{" could not wait update end !!"});
    EXPECT_FALSE(target->stalled);
}

TEST_F(UpdateJobTest, PortThatFailsToCloseAtTheEndGivesThree)
{
    target->closeOk = false;
    EXPECT_EQ(RunUpdateJob(job), result::SerialPortIoError);
    EXPECT_EQ(job.stateCode.load(), state::Finished);
    EXPECT_TRUE(imageFileIsFree());
}

TEST(UpdateJobThread, RunsTheJobAndReportsItsExitCode)
{
    UpdateJobContext job;
    job.inputs.addressText = "nothex!!";
    UpdateJobThread worker;
    ASSERT_TRUE(worker.start(job));
    worker.join();
    EXPECT_FALSE(worker.running());
    EXPECT_EQ(worker.exitCode(), result::AddressError);
    // Reusable for the next job.
    job.inputs.addressText = "bfc10000";
    job.inputs.imagePath = "/nonexistent/image.up";
    ASSERT_TRUE(worker.start(job));
    worker.join();
    EXPECT_EQ(worker.exitCode(), result::ImageFileInvalid);
}
