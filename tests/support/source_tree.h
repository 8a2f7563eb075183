#pragma once
// Files of the source tree that tests read: the real scan tables, the demo's
// JSON, the catalogs. The tree's path reaches a test through the environment
// (the test main sets ZEL_SOURCE_DIR), not through its compile flags, so a
// clone in another folder compiles the tests to the same objects and finds
// them in the compiler cache.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testsupport {

inline std::string sourcePath(const std::string& relative)
{
    const char* dir = std::getenv("ZEL_SOURCE_DIR");
    if (!dir || !*dir)
        throw std::runtime_error("ZEL_SOURCE_DIR names no source tree");
    return (std::filesystem::path(dir) / relative).lexically_normal().string();
}

// Real tables as Debian ships them (scan_tables/README).
inline std::string scanTablesDir()
{
    return sourcePath("tests/support/scan_tables");
}

} // namespace testsupport
