// The job around the transfer: inputs, clean-up and result codes.
#include "tarnix/update_job.h"
#include "case_name.h"
#include "job_fixture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tarnix;

// One address text and whether CheckAddress must accept it.
struct AddressCase {
    const char* text;
    bool valid;
};

class Address : public testing::TestWithParam<AddressCase> {};

TEST_P(Address, Check)
{
    EXPECT_EQ(CheckAddress(GetParam().text), GetParam().valid) << GetParam().text;
}

// The cases accept exactly eight hex digits in either case from bfc00000 to bfe00000, and reject
// one past either end, seven or nine digits, non-hex characters, spaces, a sign and a 0x prefix.
INSTANTIATE_TEST_SUITE_P(Texts, Address,
                         testing::Values(AddressCase{"bfc10000", true}, AddressCase{"BFC00000", true},
                                         AddressCase{"bfe00000", true}, AddressCase{"BFE00000", true},
                                         AddressCase{"BfC1aBcD", true}, AddressCase{"bfe00001", false},
                                         AddressCase{"bfbfffff", false}, AddressCase{"0bfc1000", false},
                                         AddressCase{"bfc1000", false}, AddressCase{"bfc100000", false},
                                         AddressCase{"", false}, AddressCase{"bfc1000g", false},
                                         AddressCase{"bfc 0000", false}, AddressCase{"+bfc1000", false},
                                         AddressCase{"0xbfc100", false}, AddressCase{"ffffffff", false}));

namespace {

// Runs the whole job against the fake target with a 2500-byte image in a temporary folder.
class UpdateJobTest : public FakeTargetJobTest {
protected:
    UpdateJobTest()
    {
        job.inputs.imagePath = dir.write("image.up", image);
        // COM4 is expected to open /dev/ttyS3.
        job.inputs.portName = "COM4";
        // A receiver that says "Done" once the transfer is over, recording the
        // job's step at every call.
        target->answer({'C'});
        // Only the 1029-byte block writes get an ACK, so the ESC wake-up bytes go unanswered.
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
        // Reports the file as free when an exclusive non-blocking flock can be taken, so a lock
        // the job still holds makes it false.
        const int fd = ::open(job.inputs.imagePath.c_str(), O_RDONLY);
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0)
            ::close(fd);
        return free;
    }

    TempDir dir;
    // 2500 bytes, 3 blocks of 1024.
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
    // The fixture clock is never moved here, so the end tick must equal its fixed value.
    EXPECT_EQ(job.transferEndTick.load(), clock.now);
    EXPECT_FALSE(target->isOpen());
    EXPECT_TRUE(job.imageData.empty());
    EXPECT_FALSE(job.imageFile.isOpen());
    EXPECT_TRUE(imageFileIsFree());
    ASSERT_FALSE(states.empty());
    // The job is already Connecting while the wake-up bytes are written, and still Transferring
    // when EOT goes.
    EXPECT_EQ(states.front(), state::Connecting); // the wake-up bytes
    EXPECT_EQ(states.back(), state::Transferring); // EOT
}

TEST_F(UpdateJobTest, BadAddressFailsBeforeTheImageFileIsTouched)
{
    job.inputs.addressText = "bfe00001";
    // The image path is also bad, so getting AddressError shows that the address is checked before
    // the file, and the port is never opened.
    job.inputs.imagePath = dir.path("missing.up");
    EXPECT_EQ(RunUpdateJob(job), result::AddressError);
    EXPECT_EQ(job.stateCode.load(), state::CheckingAddress);
    EXPECT_TRUE(target->openedDevice.empty());
}

// Every file the job cannot send ends with 4 before the port is opened, and
// nothing blocks: not a pipe without writer, not a device, not a huge file.
struct RefusedImageCase {
    const char* name;
    // Creates what the job is given and returns its path.
    std::function<std::string(const TempDir&)> make; // the path to give the job
    std::string detail;
};

class RefusedImage : public UpdateJobTest, public testing::WithParamInterface<RefusedImageCase> {};

// ftruncate gives the file its size without writing any data, so even a size near 2 GiB is cheap
// to make and reads as zeros.
static std::string sparseFile(const TempDir& dir, off_t size)
{
    const std::string path = dir.path("sparse.up");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    return path;
}

