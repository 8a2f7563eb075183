#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace tarnix {

// Reads the target's text after the transfer, byte by byte: a line "Done"
// (LF alone or CR LF) or a '>' at the start of a line means the flash is
// written; a line "Abort" means it failed. Anything else is ignored; a line of
// 99 characters is dropped and matching starts again with the next byte.
class CompletionLineParser {
public:
    enum class Outcome { Pending, Done, Abort };

    Outcome feed(uint8_t byte);
    void reset();

private:
    static constexpr size_t kLineBuffer = 100;
    static constexpr size_t kDropAt = 98;
    std::array<char, kLineBuffer> m_line{};
    size_t m_length = 0;
};

} // namespace tarnix
