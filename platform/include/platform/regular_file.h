#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/message.h"

namespace platform {

// Why a file was not opened or read; none when it was. Each program words
// it for its own users.
struct FileFault {
    enum class Kind { None, System, Directory, NotRegular };
    Kind kind = Kind::None;
    int errorNumber = 0; // System: the failing call's errno
    explicit operator bool() const { return kind != Kind::None; }
};

// A regular file open for reading, closed with the object. A named pipe, a
// device or a folder is refused before opening it could block or reading it
// could go on for ever, and again once open: the name may have changed hands
// between the two.
class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Closes what was open, then opens `path`: none, System (stat, open),
    // Directory or NotRegular.
    [[nodiscard]] FileFault open(const std::filesystem::path& path);
    // Reads from the current position until `limit` bytes or the end of the
    // file, whichever comes first; `bytes` holds what came. None or System.
    [[nodiscard]] FileFault read(std::vector<uint8_t>& bytes, size_t limit) const;
    // The file's size as it is now; nothing when fstat fails.
    std::optional<uint64_t> size() const;
    // False when closing failed; closed either way.
    bool close();
    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }

private:
    int m_fd = -1;
};

// The first bytes of a file the user names, at most `limit`, read through
// RegularFile. Nothing on failure, with the reason in `error` ("Permission
// denied", "Is a directory" as the system says them, "not a regular file").
std::optional<std::vector<uint8_t>> readRegularFile(const std::filesystem::path& path, size_t limit, Message& error);

} // namespace platform
