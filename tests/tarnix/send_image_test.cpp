// The sender's side of the transfer against a target in the test's hands.
#include "case_name.h"
#include "job_fixture.h"
#include "tarnix/update_job.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace tarnix;

namespace {

// Tells a block write from any other write (ESC wake-up bytes, EOT, CAN CAN) by length and leading
// byte: 1029 = 3 header bytes + 1024 data + 2 trailing bytes behind STX, and 132 = 3 + 128 + 1
// behind SOH.
bool isBlock(const std::vector<uint8_t>& w)
{
    return (w.size() == 1029 && w[0] == ctl::STX) || (w.size() == 132 && w[0] == ctl::SOH);
}

// Builds a deterministic image of `size` bytes, so that the bytes carried in the blocks can be
// compared with what was loaded.
std::vector<uint8_t> imageOf(size_t size)
{
    // Counts 0..0x17 so that no data byte looks like CAN.
    std::vector<uint8_t> image(size);
    for (size_t i = 0; i < size; ++i)
        image[i] = static_cast<uint8_t>(i % 0x17);
    return image;
}

class SendImageTest : public FakeTargetJobTest {
protected:
    // Sets the image and both counters together; the tests then expect SendImage to bring
    // bytesRemaining to 0 and bytesSent up to the image size.
    void load(const std::vector<uint8_t>& image)
    {
        job.imageData = image;
        job.imageSize.store(static_cast<uint32_t>(image.size()));
        job.bytesRemaining.store(static_cast<int32_t>(image.size()));
    }

    // A well-behaved receiver: first answer `invite`, ACK to every block and EOT.
    void acceptEverything(uint8_t invite)
    {
        // Queued before SendImage runs, so the invite is already waiting when the sender first
        // listens.
        target->answer({invite});
        // Only blocks and EOT get an ACK; ESC bytes and anything else get no reply.
        target->onWrite = [this](const std::vector<uint8_t>& w) {
            if (isBlock(w) || w == std::vector<uint8_t>{ctl::EOT})
                target->answer({ctl::ACK});
        };
    }

    // Keeps only the block writes, in order, dropping ESC, EOT and CAN writes, so that index i is
    // the i-th block sent, resends included.
    std::vector<std::vector<uint8_t>> blocks() const
    {
        std::vector<std::vector<uint8_t>> out;
        std::copy_if(target->writes.begin(), target->writes.end(), std::back_inserter(out), isBlock);
        return out;
    }

    // The receiver as it is, noting the job's state at every write as well.
    void noteStatesAtWrites()
    {
        // Copies the current handler so the wrapper can chain to it; call this after
        // acceptEverything or another handler is set, or `answer` is an empty std::function and
        // calling it throws.
        auto answer = target->onWrite;
        target->onWrite = [this, answer](const std::vector<uint8_t>& w) {
            // Recorded before the answer is queued, so it is the state the sender was in when it
            // wrote.
            statesAtWrites.push_back(job.stateCode.load());
            answer(w);
        };
    }

