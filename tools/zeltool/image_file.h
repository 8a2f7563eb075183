#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

struct DbState;

namespace zeltool {

// The first 0x50000 bytes of a satellite file; throws Failure when the file
// cannot be read, is no regular file or is shorter.

std::vector<uint8_t> readImageFile(const std::filesystem::path& path);

// Loads the image into the channel database (on a copy: the load appends a
// control record); throws Failure naming the file when the load fails.
void loadDatabase(DbState& db, const std::vector<uint8_t>& image, const std::filesystem::path& path);

// A satellite file, or a JSON database (a file that begins with '{', after
// a byte order mark), read once into the channel database; throws Failure
// with `failureStatus` naming the file. Records the load could not read are
// named on `err` as a warning.
void loadInputDatabase(DbState& db, const std::string& path, std::ostream& err, int failureStatus = 1);

// Builds the image of the current database; throws Failure when it fails.
std::vector<uint8_t> buildImage(DbState& db);

// Throws Failure when both name one file, however spelt (links, "./"),
// so that a command never writes its output over its input.
void refuseOutputOverInput(const std::filesystem::path& input, const std::filesystem::path& output);

// Writes through a temporary file beside the target; throws Failure.
void writeOutput(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

} // namespace zeltool
