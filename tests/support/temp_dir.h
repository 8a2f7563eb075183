/*
 * Gives a test its own temporary folder, made with mkdtemp and deleted with everything in it when
 * the object goes out of scope. It also has helpers that write and read whole files as bytes.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A fresh directory under the system's temporary folder, removed at the end.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "zel-test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        // mkdtemp swaps the six X's for a unique name in place. If it fails, m_path stays empty
        // and created() reports false.
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempDir()
    {
        // The error_code overload keeps the destructor from throwing when the removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    bool created() const { return !m_path.empty(); }
    const std::filesystem::path& root() const { return m_path; }
    std::string path(const std::string& name) const { return (m_path / name).string(); }

    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path(name);
    }

private:
    std::filesystem::path m_path;
};

inline std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
