#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/safe_write.h"

namespace {

namespace fs = std::filesystem;

class DbSafeWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("db_safe_write_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    static std::string contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    size_t entries() const { return size_t(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator())); }
    fs::path m_dir;
};

std::span<const uint8_t> bytesOf(const std::string& text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST_F(DbSafeWrite, ReplacesTheTargetAndLeavesNoTemporaryFile)
{
    const fs::path target = m_dir / "image.bin";
    {
        std::ofstream(target) << "old contents that are longer";
    }
    ASSERT_TRUE(db::writeFileSafely(target, bytesOf("new")));
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(DbSafeWrite, FailedReplaceKeepsTheTargetAndSaysWhy)
{
    // Renaming a file over a folder fails, whoever runs the test.
    const fs::path target = m_dir / "image.bin";
    fs::create_directories(target);
    {
        std::ofstream(target / "kept") << "old";
    }
    std::string error;
    EXPECT_FALSE(db::writeFileSafely(target, bytesOf("new"), &error));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_EQ(contents(target / "kept"), "old");
    EXPECT_EQ(entries(), 1u) << "the temporary file is removed";
}

TEST_F(DbSafeWrite, MissingFolderFails)
{
    std::string error;
    EXPECT_FALSE(db::writeFileSafely(m_dir / "no" / "image.bin", bytesOf("x"), &error));
    EXPECT_NE(error.find("temporary"), std::string::npos) << error;
}

} // namespace