    std::vector<int32_t> statesAtWrites;
};

// One layout case: `invite` picks the block form and `blockCount` is the number of block writes
// expected for `imageSize` bytes.
struct TransferCase {
    const char* name;
    uint8_t invite;
    size_t imageSize;
    size_t blockCount;
};

class TransferLayout : public SendImageTest, public testing::WithParamInterface<TransferCase> {};

TEST_P(TransferLayout, BlocksCarryTheImageThenEot)
{
    const TransferCase c = GetParam();
    // The invite the target sends decides the form: 'C' gives 1024-byte blocks, NAK gives 128-byte
    // blocks, as FormStart also checks.
    const BlockForm form = c.invite == 'C' ? BlockForm::Crc1024 : BlockForm::Checksum128;
    const std::vector<uint8_t> image = imageOf(c.imageSize);
    load(image);
    acceptEverything(c.invite);

    ASSERT_TRUE(SendImage(job));
    EXPECT_EQ(job.resultCode.load(), result::Success);
    const auto sent = blocks();
    ASSERT_EQ(sent.size(), c.blockCount);
    std::vector<uint8_t> carried;
    for (size_t i = 0; i < sent.size(); ++i) {
        // Block numbers start at 1 and are compared as uint8_t, so the 256th block must carry 0.
        EXPECT_EQ(sent[i][1], static_cast<uint8_t>(i + 1)) << "block " << i;
        EXPECT_TRUE(BlockIsValid(sent[i].data(), sent[i].size(), form)) << "block " << i;
        // Data sits after the leading byte, the number and its complement, so it starts at offset
        // 3 and runs for DataSize(form) bytes.
        carried.insert(carried.end(), sent[i].begin() + 3, sent[i].begin() + 3 + static_cast<long>(DataSize(form)));
    }
    std::vector<uint8_t> expected = image;
    // The last block is filled with 0x1A; e.g. 200 bytes in 128-byte blocks gives 2 blocks, 256
    // bytes, the last 56 of them 0x1A. An empty image expects nothing.
    expected.resize(c.blockCount * DataSize(form), 0x1A);
    EXPECT_EQ(carried, expected);
    EXPECT_EQ(target->writes.back(), std::vector<uint8_t>{ctl::EOT});
    // Counts image bytes, not fill: 200, not 256, for the ChecksumWithFill case.
    EXPECT_EQ(job.bytesSent.load(), c.imageSize);
    EXPECT_EQ(job.bytesRemaining.load(), 0);
}

// Block counts are the image size divided by the block size, rounded up: 2049 / 1024 gives 3, and
// 256 * 128 + 1 = 32769 bytes gives 257 blocks, the last carrying one byte.
INSTANTIATE_TEST_SUITE_P(Sizes, TransferLayout,
                         testing::Values(TransferCase{"EmptyImageIsEotAlone", 'C', 0, 0},
                                         TransferCase{"OneByteCrc", 'C', 1, 1},
                                         TransferCase{"ExactlyTwoCrcBlocks", 'C', 2048, 2},
                                         TransferCase{"TwoCrcBlocksAndAByte", 'C', 2049, 3},
                                         TransferCase{"ExactlyThreeChecksumBlocks", ctl::NAK, 384, 3},
                                         TransferCase{"ChecksumWithFill", ctl::NAK, 200, 2},
                                         TransferCase{"NumbersWrapAfter255", ctl::NAK, 256 * 128 + 1, 257}),
                         testsupport::CaseName());

TEST_F(SendImageTest, The256thBlockIsNumberZeroAndTheNextIsOne)
{
    // 257 * 128 bytes is exactly 257 checksum blocks, so the numbering passes 255 with no fill
    // block at the end.
    load(imageOf(257 * 128));
    acceptEverything(ctl::NAK);
    ASSERT_TRUE(SendImage(job));
    const auto sent = blocks();
    ASSERT_EQ(sent.size(), 257u);
    // Index 254 is block 255: its number is 255 and the byte after it is 255 minus the number,
    // here 0.
    EXPECT_EQ(sent[254][1], 255);
    EXPECT_EQ(sent[254][2], 0);
    // Block 256 wraps to number 0 with complement 0xFF, and the numbering goes on at 1 rather than
    // skipping 0.
    EXPECT_EQ(sent[255][1], 0);
    EXPECT_EQ(sent[255][2], 0xFF);
    EXPECT_EQ(sent[256][1], 1);
}

TEST_F(SendImageTest, NakResendsIdenticalBytesAndOtherBytesAreIgnored)
{
    // 3000 bytes in 1024-byte blocks is 3 blocks; with two refusals of block 2 that makes 5 block
    // writes.
    load(imageOf(3000));
    target->answer({'C'});
    int blocksSeen = 0;
    target->onWrite = [&](const std::vector<uint8_t>& w) {
        if (w == std::vector<uint8_t>{ctl::EOT}) {
            target->answer({ctl::ACK});
        } else if (isBlock(w)) {
            // The second block is refused twice, after some noise.
            ++blocksSeen;
            // blocksSeen counts writes, so writes 2 and 3 are block 2 and its first resend; write
            // 4 is the second resend, which is accepted. The 'x', 0x00 and 'C' bytes must be
            // skipped on the way to the NAK or ACK.
            if (blocksSeen == 2 || blocksSeen == 3)
                target->answer({'x', 0x00, ctl::NAK});
            else
                target->answer({'C', ctl::ACK});
        }
    };
    ASSERT_TRUE(SendImage(job));
    const auto sent = blocks();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[1], sent[2]);
    EXPECT_EQ(sent[1], sent[3]);
    EXPECT_EQ(sent[1][1], 2);
    EXPECT_EQ(sent[4][1], 3);
    EXPECT_EQ(job.bytesSent.load(), 3000u);
}

// An answer the target repeated (or line noise) must not pass for the
// answer to the block after it.
TEST_F(SendImageTest, StaleAckIsNotTakenForTheNextBlocksAnswer)
{
    // Block 1 is answered with two ACKs, so a spare ACK is already queued when block 2 is written.
    load(imageOf(3000));
    target->answer({'C'});
    int blocksSeen = 0;
    target->onWrite = [&](const std::vector<uint8_t>& w) {
        if (w == std::vector<uint8_t>{ctl::EOT})
            target->answer({ctl::ACK});
        else if (isBlock(w) && ++blocksSeen == 1)
            target->answer({ctl::ACK, ctl::ACK});
        else if (isBlock(w))
            target->answer({blocksSeen == 2 ? ctl::NAK : ctl::ACK});
    };
    ASSERT_TRUE(SendImage(job));
    const auto sent = blocks();
    // Block 1, block 2, block 2 again, block 3.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1][1], 2);
    EXPECT_EQ(sent[2], sent[1]) << "the refused block goes again";
    EXPECT_EQ(sent[3][1], 3);
}

