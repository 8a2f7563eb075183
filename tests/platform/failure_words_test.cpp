/*
 * Tests two helpers. classifyOpenFailure sorts errno values from opening a port into the groups
 * shown, with 0 and unlisted codes as Other. runGuarded returns the callable's status, or returns
 * 1 after printing the program name and the exception's text to stderr. A thrown value with no
 * text, such as an int, gets a fixed phrase instead.
 */
#include "platform/guarded_main.h"
#include "platform/open_failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

namespace {

using platform::OpenFailure;

TEST(OpenFailure, GroupsTheCausesAUserCanActOn)
{
    const struct {
        int errorNumber;
        OpenFailure failure;
    } cases[] = {
        {ENOENT, OpenFailure::NoDevice},
        {ENODEV, OpenFailure::NoDevice},
        {ENXIO, OpenFailure::NoDevice},
        {EACCES, OpenFailure::Denied},
        {EPERM, OpenFailure::Denied},
        {EBUSY, OpenFailure::Busy},
        {EWOULDBLOCK, OpenFailure::Busy},
        {ENOTTY, OpenFailure::NotTerminal},
        // Apart from ENOTTY: one program takes it for "no serial line", the other does not.
        {EINVAL, OpenFailure::SettingsRefused},
        {EIO, OpenFailure::Other},
        {0, OpenFailure::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::classifyOpenFailure(c.errorNumber), c.failure) << c.errorNumber;
}

TEST(GuardedMain, AnEscapingExceptionEndsWithItsTextAndStatusOne)
{
    // A normal return of 3 passes through unchanged.
    EXPECT_EQ(platform::runGuarded("prog", [] { return 3; }), 3);

    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::runGuarded("prog", []() -> int { throw std::runtime_error("disk on fire"); }), 1);
    EXPECT_EQ(platform::runGuarded("prog", []() -> int { throw 42; }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "prog: disk on fire\nprog: failed without a reason\n");
}

} // namespace
