/*
 * Drives db::writeFileSafely against each kind of existing target that the shared save-target
 * fixtures build. It checks that only permitted targets are replaced and that every refusal names
 * the path and a reason. Further cases check that a replaced file keeps its owner, group and mode.
 * They also check that a write cut short by a file-size limit leaves the old bytes in place and no
 * temporary file behind.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "case_name.h"
#include "db/safe_write.h"
#include "save_targets.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::SaveTarget;

// The span points into the caller's string; in the calls below that string is a temporary that
// lives until the end of the full expression, so it outlives writeFileSafely.
std::span<const uint8_t> bytesOf(const std::string& text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class DbSafeWrite : public ::testing::TestWithParam<SaveTarget> {};

TEST_P(DbSafeWrite, ReplacesOnlyWhatItMay)
{
    const SaveTarget& target = GetParam();
    TempDir temp("db_safe_write");
    testsupport::SaveTargetFolder folder(temp.root() / "case");
    target.build(folder.dir());
    const auto before = testsupport::snapshot(folder.dir());

    platform::Message error;
    const bool saved = db::writeFileSafely(folder.dir() / target.path, bytesOf("new bytes"), &error);

    // The helper decides from the target and the earlier snapshot whether a save was allowed and
    // checks the folder's final state, using this predicate to recognise the new content.
    const bool expected = testsupport::expectSaveOutcome(target, before, folder.dir(),
                                                         [](const std::string& b) { return b == "new bytes"; });
    EXPECT_EQ(saved, expected) << error.english();
    if (!saved) {
        // Every refusal begins with the full target path followed by ": ".
        EXPECT_NE(error.english().find((folder.dir() / target.path).string() + ": "), std::string::npos)
            << error.english();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, DbSafeWrite, ::testing::ValuesIn(testsupport::saveTargets()),
                         testsupport::CaseName());

// The whole English, as zeltool prints it and the editor's catalogs know its
// wording; %1 stands for the case's folder.
TEST(DbSafeWriteReasons, RefusalsSayWhy)
{
    TempDir temp("db_safe_write");
    const auto& targets = testsupport::saveTargets();
    const std::pair<const char*, const char*> reasons[] = {
        {"ReadOnlyFile", "cannot write %1/target.bin: Permission denied"},
        {"FileInReadOnlyFolder", "cannot write %1/locked/target.bin: folder %1/locked: Permission denied"},
        {"DeviceNode", "cannot write %1/target.bin: not a regular file"},
        {"NamedPipe", "cannot write %1/target.bin: not a regular file"},
        {"Directory", "cannot write %1/target.bin: Is a directory"},
        {"MissingFolder", "cannot write %1/gone/target.bin: folder %1/gone: No such file or directory"},
    };
    for (const auto& [name, reason] : reasons) {
        // Each name in the table is looked up among the save targets by exact match.
        const auto& target = *std::find_if(targets.begin(), targets.end(),
                                           [&name = name](const SaveTarget& t) { return std::string(t.name) == name; });
        testsupport::SaveTargetFolder folder(temp.root() / "case");
        target.build(folder.dir());
        platform::Message error;
        EXPECT_FALSE(db::writeFileSafely(folder.dir() / target.path, bytesOf("x"), &error)) << name;
        // fillInserts puts the folder path in place of %1, so the whole message can be compared.
        EXPECT_EQ(error.english(), platform::fillInserts(reason, {folder.dir().string()})) << name;
    }
}

TEST(DbSafeWriteOwner, ReplacementKeepsTheOwnerWherePermitted)
{
    // Changing a file's owner to another uid needs root, so ordinary runs skip this test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user takes the superuser";
    TempDir temp("db_safe_write");
    const fs::path file = temp.root() / "theirs.bin";
    testsupport::writeOriginal(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(::chown(file.c_str(), 4321, 8765), 0);

    ASSERT_TRUE(db::writeFileSafely(file, bytesOf("new")));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    // Masking with 07777 drops the file-type bits; 0640 is the owner read/write plus group read
    // that writeOriginal set.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(DbSafeWriteFailure, FailedWriteLeavesTheTargetWhole)
{
    // A file-size limit stands in for a full disk.
    TempDir temp("db_safe_write");
    const fs::path file = temp.root() / "image.bin";
    testsupport::writeOriginal(file, fs::perms::owner_read | fs::perms::owner_write);
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; with the
    // signal ignored, the write fails with EFBIG instead, reported as "File too large".
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // Only the soft limit drops, to 4096 bytes, which is below the 10000 being written.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    platform::Message error;
    const bool saved = db::writeFileSafely(file, std::vector<uint8_t>(10000, 0x42), &error);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(error.english(), "cannot write " + file.string() + ": File too large");
    EXPECT_EQ(testsupport::readAll(file), testsupport::kOriginalBytes);
    // A single entry means only image.bin remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.root()), fs::directory_iterator()), 1)
        << "the temporary file is gone";
}

} // namespace
