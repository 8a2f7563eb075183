#pragma once
#include <string>

namespace platform {

// A raw pseudo-terminal pair for device simulators. The slave side stays open
// here too, so the master sees no hang-up while the client closes and reopens.
class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool create();
    // Symlink at path -> slave device; an old link there is replaced.
    bool linkAt(const std::string& path);
    // Hands the master descriptor over (to a SerialPort::attach).
    int releaseMaster();

    int masterFd() const { return m_master; }
    const std::string& slavePath() const { return m_slavePath; }
    const std::string& errorText() const { return m_error; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
    std::string m_link;
    std::string m_error;
};

} // namespace platform
