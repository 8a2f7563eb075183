#include "tarnix/serial_target_port.h"

#include "platform/open_failure.h"

#include <cerrno>
#include <cstring>

namespace tarnix {
namespace {

constexpr uint32_t kBaud = 115200;
constexpr uint32_t kIntervalMs = 10;

// Pseudo-terminals and some adapters have no modem lines; that is no failure.
bool lineSetOrAbsent(bool ok)
{
    return ok || errno == ENOTTY || errno == EINVAL;
}

// The causes a user meets, in words that say what to do about them. A device
// that refuses the settings gets the system's text: it may be a serial line.
std::string openFailureFor(int error)
{
    switch (platform::classifyOpenFailure(error)) {
    case platform::OpenFailure::NoDevice: return "no such device";
    case platform::OpenFailure::Denied: return "permission denied";
    case platform::OpenFailure::Busy: return "busy, another program is using it";
    case platform::OpenFailure::NotTerminal: return "not a serial device";
    case platform::OpenFailure::SettingsRefused:
    case platform::OpenFailure::Other: break;
    }
    return std::strerror(error);
}

} // namespace

bool SerialTargetPort::open(const std::string& device)
{
    m_openFailure.clear();
    if (m_port.open(device, kBaud))
        return true;
    // errno is still the failing step's: open, the lock or the settings.
    m_openFailure = openFailureFor(errno);
    return false;
}

bool SerialTargetPort::configure()
{
    // The platform port opens raw 8N1 without flow control at the given rate;
    // what is left are the modem lines the target's adapter may draw power from.
    if (!m_port.isOpen())
        return false;
    return lineSetOrAbsent(m_port.setDtr(true)) && lineSetOrAbsent(m_port.setRts(true));
}

bool SerialTargetPort::setTimeouts(uint32_t constantMs)
{
    if (!m_port.isOpen())
        return false;
    m_timeoutConstantMs = constantMs;
    return true;
}

int SerialTargetPort::write(const uint8_t* data, size_t n)
{
    return m_port.write(data, n, static_cast<int>(n + m_timeoutConstantMs));
}

int SerialTargetPort::read(uint8_t* buffer, size_t n)
{
    return m_port.read(buffer, n, kIntervalMs, static_cast<uint32_t>(n + m_timeoutConstantMs));
}

bool SerialTargetPort::close()
{
    if (!m_port.isOpen())
        return false;
    m_port.close();
    return true;
}

} // namespace tarnix
