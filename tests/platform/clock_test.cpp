/*
 * Tests the sleep helpers and Pacer. Deadline sleeps must never wake before their deadline, and
 * preferPreciseSleeps changes only the calling thread's timer slack. Pacer, driven by a
 * ManualClock, sleeps only what is left of its gap since the last mark(). ManualClock moves time
 * only through work() and sleepUntil() and records each sleep.
 */
#include "platform/clock.h"
#include "platform/pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/prctl.h>
#include <thread>
#include <vector>

namespace {

TEST(Clock, DeadlineSleepsNeverEndEarly)
{
    platform::Deadline due = platform::deadlineAfterMs(1);
    for (int i = 0; i < 50; ++i) {
        platform::sleepUntil(due);
        const auto now = std::chrono::steady_clock::now();
        ASSERT_GE(now, due) << "sleep " << i;
        // Each next deadline is 1 ms after the actual wake-up, so lateness does not pile up across
        // the 50 rounds.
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
        // PR_GET_TIMERSLACK returns the slack in nanoseconds, and 1 is the smallest setting.
        slack = ::prctl(PR_GET_TIMERSLACK);
    }).join();
    EXPECT_EQ(slack, 1);
    EXPECT_NE(::prctl(PR_GET_TIMERSLACK), 1) << "only the worker's own slack changes";
}

// Time that moves only when the code under test works or sleeps.
class ManualClock final : public platform::Clock {
public:
    uint32_t tick() override { return 0; }
    bool sleep(uint32_t, const platform::CancelSignal&) override { return true; }
    platform::Deadline now() override { return m_now; }
    void sleepUntil(platform::Deadline deadline) override
    {
        // A deadline already past counts as a zero sleep, and time never moves backward.
        sleeps.push_back(std::max(deadline - m_now, std::chrono::nanoseconds(0)));
        m_now = std::max(m_now, deadline);
    }
    void work(std::chrono::microseconds d) { m_now += d; }

    std::vector<std::chrono::nanoseconds> sleeps;

private:
    platform::Deadline m_now{std::chrono::seconds(100)};
};

TEST(Pacer, SleepsOnlyWhatIsLeftOfTheGapSinceTheLastByteOrAnswer)
{
    using std::chrono::microseconds;
    ManualClock clock;
    platform::Pacer pacer(clock, microseconds(1000));
    pacer.awaitGap(); // the first gap counts from the start
    pacer.mark();
    clock.work(microseconds(300)); // writing, building the next byte
    pacer.awaitGap();
    pacer.mark();
    clock.work(microseconds(2500)); // waiting for the answer took longer than the gap
    pacer.awaitGap();
    pacer.mark(); // the answer just came
    pacer.awaitGap();
    // The gap is 1000 µs. The first wait sleeps the whole gap, and 300 µs of work leaves 700. 2500
    // µs already exceeds the gap, so 0, and a mark right before the wait gives the full 1000
    // again.
    EXPECT_EQ(clock.sleeps, (std::vector<std::chrono::nanoseconds>{microseconds(1000), microseconds(700),
                                                                   microseconds(0), microseconds(1000)}));
}

TEST(Pacer, NeverLetsTwoBytesGoCloserThanTheGap)
{
    platform::preferPreciseSleeps();
    platform::Pacer pacer(platform::SystemClock::instance(), std::chrono::microseconds(1000));
    auto last = std::chrono::steady_clock::time_point{};
    for (int i = 0; i < 30; ++i) {
        pacer.awaitGap();
        const auto sent = std::chrono::steady_clock::now();
        pacer.mark();
        if (i > 0) {
            // With the system clock, each of 30 sends must come at least 1000 µs after the one
            // before.
            ASSERT_GE(sent - last, std::chrono::microseconds(1000)) << "byte " << i;
        }
        last = sent;
    }
}

} // namespace
