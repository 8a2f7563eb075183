/*
 * Tests platform::RegularFile and readRegularFile against a temporary directory. It checks which
 * paths open and what FileFault kind and errno a refusal carries. It also checks how successive
 * reads advance and how ownership of the descriptor moves and ends.
 */
#include "platform/regular_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <utility>

namespace {

using Kind = platform::FileFault::Kind;

// A FileFault is true when something went wrong. Each case checks that isOpen and
// readRegularFile's success both follow it, and that the reason's English matches.
TEST(RegularFile, OpensOnlyRegularFilesAndSaysWhyNot)
{
    TempDir dir;
    const std::string fifo = dir.path("pipe");
    // The FIFO exists only so that a case can check it is rejected as NotRegular.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // An empty path fails like a missing file. A directory gets its own kind with errno 0, yet
    // still carries the system's wording as its reason.
    const struct {
        std::string path;
        Kind kind;
        int errorNumber;
        const char* text; // readRegularFile's reason
    } cases[] = {
        {dir.write("image.bin", {1, 2, 3}), Kind::None, 0, ""},
        {dir.path("missing"), Kind::System, ENOENT, "No such file or directory"},
        {"", Kind::System, ENOENT, "No such file or directory"},
        {dir.root().string(), Kind::Directory, 0, "Is a directory"},
        {fifo, Kind::NotRegular, 0, "not a regular file"}, // would block an open
        {"/dev/zero", Kind::NotRegular, 0, "not a regular file"}, // would never end
    };
    for (const auto& c : cases) {
        platform::RegularFile file;
        const platform::FileFault fault = file.open(c.path);
        EXPECT_EQ(fault.kind, c.kind) << c.path;
        EXPECT_EQ(fault.errorNumber, c.errorNumber) << c.path;
        EXPECT_EQ(file.isOpen(), !fault) << c.path;

        platform::Message error;
        EXPECT_EQ(platform::readRegularFile(c.path, 100, error).has_value(), !fault) << c.path;
        EXPECT_EQ(error.english(), c.text) << c.path;
    }
}

TEST(RegularFile, ReadsUpToTheLimitOrTheEnd)
{
    TempDir dir;
    const std::string path = dir.write("image.bin", {1, 2, 3, 4, 5});
    platform::Message error;
    // The limit caps the bytes read; a limit past the end just yields the whole file.
    EXPECT_EQ(platform::readRegularFile(path, 3, error), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(platform::readRegularFile(path, 100, error), (std::vector<uint8_t>{1, 2, 3, 4, 5}));

    platform::RegularFile file;
    ASSERT_FALSE(file.open(path));
    EXPECT_EQ(file.size(), 5u);
    std::vector<uint8_t> bytes;
    // read replaces the vector's contents rather than appending, as the later reads show.
    ASSERT_FALSE(file.read(bytes, 2));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2}));
    // On from where the last read stopped, and nothing once at the end.
    ASSERT_FALSE(file.read(bytes, 100));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{3, 4, 5}));
    ASSERT_FALSE(file.read(bytes, 100));
    EXPECT_TRUE(bytes.empty());
}

TEST(RegularFile, ClosesOnceWhoeverHoldsItLast)
{
    TempDir dir;
    const std::string path = dir.write("image.bin", {7});
    platform::RegularFile first;
    ASSERT_FALSE(first.open(path));
    const int fd = first.descriptor();

    // Moving hands the same descriptor to second and leaves first closed, so only one object ever
    // holds it.
    platform::RegularFile second(std::move(first));
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(second.descriptor(), fd);
    // close returns false when nothing was open.
    EXPECT_FALSE(first.close()) << "nothing was open";

    // Opening again closes what was open before.
    ASSERT_FALSE(second.open(path));
    // close returns true only when it closed a descriptor. Afterwards size is empty, and read
    // fails with a System fault and clears the buffer.
    EXPECT_TRUE(second.close());
    EXPECT_FALSE(second.isOpen());
    EXPECT_FALSE(second.size().has_value());
    std::vector<uint8_t> bytes{1};
    EXPECT_EQ(second.read(bytes, 1).kind, Kind::System);
    EXPECT_TRUE(bytes.empty());
}

} // namespace
