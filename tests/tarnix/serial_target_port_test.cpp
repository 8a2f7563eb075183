// The updater's port over a pseudo-terminal whose far end stays silent.
#include "tarnix/serial_target_port.h"
#include "platform/cancel_signal.h"
#include "platform/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(SerialTargetPort, CancelEndsAReadAndAWriteLongBeforeTheirTimeOuts)
{
    platform::PseudoTerminal pty;
    ASSERT_TRUE(pty.create());
    platform::CancelSignal cancel;
    tarnix::SerialTargetPort port(&cancel);
    ASSERT_TRUE(port.open(pty.slavePath()));
    ASSERT_TRUE(port.setTimeouts(60000));

    const auto cancelSoon = [&cancel] {
        return std::thread([&cancel] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            cancel.raise();
        });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::thread user = cancelSoon();
    uint8_t byte = 0;
    EXPECT_EQ(port.read(&byte, 1), 0);
    user.join();

    // Nobody reads the far end, so the driver's queue fills and the write waits.
    cancel.clear();
    user = cancelSoon();
    const std::vector<uint8_t> image(1 << 20, 0x5A);
    const int written = port.write(image.data(), image.size());
    user.join();
    EXPECT_GT(written, 0);
    EXPECT_LT(written, static_cast<int>(image.size()));
    EXPECT_LT(std::chrono::steady_clock::now(), deadline);
}

} // namespace
