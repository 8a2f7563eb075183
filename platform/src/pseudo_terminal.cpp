/*
 * Creates a raw pseudo-terminal pair at 115200 baud and can expose the slave under a symlink. The
 * destructor removes the link and closes whichever descriptors are still held. releaseMaster hands
 * the master descriptor to the caller, who then owns it.
 */
#include "platform/pseudo_terminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

PseudoTerminal::~PseudoTerminal()
{
    if (!m_link.empty())
        ::unlink(m_link.c_str());
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

bool PseudoTerminal::create()
{
    // openpty writes the slave's path into this buffer.
    char name[256] = {};
    termios raw{};
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B115200);
    ::cfsetospeed(&raw, B115200);
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        m_error = std::string("openpty: ") + std::strerror(errno);
        return false;
    }
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_slavePath = name;
    return true;
}

bool PseudoTerminal::linkAt(const std::string& path)
{
    ::unlink(path.c_str());
    if (::symlink(m_slavePath.c_str(), path.c_str()) != 0) {
        m_error = "symlink " + path + ": " + std::strerror(errno);
        return false;
    }
    m_link = path;
    return true;
}

int PseudoTerminal::releaseMaster()
{
    const int fd = m_master;
    // Setting -1 keeps the destructor from closing the descriptor.
    m_master = -1;
    return fd;
}

} // namespace platform
