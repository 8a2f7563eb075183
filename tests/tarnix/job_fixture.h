#pragma once
#include "fake_target.h"
#include "tarnix/update_job.h"

#include <gtest/gtest.h>

#include <memory>

// A job on a target in the test's hands, with a fake clock and a prompt and
// notice that record; the user has already asked for the transfer.
class FakeTargetJobTest : public testing::Test {
protected:
    FakeTargetJobTest()
    {
        auto port = std::make_unique<FakeTarget>(job.cancelRequested);
        target = port.get();
        job.port = std::move(port);
        job.clock = &clock;
        job.prompt = &prompt;
        job.notice = &notice;
        job.transferRequested.store(true);
    }

    tarnix::UpdateJobContext job;
    FakeTarget* target = nullptr;
    FakeClock clock;
    RecordingPrompt prompt;
    RecordingNotice notice;
};
