/*
 * Checks devicePathForPort, which turns a COM name or a bare number into a device path, and lets a
 * PortMap entry override the default.
 */
#include "platform/port_name.h"

#include <gtest/gtest.h>

namespace {

struct PortCase {
    const char* name;
    const char* expected;
};

TEST(PortName, MapsNamesToDevices)
{
    // Port 3 is mapped, so COM3 gets the mapped device, while COMN or N goes to /dev/ttyS(N-1). A
    // path is kept as given. COM0, a missing number, trailing characters or another word give an
    // empty path.
    const platform::PortMap map{{3, "/dev/ttyUSB0"}};
    const PortCase cases[] = {
        {"COM1", "/dev/ttyS0"},
        {"COM12", "/dev/ttyS11"},
        {"12", "/dev/ttyS11"},
        {"COM256", "/dev/ttyS255"},
        {"COM3", "/dev/ttyUSB0"},
        {"/dev/pts/7", "/dev/pts/7"},
        {"COM0", ""},
        {"COM", ""},
        {"COM1x", ""},
        {"printer", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::devicePathForPort(c.name, map), c.expected) << c.name;
}

} // namespace