TEST_F(SendImageTest, NakToEotSendsEotAgain)
{
    // An empty image sends no block, so the only writes are EOTs.
    load({});
    target->answer({'C'});
    int eots = 0;
    target->onWrite = [&](const std::vector<uint8_t>& w) {
        if (w == std::vector<uint8_t>{ctl::EOT})
            target->answer({++eots == 1 ? ctl::NAK : ctl::ACK});
    };
    ASSERT_TRUE(SendImage(job));
    EXPECT_EQ(eots, 2);
}

TEST_F(SendImageTest, CanFromTheTargetEndsWithSevenAndSendsNothingMore)
{
    // The fixture is reused across both runs, hence the cleared writes and the reloaded image.
    for (const bool atEot : {false, true}) {
        SCOPED_TRACE(atEot ? "answer to EOT" : "answer to a block");
        target->writes.clear();
        // With an empty image the first write is EOT, so the CAN answers EOT; with 5000 bytes it
        // answers block 1.
        load(imageOf(atEot ? 0 : 5000));
        target->answer({'C'});
        target->onWrite = [&](const std::vector<uint8_t>& w) {
            if (isBlock(w) || w == std::vector<uint8_t>{ctl::EOT})
                target->answer({ctl::CAN});
        };
        EXPECT_FALSE(SendImage(job));
        EXPECT_EQ(job.resultCode.load(), result::TransferFail);
        // A CAN from the target gets no CAN back, and nothing else is written after it.
        EXPECT_EQ(target->writes.size(), 1u) << "one block or EOT, then silence";
    }
}

TEST_F(SendImageTest, CancelBeforeTheFirstAnswerSendsNoCan)
{
    // During the ESC stream, and while listening for the target.
    for (const bool listening : {false, true}) {
        SCOPED_TRACE(listening ? "listening" : "ESC stream");
        target->writes.clear();
        // The previous run left the flag set.
        job.cancelRequested.store(false);
        // Without a transfer request SendImage stays in the ESC stream and is cancelled on the
        // third write; with one, nothing is queued, so it listens and is cancelled on the fifth
        // idle poll.
        job.transferRequested.store(listening);
        load(imageOf(100));
        int idle = 0;
        target->onIdle = [&] {
            if (++idle == 5)
                job.cancelRequested.store(true);
        };
        target->onWrite = [&](const std::vector<uint8_t>&) {
            if (target->writes.size() == 3)
                job.cancelRequested.store(true);
        };
        EXPECT_FALSE(SendImage(job));
        EXPECT_EQ(job.resultCode.load(), result::Cancelled);
        EXPECT_FALSE(target->stalled);
        for (const auto& w : target->writes)
            EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](uint8_t b) { return b == ctl::ESC; }));
        // Once the transfer is already requested, no ESC is sent and, with no answer yet, no CAN
        // either, so nothing at all is written.
        EXPECT_EQ(target->writes.empty(), listening);
    }
}

TEST_F(SendImageTest, CancelAfterTheFirstAnswerSendsExactlyTwoCan)
{
    // While a block waits for its answer, and while EOT does.
    for (const size_t imageSize : {size_t{5000}, size_t{0}}) {
        // 5000 bytes puts the cancel on block 1's answer wait; 0 bytes puts it on the EOT's.
        SCOPED_TRACE(imageSize);
        target->writes.clear();
        job.cancelRequested.store(false);
        load(imageOf(imageSize));
        target->answer({'C'});
        target->onWrite = [&](const std::vector<uint8_t>& w) {
            if (isBlock(w) || w == std::vector<uint8_t>{ctl::EOT})
                job.cancelRequested.store(true);
        };
        EXPECT_FALSE(SendImage(job));
        EXPECT_EQ(job.resultCode.load(), result::Cancelled);
        // Exactly two writes: the block or EOT that was waiting, then a single write holding both
        // CAN bytes.
        ASSERT_EQ(target->writes.size(), 2u);
        EXPECT_EQ(target->writes.back(), (std::vector<uint8_t>{ctl::CAN, ctl::CAN}));
    }
}

// Both forms show their progress; the 128-byte one is told in a notice that
// the worker does not wait for.
struct FormCase {
    const char* name;
    uint8_t invite;
    BlockForm form;
    // The notice texts expected from the job, in order.
    std::vector<std::string> notices;
};

class FormStart : public SendImageTest, public testing::WithParamInterface<FormCase> {};

