#pragma once
#include <memory>
#include <ostream>
#include <string>

namespace platform {

// For a command-line program whose standard output or error was closed by
// its caller: those descriptors are taken by /dev/null opened for reading,
// so that a file the program opens never lands on them and writes to them
// fail, as writes to a closed stream do.
void holdClosedStandardStreams();

// Standard output as a buffered stream over its descriptor that keeps the
// reason the first failed write gave (a full disk, /dev/full, a closed
// descriptor), so that the program can tell why its output did not arrive.
class StandardOutput {
public:
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    std::ostream& stream();
    // Flushes and closes the descriptor; false, with the reason in `error`,
    // when anything written did not arrive.
    bool finish(std::string& error);

private:
    class Buffer;
    std::unique_ptr<Buffer> m_buffer;
    std::ostream m_stream;
};

} // namespace platform
