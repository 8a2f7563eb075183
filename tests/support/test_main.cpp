// The main of every test program: GUI tests run on the offscreen platform in
// English whatever the machine's language (a test that wants another installs
// its catalog), and tests find the build's programs through ZEL_BIN_DIR and
// the source tree's files through ZEL_SOURCE_DIR, also when a test binary is
// started by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

extern "C" const char* __lsan_default_suppressions()
{
    // fontconfig keeps its caches for the life of the process.
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    ::setenv("ZEL_BIN_DIR", ZEL_BIN_DIR, 1);
    ::setenv("ZEL_SOURCE_DIR", ZEL_SOURCE_DIR, 1);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
