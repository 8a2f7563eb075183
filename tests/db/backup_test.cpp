// The backup the first save of a run keeps, and what a save cut short at
// any step leaves behind: the old file or the new one, the older backup or
// the file as it was, never a mix.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "db/backup.h"
#include "db/database.h"
#include "db/image.h"
#include "db_fixture.h"
#include "flash/file_system.h"
#include "prepared_write.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using db::detail::WriteStep;

// The text's characters as bytes, without a trailing zero.
Bytes textBytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

void writeBytes(const fs::path& file, const Bytes& bytes)
{
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // the test reads it back.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What a backup name holds before the save, and what a save must do with it.
struct BackupName {
    const char* name;
    // Creates what the backup name should hold in the given folder before the save runs.
    std::function<void(const fs::path& dir)> build;
    // The end of the skip message, which follows the backup path and a space.
    const char* skippedBecause; // null: the backup is written
};

TEST(DbBackup, KeepsTheFileAsItWasAndNeverWritesThroughTheBackupName)
{
    // Each case starts from "x.bin" holding "old". The save writes the backup only where the name
    // is absent or a regular file; links, folders and pipes must be left untouched while the save
    // still succeeds.
    const BackupName cases[] = {
        {"none yet", [](const fs::path&) {}, nullptr},
        {"an older backup", [](const fs::path& dir) { writeBytes(dir / "x.bin.bak", textBytes("older")); }, nullptr},
        {"a link to another file",
         [](const fs::path& dir) {
             writeBytes(dir / "important.txt", textBytes("important"));
             // The relative link target resolves inside the temporary folder, so writing through
             // the backup name would overwrite important.txt.
             fs::create_symlink("important.txt", dir / "x.bin.bak");
         },
         "is a symbolic link"},
        {"a dangling link", [](const fs::path& dir) { fs::create_symlink("gone.txt", dir / "x.bin.bak"); },
         "is a symbolic link"},
        {"a folder", [](const fs::path& dir) { fs::create_directory(dir / "x.bin.bak"); }, "is a folder"},
        {"a named pipe", [](const fs::path& dir) { ::mkfifo((dir / "x.bin.bak").c_str(), 0644); },
         "is no regular file"},
    };
    for (const BackupName& c : cases) {
        TempDir temp("db_backup");
        const fs::path file = temp.root() / "x.bin";
        writeBytes(file, textBytes("old"));
        c.build(temp.root());
        // lstat describes the name itself and not a link's target, so a dangling link still gives
        // a result.
        struct stat before {};
        ::lstat((temp.root() / "x.bin.bak").c_str(), &before);

        platform::Message error;
        platform::Message skipped;
        ASSERT_TRUE(db::saveWithBackup(file, textBytes("new"), &error, &skipped)) << c.name << ": " << error.english();
        EXPECT_EQ(readFile(file.string()), textBytes("new")) << c.name;
        if (!c.skippedBecause) {
            EXPECT_EQ(readFile((temp.root() / "x.bin.bak").string()), textBytes("old")) << c.name;
            EXPECT_TRUE(skipped.empty()) << c.name;
            continue;
        }
        // The skip report is the backup path, a space and the reason, e.g. the path followed by "
        // is a symbolic link".
        EXPECT_EQ(skipped.english(), (temp.root() / "x.bin.bak").string() + " " + c.skippedBecause) << c.name;
        struct stat after {};
        ::lstat((temp.root() / "x.bin.bak").c_str(), &after);
        // The same inode and the same modification nanoseconds show the name was neither replaced
        // nor written.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name << ": the backup name is left as it was";
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << c.name;
        // Only the link case creates important.txt; its unchanged content shows nothing was
        // written through the link.
        if (fs::exists(temp.root() / "important.txt")) {
            EXPECT_EQ(readFile(temp.path("important.txt")), textBytes("important")) << c.name;
        }
    }
}

TEST(DbBackup, ARefusedSaveKeepsTheOlderBackup)
{
    TempDir temp("db_backup");
    const fs::path file = temp.root() / "x.bin";
    writeBytes(file, textBytes("old"));
    writeBytes(temp.root() / "x.bin.bak", textBytes("older"));
    // Taking away write permission makes the save fail with EACCES. The expectations below require
    // that the backup is not rotated and that the file keeps its old bytes.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    platform::Message error;
    platform::Message skipped;
    EXPECT_FALSE(db::saveWithBackup(file, textBytes("new"), &error, &skipped));
    EXPECT_EQ(error.english(), "cannot write " + file.string() + ": " + std::strerror(EACCES));
    // A save that fails must not replace the earlier backup, so "x.bin.bak" still holds "older".
    EXPECT_EQ(readFile(temp.path("x.bin.bak")), textBytes("older"));
    EXPECT_EQ(readFile(file.string()), textBytes("old"));
}

// ---- cut short at every step

// Two images that load, and an older backup that need not.
class DbSaveCutShort : public ::testing::Test {
protected:
    // Both images are built for each test and differ only in the satellite name, so each loads
    // with exactly one satellite.
    void SetUp() override
    {
        m_old = imageOf("Old");
        m_new = imageOf("New");
    }
    // TearDown also runs when an assertion ends a test early, so clearing the gate here keeps a
    // later test's saves from being cut.
    void TearDown() override { db::detail::setWriteStepGate(nullptr); }

    // An erased image of FS_IMAGE_SIZE bytes of 0xFF, holding one satellite, one transponder at
    // 11494 and one service, built through a file system attached to it.
    static Bytes imageOf(const std::string& satellite)
    {
        DbState db;
        dbtest::addServ(db, dbtest::addTp(db, dbtest::addSat(db, satellite, 1), 11494), "Service");
        Bytes image(FS_IMAGE_SIZE, 0xFF);
        flash::FileSystem fs;
        FS_SetImage(fs, image.data());
        EXPECT_EQ(DB_BuildImage(db, fs), DB_OK);
        DB_ResetState(db);
        return image;
    }

    // Takes the image by value because the file system is attached to these bytes. An image counts
    // as loading only if DB_LoadImage returns DB_OK and finds one satellite.
    static bool loads(Bytes image)
    {
        DbState db;
        flash::FileSystem fs;
        FS_SetImage(fs, image.data());
        const bool loaded = DB_LoadImage(db, fs) == DB_OK && db.satCount == 1;
        return loaded;
    }

    // A folder with the file as it was and the backup of an earlier run.
    void prepareFolder()
    {
        // Replacing m_temp gives each run a new folder holding the old file and the earlier
        // backup.
        m_temp = std::make_unique<TempDir>("db_save_cut");
        writeBytes(m_temp->root() / "x.bin", m_old);
        writeBytes(m_temp->root() / "x.bin.bak", kOlder);
    }
    fs::path file() const { return m_temp->root() / "x.bin"; }
    Bytes backup() const { return readFile(m_temp->path("x.bin.bak")); }

    bool save() const
    {
        platform::Message error;
        platform::Message skipped;
        return db::saveWithBackup(file(), m_new, &error, &skipped);
    }

    // The steps a whole save takes.
    int stepsOfASave()
    {
        prepareFolder();
        s_steps = 0;
        db::detail::setWriteStepGate([](WriteStep) {
            ++s_steps;
            return true;
        });
        EXPECT_TRUE(save());
        db::detail::setWriteStepGate(nullptr);
        return s_steps;
    }

    // The earlier backup need not be an image; it only has to come back byte for byte.
    const Bytes kOlder = textBytes("the backup of an earlier run");
    Bytes m_old;
    Bytes m_new;
    std::unique_ptr<TempDir> m_temp;
    // s_cutAt is the 1-based gate call to fail or to kill at.
    static inline int s_steps = 0;
    static inline int s_cutAt = 0;
};

TEST_F(DbSaveCutShort, AStepThatFailsLeavesFileAndBackupAsTheyWere)
{
    const int steps = stepsOfASave();
    ASSERT_GE(steps, 10); // two temporary files written, both renamed
    // Fails each step once. With 12 steps, cut runs from 1 to 12, and the gate returns false only
    // on call number cut.
    for (int cut = 1; cut <= steps; ++cut) {
        prepareFolder();
        s_steps = 0;
        s_cutAt = cut;
        db::detail::setWriteStepGate([](WriteStep) { return ++s_steps != s_cutAt; });
        const bool saved = save();
        db::detail::setWriteStepGate(nullptr);
        const Bytes now = readFile(file().string());
        // A save that reports failure must leave both the old file and the earlier backup.
        if (!saved) {
            EXPECT_EQ(now, m_old) << "step " << cut;
            EXPECT_EQ(backup(), kOlder) << "step " << cut;
        } else { // a folder sync or the second name the older backup takes is not needed
            EXPECT_EQ(now, m_new) << "step " << cut;
            EXPECT_EQ(backup(), m_old) << "step " << cut;
        }
        // Nothing but the file and its backup is left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_temp->root()), fs::directory_iterator()), 2) << "step " << cut;
    }
}

TEST_F(DbSaveCutShort, AProcessKilledAtAnyStepLeavesAnImageThatLoadsAndABackupOfOneVersion)
{
    const int steps = stepsOfASave();
    bool sawNewWithBackup = false;
    // The one run past the step count lets the child finish uncut, so the last round checks that a
    // whole save ends normally.
    for (int cut = 1; cut <= steps + 1; ++cut) {
        prepareFolder();
        // Each cut runs in a forked child, so SIGKILL ends only the child in the middle of a save;
        // the parent then inspects the folder.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            s_steps = 0;
            s_cutAt = cut;
            db::detail::setWriteStepGate([](WriteStep) {
                if (++s_steps == s_cutAt)
                    ::raise(SIGKILL);
                return true;
            });
            ::_exit(save() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // Every cut up to the step count must kill the child; the one past it must not.
        EXPECT_EQ(killed, cut <= steps) << "step " << cut;

        const Bytes now = readFile(file().string());
        // Whatever step the kill came at, the file holds one whole version and still loads.
        EXPECT_TRUE(now == m_old || now == m_new) << "step " << cut;
        EXPECT_TRUE(loads(now)) << "step " << cut;
        const Bytes kept = backup();
        EXPECT_TRUE(kept == kOlder || kept == m_old) << "step " << cut;
        // The new file never stands without the backup of the old one.
        if (now == m_new) {
            EXPECT_EQ(kept, m_old) << "step " << cut;
            sawNewWithBackup = true;
        }
    }
    // Makes sure at least one cut came after the new file was in place, so the rule about its
    // backup was actually tested.
    EXPECT_TRUE(sawNewWithBackup);
}

} // namespace
