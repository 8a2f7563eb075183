/*
 * Tests answerInfoOption over a table of command lines. It looks only at arguments after the
 * program name, and the first of --help, -h or --version prints the usage or version text and
 * returns 0. Nothing after "--" counts as an option. Without an info option it prints nothing and
 * returns no status.
 */
#include "platform/info_option.h"
#include "case_name.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct InfoCase {
    const char* name;
    std::vector<std::string> args;
    std::optional<int> status;
    std::string printed;
};

class InfoOptionTest : public testing::TestWithParam<InfoCase> {};

TEST_P(InfoOptionTest, AnswersOnlyTheInfoOptions)
{
    const InfoCase& c = GetParam();
    std::vector<std::string> args = c.args;
    std::vector<char*> argv;
    // argv needs char*, so the strings are first copied into a local vector whose buffers stay
    // writable and alive for the call.
    for (std::string& a : args)
        argv.push_back(a.data());
    std::ostringstream out;
    EXPECT_EQ(platform::answerInfoOption(argv, "Usage: prog\n", "prog 2.0", out), c.status);
    EXPECT_EQ(out.str(), c.printed);
}

INSTANTIATE_TEST_SUITE_P(Arguments, InfoOptionTest,
                         testing::Values(InfoCase{"NoArguments", {"prog"}, std::nullopt, ""},
                                         InfoCase{"FileOnly", {"prog", "demo.bin"}, std::nullopt, ""},
                                         InfoCase{"Help", {"prog", "--help"}, 0, "Usage: prog\n"},
                                         InfoCase{"ShortHelp", {"prog", "-h"}, 0, "Usage: prog\n"},
                                         InfoCase{"Version", {"prog", "--version"}, 0, "prog 2.0\n"},
                                         InfoCase{"HelpAfterFile", {"prog", "demo.bin", "--help"}, 0, "Usage: prog\n"},
                                         InfoCase{"FirstWins", {"prog", "--version", "--help"}, 0, "prog 2.0\n"},
                                         InfoCase{"FileNamedLikeAnOption", {"prog", "--", "--help"}, std::nullopt, ""},
                                         InfoCase{"ProgramNameIsNoOption", {"--help"}, std::nullopt, ""}),
                         testsupport::CaseName());

} // namespace
