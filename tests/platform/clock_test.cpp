#include "platform/clock.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <thread>

namespace {

TEST(Clock, DeadlineSleepsNeverEndEarly)
{
    platform::Deadline due = platform::deadlineAfterMs(1);
    for (int i = 0; i < 50; ++i) {
        platform::sleepUntil(due);
        const auto now = std::chrono::steady_clock::now();
        ASSERT_GE(now, due) << "sleep " << i;
        due = now + std::chrono::milliseconds(1);
    }
    // A deadline in the past costs no sleep.
    platform::sleepUntil(platform::Deadline{});
}

TEST(Clock, PreciseSleepsSetTheCallingThreadsTimerSlackToTheMinimum)
{
    long slack = 0;
    std::thread([&] {
        platform::preferPreciseSleeps();
        slack = ::prctl(PR_GET_TIMERSLACK);
    }).join();
    EXPECT_EQ(slack, 1);
    EXPECT_NE(::prctl(PR_GET_TIMERSLACK), 1) << "only the worker's own slack changes";
}

} // namespace
