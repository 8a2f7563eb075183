/*
 * Checks the trace channel. With no sink, tracing is disabled and output goes nowhere. A sink
 * receives the formatted text, and initTraceFromEnv writes to the file an environment variable
 * names.
 */
#include "platform/trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(Trace, SilentByDefaultAndCapturedBySink)
{
    platform::setTraceSink({});
    EXPECT_FALSE(platform::traceEnabled());
    platform::tracef("nobody hears %d", 1);

    std::string seen;
    platform::setTraceSink([&](std::string_view t) { seen += t; });
    platform::tracef("--- erase %d\r\n", 27);
    // A limit of 6 lets through only five characters of the formatted text.
    platform::tracefLimited(6, "%s", "0123456789");
    EXPECT_EQ(seen, "--- erase 27\r\n01234");
    platform::setTraceSink({});
}

TEST(Trace, EnvironmentNamesAFile)
{
    const std::string path = ::testing::TempDir() + "trace_test.log";
    std::remove(path.c_str());
    ::setenv("ZEL_TEST_TRACE", path.c_str(), 1);
    platform::initTraceFromEnv("ZEL_TEST_TRACE");
    platform::tracef("FS_Init()");
    // Naming an unset variable turns tracing off. The file is read only after this, so the traced
    // line must have reached it by then.
    platform::initTraceFromEnv("ZEL_TEST_TRACE_UNSET");
    EXPECT_FALSE(platform::traceEnabled());

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "FS_Init()");
    ::unsetenv("ZEL_TEST_TRACE");
}

} // namespace