TEST_P(FormStart, ShowsTheTransferStateAndTakesTheStartTime)
{
    const FormCase& c = GetParam();
    load(imageOf(1000));
    acceptEverything(c.invite);
    // Set before the call, so the transfer start tick must come from the clock.
    clock.now = 777;
    noteStatesAtWrites();
    ASSERT_TRUE(SendImage(job));
    EXPECT_EQ(job.form, c.form);
    EXPECT_EQ(job.transferStartTick.load(), 777u);
    // The fixture has already requested the transfer, so every write is a block or EOT and each
    // must see the Transferring state.
    EXPECT_THAT(statesAtWrites, testing::Each(state::Transferring));
    EXPECT_EQ(notice.texts, c.notices);
    EXPECT_TRUE(prompt.texts.empty()) << "no box holds the worker";
}

// Only the NAK invite, the 128-byte form, produces a notice.
INSTANTIATE_TEST_SUITE_P(Forms, FormStart,
                         testing::Values(FormCase{"Crc1024", 'C', BlockForm::Crc1024, {}},
                                         FormCase{"Checksum128", ctl::NAK, BlockForm::Checksum128, {"128 modem"}}),
                         testsupport::CaseName());

TEST_F(SendImageTest, WakeUpStreamIsOnlyEscUntilTransferIsRequested)
{
    load(imageOf(10));
    // Undoes the fixture's request so that SendImage begins in the ESC stream.
    job.transferRequested.store(false);
    target->onWrite = [&](const std::vector<uint8_t>& w) {
        // The fourth ESC write turns the request on and queues the invite; that ESC itself gets no
        // ACK.
        if (target->writes.size() == 4) {
            EXPECT_EQ(job.stateCode.load(), state::WakeUpStream);
            job.transferRequested.store(true);
            target->answer({'C'});
        }
        if (isBlock(w) || w == std::vector<uint8_t>{ctl::EOT})
            target->answer({ctl::ACK});
    };
    ASSERT_TRUE(SendImage(job));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(
            std::all_of(target->writes[i].begin(), target->writes[i].end(), [](uint8_t b) { return b == ctl::ESC; }));
    // After the request, the sender stops sending ESC and its next write is block 1.
    EXPECT_TRUE(isBlock(target->writes[4]));
}

// With an answer limit, a target that falls silent ends the transfer, named
// where it fell silent; one that answers late but within it does not.
TEST_F(SendImageTest, SilentTargetEndsTheTransferAtTheAnswerLimit)
{
    const struct {
        const char* name;
        // Blocks that are answered before the target falls silent.
        int answeredBlocks; // -1: no first answer
        const char* detail;
        // CAN CAN is expected only once the target has answered, as in the cancel tests.
        bool canSent;
    } cases[] = {
        {"no first answer", -1, "the signal finder did not answer the request for the image within 2.5 s", false},
        {"after a block", 1, "the signal finder did not answer block 2 of 3 within 2.5 s", true},
        {"after the blocks", 3, "the signal finder did not answer the end of the transfer within 2.5 s", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target->writes.clear();
        job.failureDetail.clear();
        job.answerLimitMs = 2500;
        // 2049 bytes is 3 blocks of 1024, which is where "of 3" in the details comes from.
        load(imageOf(2049));
        if (c.answeredBlocks >= 0)
            target->answer({'C'});
        int answered = 0;
        target->onWrite = [&](const std::vector<uint8_t>& w) {
            if (isBlock(w) && answered < c.answeredBlocks) {
                ++answered;
                // Late, but within the limit.
                clock.now += 2400;
                target->answer({ctl::ACK});
            }
        };
        // Each idle poll moves the clock 100 ms, so silence reaches 2500 ms after about 25 polls.
        target->onIdle = [&] { clock.now += 100; };
        EXPECT_FALSE(SendImage(job));
        EXPECT_EQ(job.resultCode.load(), result::TransferFail);
        EXPECT_EQ(job.failureDetail, c.detail);
        EXPECT_FALSE(target->stalled);
        const std::vector<uint8_t> cancel = {ctl::CAN, ctl::CAN};
        EXPECT_EQ(!target->writes.empty() && target->writes.back() == cancel, c.canSent);
    }
}

// A device that goes away ends the job instead of waiting (or spinning) for ever.
TEST_F(SendImageTest, FailingPortEndsWithSerialPortError)
{
    for (const bool duringStream : {true, false}) {
        SCOPED_TRACE(duringStream ? "ESC stream" : "answer wait");
        load(imageOf(100));
        // In the ESC stream the write fails; otherwise the transfer is already requested and the
        // read fails while waiting for the invite.
        job.transferRequested.store(!duringStream);
        target->writeFails = duringStream;
        target->readFails = !duringStream;
        EXPECT_FALSE(SendImage(job));
        EXPECT_EQ(job.resultCode.load(), result::SerialPortIoError);
        EXPECT_FALSE(target->stalled);
    }
}

} // namespace
