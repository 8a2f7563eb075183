#pragma once
// What can stand at the path a save writes to, and what must stand there
// afterwards: the save either goes through, replacing only the bytes of the
// one file the path names, or is refused and leaves every entry as it was.
// The editor's and the tools' tests run their writers over this one table.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace testsupport {

namespace fs = std::filesystem;

inline const std::string kOriginalBytes = "what was there before the save";

struct SaveTarget {
    const char* name;
    // Where the save writes, below the case's folder.
    const char* path;
    // Builds what stands there in an empty folder.
    std::function<void(const fs::path& dir)> build;
    // The file whose bytes a save that goes through replaces; null when the
    // save must be refused.
    const char* replaced;
};

inline void PrintTo(const SaveTarget& target, std::ostream* out)
{
    *out << target.name;
}

inline void writeOriginal(const fs::path& file, fs::perms mode)
{
    std::ofstream(file, std::ios::binary) << kOriginalBytes;
    fs::permissions(file, mode);
}

inline const std::vector<SaveTarget>& saveTargets()
{
    using P = fs::perms;
    constexpr P rw = P::owner_read | P::owner_write | P::group_read | P::others_read;
    static const std::vector<SaveTarget> targets = {
        {"PlainFile", "target.bin", [](const fs::path& d) { writeOriginal(d / "target.bin", rw); }, "target.bin"},
        {"Symlink", "target.bin",
         [](const fs::path& d) {
             writeOriginal(d / "real.bin", rw);
             fs::create_symlink("real.bin", d / "target.bin");
         },
         "real.bin"},
        {"ReadOnlyFile", "target.bin",
         [](const fs::path& d) { writeOriginal(d / "target.bin", P::owner_read | P::group_read | P::others_read); },
         nullptr},
        {"FileInReadOnlyFolder", "locked/target.bin",
         [](const fs::path& d) {
             fs::create_directory(d / "locked");
             writeOriginal(d / "locked/target.bin", rw);
             fs::permissions(d / "locked", P::owner_read | P::owner_exec | P::group_read | P::group_exec);
         },
         nullptr},
        {"PrivateFile", "target.bin",
         [](const fs::path& d) { writeOriginal(d / "target.bin", P::owner_read | P::owner_write); }, "target.bin"},
        {"DeviceNode", "target.bin", [](const fs::path& d) { fs::create_symlink("/dev/null", d / "target.bin"); },
         nullptr},
        {"NamedPipe", "target.bin", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "target.bin").c_str(), 0644), 0); },
         nullptr},
        {"Directory", "target.bin",
         [](const fs::path& d) {
             fs::create_directory(d / "target.bin");
             writeOriginal(d / "target.bin/kept", rw);
         },
         nullptr},
        {"MissingFolder", "gone/target.bin", [](const fs::path&) {}, nullptr},
    };
    return targets;
}

inline std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Short texts as they are, anything longer by its size and hash.
inline std::string describeBytes(const std::string& bytes)
{
    if (bytes.size() <= kOriginalBytes.size())
        return '"' + bytes + '"';
    return std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>{}(bytes));
}

// Every entry below a folder, links not followed: its type and mode, and the
// bytes of a file or the target of a link.
inline std::map<std::string, std::string> snapshot(const fs::path& dir)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        std::ostringstream text;
        text << std::oct << st.st_mode;
        if (S_ISLNK(st.st_mode))
            text << " -> " << fs::read_symlink(entry.path()).string();
        else if (S_ISREG(st.st_mode))
            text << " " << describeBytes(readAll(entry.path()));
        entries[fs::relative(entry.path(), dir).string()] = text.str();
    }
    return entries;
}

// One case's folder; given back writable so that it can be removed.
class SaveTargetFolder {
public:
    explicit SaveTargetFolder(fs::path dir) : m_dir(std::move(dir)) { clear(); }
    ~SaveTargetFolder() { clear(); }
    void clear()
    {
        if (fs::exists(m_dir))
            for (const auto& entry : fs::recursive_directory_iterator(m_dir))
                if (entry.is_directory() && !entry.is_symlink())
                    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    const fs::path& dir() const { return m_dir; }

private:
    fs::path m_dir;
};

// What must stand in the folder after the save: `before` as it was, but for
// the bytes of the replaced file, which `written` must accept. Returns
// whether the save was expected to go through.
inline bool expectSaveOutcome(const SaveTarget& target, const std::map<std::string, std::string>& before,
                              const fs::path& dir, const std::function<bool(const std::string&)>& written)
{
    const auto after = snapshot(dir);
    if (!target.replaced) {
        EXPECT_EQ(after, before) << "a refused save changes nothing";
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
        return false;
    }
    auto expected = before;
    const std::string replaced = target.replaced;
    const std::string mode = before.at(replaced).substr(0, before.at(replaced).find(' '));
    const std::string bytes = readAll(dir / replaced);
    EXPECT_TRUE(written(bytes)) << "what the save wrote is in " << replaced;
    expected[replaced] = mode + " " + describeBytes(bytes);
    EXPECT_EQ(after, expected) << "only the bytes of " << replaced << " changed, its mode did not";
    return true;
}

} // namespace testsupport