TEST_P(RefusedImage, EndsWithFourBeforeThePortIsOpened)
{
    const RefusedImageCase& c = GetParam();
    job.inputs.imagePath = c.make(dir);
    // Runs on another thread so that a job blocked on the file is caught by the time-out instead
    // of hanging the test.
    auto run = std::async(std::launch::async, [this] { return RunUpdateJob(job); });
    if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the job is stuck on the image file";
        // A reader blocked in open() goes on once a writer comes.
        ::close(::open(job.inputs.imagePath.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_EQ(run.get(), result::ImageFileInvalid);
    EXPECT_EQ(job.failureDetail, c.detail);
    EXPECT_EQ(job.stateCode.load(), state::CheckingImage);
    EXPECT_TRUE(target->openedDevice.empty());
    EXPECT_FALSE(job.imageFile.isOpen());
    EXPECT_TRUE(job.imageData.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedImage,
    testing::Values(
        RefusedImageCase{"Missing", [](const TempDir& d) { return d.path("missing.up"); }, "No such file or directory"},
        RefusedImageCase{"NoName", [](const TempDir&) { return std::string(); }, "No such file or directory"},
        RefusedImageCase{"Empty", [](const TempDir& d) { return d.write("empty.up", {}); }, "the file is empty"},
        RefusedImageCase{"Folder", [](const TempDir& d) { return d.root().string(); }, "not a regular file"},
        RefusedImageCase{"PipeWithoutWriter",
                         [](const TempDir& d) {
                             const std::string path = d.path("pipe.up");
                             EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
                             return path;
                         },
                         "not a regular file"},
        RefusedImageCase{"Device", [](const TempDir&) { return std::string("/dev/zero"); }, "not a regular file"},
        RefusedImageCase{"OneByteAboveTheLimit", [](const TempDir& d) { return sparseFile(d, kMaxImageSize + 1); },
                         "larger than the 4 MiB a signal finder takes"},
        RefusedImageCase{"TwoGiBLessOne", [](const TempDir& d) { return sparseFile(d, INT32_MAX); },
                         "larger than the 4 MiB a signal finder takes"}),
    testsupport::CaseName());

// The lock is held on a separate descriptor, so the job can tell the file is in use only through
// its own lock attempt.
TEST_F(UpdateJobTest, ImageHeldByAnotherProgramIsRefused)
{
    const int holder = ::open(job.inputs.imagePath.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(RunUpdateJob(job), result::ImageFileInvalid);
    EXPECT_EQ(job.failureDetail, "in use by another program");
    EXPECT_TRUE(target->openedDevice.empty());
    ::close(holder);
}

TEST_F(UpdateJobTest, ImageAtTheLimitIsSentWhole)
{
    job.inputs.imagePath = sparseFile(dir, kMaxImageSize);
    EXPECT_EQ(RunUpdateJob(job), result::Success);
    EXPECT_EQ(job.bytesSent.load(), kMaxImageSize);
    // 4 MiB is 4096 blocks of 1024, all of zeros since the file is sparse.
    EXPECT_EQ(kMaxImageSize, 4u * 1024 * 1024);
}

TEST_F(UpdateJobTest, PortThatDoesNotOpenIsNamedWithTheReason)
{
    target->openOk = false;
    struct Case {
        const char* portName;
        const char* detail;
    };
    // A COMn name is shown with the device it maps to, a device path is shown alone, and any other
    // name is quoted and refused as neither form.
    const Case cases[] = {
        {"COM4", "/dev/ttyS3 for COM4: permission denied"},
        {"/dev/ttyUSB7", "/dev/ttyUSB7: permission denied"},
        {"ttyUSB7", "\"ttyUSB7\" is neither COMn nor a device path"},
    };
    for (const Case& c : cases) {
        job.inputs.portName = c.portName;
        EXPECT_EQ(RunUpdateJob(job), result::SerialPortIoError);
        EXPECT_EQ(job.failureDetail, c.detail);
        // ResultText puts the detail in parentheses after the code's text.
        EXPECT_EQ(ResultText(result::SerialPortIoError, job.failureDetail),
                  std::string("Serial Port I/O Error (") + c.detail + ")");
    }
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
    // Makes the fake fail the given call; the cases expect the result code tied to that step, and
    // no prompt for any of them.
    target->failTimeoutsCall = GetParam().failTimeoutsCall;
    target->openOk = !GetParam().openFails;
    EXPECT_EQ(RunUpdateJob(job), GetParam().result);
    EXPECT_FALSE(target->isOpen());
    EXPECT_TRUE(job.imageData.empty());
    EXPECT_TRUE(imageFileIsFree());
    EXPECT_TRUE(prompt.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, PortFailure,
                         testing::Values(PortFailureCase{"OpenFails", 0, true, result::SerialPortIoError},
                                         PortFailureCase{"TimeoutsOnOpen", 1, false, result::SerialPortIoError},
                                         PortFailureCase{"TimeoutsBeforeWakeUp", 2, false, result::SerialPortIoError},
                                         PortFailureCase{"ConfigureBeforeWakeUp", 3, false, result::SerialPortIoError},
                                         PortFailureCase{"TimeoutsAfterWakeUp", 4, false, result::ImageFileIoError},
                                         PortFailureCase{"TimeoutsBeforeTransfer", 5, false,
                                                         result::SerialPortIoError}),
                         testsupport::CaseName());

// "Abort" after the ACK to EOT ends the job with UpdateFail and the wait message, and the job is
// left in the Updating state.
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

// The completion wait ends when the target goes quiet or its port fails; a
// target that keeps talking, however slowly, is waited for.
struct CompletionWaitCase {
    const char* name;
    int trickleBytes; // bytes 1.5 s apart before "Done"; -1: silence
    bool portFails;
    int32_t result;
    std::vector<std::string> messages;
    // The expected failureDetail, empty on success.
    std::string detail;
};

class CompletionWait : public UpdateJobTest, public testing::WithParamInterface<CompletionWaitCase> {};

TEST_P(CompletionWait, EndsOnlyWhenTheTargetHasGoneQuiet)
{
    const CompletionWaitCase& c = GetParam();
    // A 2000 ms quiet limit for the completion wait.
    job.completionQuietMs = 2000;
    target->onWrite = [this, c](const std::vector<uint8_t>& w) {
        if (w.size() == 1029)
            target->answer({ctl::ACK});
        if (w == std::vector<uint8_t>{ctl::EOT}) {
            target->answer({ctl::ACK});
            // The read failure is turned on just after the EOT's ACK is queued, so it strikes in
            // the completion wait.
            target->readFails = c.portFails;
        }
    };
    uint32_t lastByte = 0;
    int trickled = 0;
    target->onIdle = [&] {
        clock.now += 50; // one read time-out
        // Only during Updating, and at most one byte per 1500 ms, which stays under the 2000 ms
        // quiet limit.
        if (job.stateCode.load() != state::Updating || c.trickleBytes < 0 || clock.now - lastByte < 1500)
            return;
        lastByte = clock.now;
        // Five dots and then "Done" take about 9000 ms in all, far over 2000 ms, so the quiet
        // limit must be counted from the last byte, not from the start of the wait.
        if (trickled++ < c.trickleBytes)
            target->answer({'.'});
        else
            target->answer({'D', 'o', 'n', 'e', '\n'});
    };
    EXPECT_EQ(RunUpdateJob(job), c.result);
    EXPECT_EQ(prompt.texts, c.messages);
    EXPECT_EQ(job.failureDetail, c.detail);
    EXPECT_FALSE(target->stalled);
    EXPECT_FALSE(target->isOpen());
}

// Silent runs into the 2 s quiet limit; PortFails names the device the connection was lost to.
INSTANTIATE_TEST_SUITE_P(
    Targets, CompletionWait,
    testing::Values(CompletionWaitCase{"Silent",
                                       -1,
                                       false,
                                       result::UpdateFail,
                                       {" could not wait update end !!"},
                                       "the signal finder said nothing for 2 s"},
                    CompletionWaitCase{
                        "SlowButTalking", 5, false, result::Success, {" Write the flash successfully!!"}, ""},
                    CompletionWaitCase{"PortFails",
                                       -1,
                                       true,
                                       result::SerialPortIoError,
                                       {" could not wait update end !!"},
                                       "lost the connection to /dev/ttyS3"}),
    testsupport::CaseName());

TEST_F(UpdateJobTest, CancelDuringTheCompletionWaitShowsTheWaitMessage)
{
    // "Writing" is neither "Done" nor "Abort", so the job keeps waiting until the cancel.
    target->onWrite = [this](const std::vector<uint8_t>& w) {
        if (w.size() == 1029)
            target->answer({ctl::ACK});
        if (w == std::vector<uint8_t>{ctl::EOT})
            target->answer({ctl::ACK, 'W', 'r', 'i', 't', 'i', 'n', 'g'});
    };
    // The cancel is raised only once the job is in the completion wait.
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
    // A failed close turns an otherwise successful transfer into SerialPortIoError, with the state
    // at Finished and the image file released.
    EXPECT_EQ(RunUpdateJob(job), result::SerialPortIoError);
    EXPECT_EQ(job.stateCode.load(), state::Finished);
    EXPECT_TRUE(imageFileIsFree());
}

TEST(UpdateJobThread, RunsTheJobAndReportsItsExitCode)
{
    // A real job with no fake port; the bad address ends it before any port or file is used.
    UpdateJobContext job;
    job.inputs.addressText = "nothex!!";
    UpdateJobThread worker;
    ASSERT_TRUE(worker.start(job));
    worker.join();
    EXPECT_FALSE(worker.running());
    EXPECT_EQ(worker.exitCode(), result::AddressError);
    // Reusable for the next job.
    job.inputs.addressText = "bfc10000";
    // The same worker starts again after join; this time the address passes and the missing file
    // gives ImageFileInvalid.
    job.inputs.imagePath = "/nonexistent/image.up";
    ASSERT_TRUE(worker.start(job));
    worker.join();
    EXPECT_EQ(worker.exitCode(), result::ImageFileInvalid);
}
